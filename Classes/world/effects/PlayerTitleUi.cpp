#include "world/effects/PlayerTitleUi.h"

#include "scene/Node.h"

PlayerTitleUi::PlayerTitleUi() : node_(Node::create()) {}

Node* PlayerTitleUi::getNode() const {
    return node_;
}

// TODO(hud): the icons.
void PlayerTitleUi::clear() {}
void PlayerTitleUi::addTitle(int) {}
