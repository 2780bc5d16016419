/*
 * Moves nodes at once or by an action, and puts buttons in or out of use. Place, visibility and
 * enabling change together, so a stowed button neither shows nor reacts.
 */
#include "app/hud/HudPlacement.h"

#include "controls/Button.h"
#include "scene/Director.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

void setButton(engine::Button* button, bool inUse, Vec2 place) {
    if (!button)
        return;
    button->setVisible(inUse);
    button->setEnabled(inUse);
    button->setPosition(place);
}

} // namespace

// On a screen of 960 by 640 this is (1920, 1280).
Vec2 offScreen() {
    return engine::screenSize().toVec2() * 2.0F;
}

void slideTo(Node& node, Vec2 place, bool animate) {
    // A move that is still running would otherwise pull the node away from its new place.
    node.stopAllActions();
    if (animate)
        node.runAction(createMoveTo(node.position(), place));
    else
        node.setPosition(place);
}

void placeButton(engine::Button* button, Vec2 place) {
    setButton(button, true, place);
}

void stowButton(engine::Button* button) {
    setButton(button, false, offScreen());
}
