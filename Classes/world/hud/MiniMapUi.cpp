#include "world/hud/MiniMapUi.h"

// TODO(hud): the mini map and its buttons.
void MiniMapUi::showBtnGroupNode(bool) {}
void MiniMapUi::mainShowUi(bool) {}
void MiniMapUi::updateAnimation() {}
void MiniMapUi::add_groupBtnLights_N() {}
void MiniMapUi::HideShouChongBtn() {}
