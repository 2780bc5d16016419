#include "world/effects/Shadow.h"

// TODO(hud): all of it.
void Shadow::addToMap() {}
void Shadow::setCenterSize(Size) {}
void Shadow::setPos(Vec2) {}
