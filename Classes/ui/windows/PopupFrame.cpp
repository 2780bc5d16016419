/*
 * Finds the frame's parts by tag, drifts two pictures along a strip in an endless loop, and closes
 * the owning window from its button. The owner comes from set_uiTage(); until it is set, the
 * button does nothing.
 */
#include "ui/windows/PopupFrame.h"

#include "ui/WindowKit.h"

namespace {

constexpr int kTagStrip = 1;
constexpr int kTagPanel = 2;
constexpr int kTagCloseButton = 3;
constexpr int kTagLeftDecoration = 4;
constexpr int kTagRightDecoration = 5;
// These are looked up inside the strip, so they may repeat the tags used directly under the frame.
constexpr int kTagFirstPicture = 1;
constexpr int kTagSecondPicture = 2;
constexpr int kTagBackdrop = 0;

constexpr float kDriftSpeed = 20;

} // namespace

bool util2ui::onTouch(const Touch& touch) const {
    return isTouchOnNodeContent(childByTag(kTagPanel), touch);
}

void util2ui::setRemoveBtn() {
    // Besides being hidden, the button is moved far off the screen, so its area no longer lies
    // under a touch.
    if (Node* button = childByTag(kTagCloseButton))
        button->setPosition((engine::screenSize() * 2).toVec2());
    for (const int tag : {kTagCloseButton, kTagLeftDecoration, kTagRightDecoration})
        setNodeVisible(childByTag(tag), false);
}

Selectors util2ui::selectors() {
    return {{"onCloseBtn", &util2ui::onCloseBtn}};
}

void util2ui::onCloseBtn() {
    const Node* button = childByTag(kTagCloseButton);
    if (!button || !button->isVisible() || owner_ == kUiNone)
        return;
    UiMgr::getInstance()->closeUi(owner_);
    playSound(kSoundClose);
}

void util2ui::onEnter() {
    UiNode::onEnter();
    scheduleUpdate();
}

void util2ui::onExit() {
    unscheduleUpdate();
    UiNode::onExit();
}

void util2ui::update(float seconds) {
    Node* first = findChild(this, {kTagStrip, kTagFirstPicture});
    Node* second = findChild(this, {kTagStrip, kTagSecondPicture});
    if (!first || !second)
        return;
    for (Node* picture : {first, second})
        picture->setPositionX(picture->position().x - kDriftSpeed * seconds);

    const float width = first->parent()->contentSize().width;
    // With a strip 1000 wide, a picture that reaches -1000.3 jumps to 1000 and the other is set to
    // exactly 0. Setting both drops the overshoot, so no gap builds up between them.
    if (first->position().x <= -width) {
        first->setPositionX(width);
        second->setPositionX(0);
    } else if (second->position().x <= -width) {
        second->setPositionX(width);
        first->setPositionX(0);
    }
}

void util2backui::onNodeLoaded() {
    if (Node* picture = child(kTagBackdrop))
        picture->setContentSize(engine::screenSize());
}
