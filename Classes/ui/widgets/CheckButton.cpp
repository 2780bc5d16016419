/*
 * Keeps an on/off state, shows it through a child sprite made on first use, and lets a group hold
 * one box selected. A tap flips the state through setCheck() and then emits stateSignal, which the
 * group answers by moving its selection. setCheck() itself emits nothing, so the group can switch
 * boxes from inside its handler without calling itself again.
 */
#include "ui/widgets/CheckButton.h"

#include "ui/UiSounds.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr int kTagMark = 0;

} // namespace

void CheckButton::setCheck(bool state, bool sound) {
    if (state == checkState_)
        return;
    checkState_ = state;
    getCheckSignSprite()->setVisible(state);
    if (sound)
        playSound(kSoundCheck);
}

void CheckButton::setCheckSignSprite(const std::string& frameName) {
    getCheckSignSprite()->setFrameName(frameName);
}

Sprite* CheckButton::getCheckSignSprite() {
    if (auto* mark = childByTag<Sprite>(kTagMark))
        return mark;
    const auto mark = Sprite::create();
    mark->setPosition(contentSize().center());
    // A mark made late takes the size and state of that moment. setCheck() stores the state before
    // it asks for the mark, so both agree.
    mark->setVisible(checkState_);
    addChild(mark, 0, kTagMark);
    return mark;
}

bool CheckButton::setLayoutProperty(const LayoutProperty& property) {
    if (property.name() == "signSprite")
        setCheckSignSprite(property.text());
    else if (property.name() == "touchPriority")
        touchPriority = property.integer();
    else if (property.name() == "check")
        setCheck(property.integer() != 0, true);
    else
        return false;
    return true;
}

void CheckButton::setContentSize(Size size) {
    Sprite::setContentSize(size);
    if (Node* mark = childByTag(kTagMark))
        mark->setPosition(size.center());
}

void CheckButton::onEnter() {
    Sprite::onEnter();
    listenForTouches(touchPriority);
}

void CheckButton::onExit() {
    stopListeningForTouches();
    Sprite::onExit();
}

bool CheckButton::ccTouchBegan(const Touch& touch) {
    return isTouchOnShownNode(this, touch);
}

void CheckButton::ccTouchEnded(const Touch& touch) {
    // The finger must also lift on the box, so a press can be abandoned by sliding off it.
    if (!isTap(touch) || !isTouchOnShownNode(this, touch))
        return;
    setCheck(!checkState_, true);
    stateSignal.emit(this, checkState_);
}

MutexCheckButtonGroup::~MutexCheckButtonGroup() {
    clear();
}

void MutexCheckButtonGroup::addCheckButton(CheckButton* button) {
    if (!button || isBtnInGroup(button))
        return;
    buttons_.emplace_back(button);
    button->stateSignal.connect(this, &MutexCheckButtonGroup::onStateChanged);
    // With nothing selected, even a box that is off goes on to be selected; otherwise an unchecked
    // box only joins.
    if (selected_ && !button->isChecked())
        return;
    selectNull();
    selected_ = button;
    button->setCheck(true, true);
}

void MutexCheckButtonGroup::removeCheckButton(CheckButton* button) {
    if (!isBtnInGroup(button))
        return;
    // No other box inherits the selection, so the group has none until a box is tapped or added.
    if (selected_ == button)
        selected_ = nullptr;
    // Disconnecting comes before the erase, which drops the group's reference and may destroy the
    // box.
    button->stateSignal.disconnect(this, &MutexCheckButtonGroup::onStateChanged);
    std::erase_if(buttons_, [button](const CheckButton* member) { return member == button; });
}

bool MutexCheckButtonGroup::isBtnInGroup(const CheckButton* button) const {
    return std::ranges::find(buttons_, button, &Ref<CheckButton>::get) != buttons_.end();
}

void MutexCheckButtonGroup::selectNull() {
    if (selected_)
        std::exchange(selected_, nullptr)->setCheck(false, true);
}

void MutexCheckButtonGroup::clear() {
    while (!buttons_.empty())
        removeCheckButton(buttons_.back());
}

void MutexCheckButtonGroup::onStateChanged(CheckButton* button, bool state) {
    // The tap has already flipped the box. If it was the selected one, it is put back on and the
    // next check returns, so selectSignal stays silent.
    if (!state)
        button->setCheck(true, true);
    if (button == selected_)
        return;
    // With A selected and B tapped, selected_ becomes B first, then A goes off without a second
    // sound, and listeners get (A, false) and (B, true).
    if (CheckButton* previous = std::exchange(selected_, button)) {
        previous->setCheck(false, false);
        selectSignal.emit(previous, false);
    }
    selectSignal.emit(button, true);
}
