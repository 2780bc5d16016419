/*
 * Collects key presses into a number and reports them to one delegate at a time. The frame holds a
 * plain pointer that the delegate's destructor clears, and the delegate holds a weak one back.
 * Attaching asks for a starting number, enter() reports each change, and finish() or cancel()
 * gives the result before the frame is removed. The shared NumKeypad opens and places the frame
 * and forwards calls to it.
 */
#include "ui/dialogs/NumKeypad.h"

#include "ui/WindowKit.h"

namespace {

constexpr int kTagScreen = 0;
constexpr int kTagScreenLabel = 0;
constexpr int kBase = 10;

} // namespace

NumKeyPadDelegate::~NumKeyPadDelegate() {
    if (NumKeypadFrame* frame = keypad())
        frame->delegate_ = nullptr;
}

NumKeypadFrame* NumKeyPadDelegate::keypad() const {
    // keypad_ may still point at a keypad that another delegate has taken since, so both
    // directions must agree.
    return keypad_ && keypad_->delegate_ == this ? keypad_.get() : nullptr;
}

NumKeyPadLabelDelegate::NumKeyPadLabelDelegate(MarkupLabel* label) : label_(label) {
    ensure(label);
}

// Detaching here, not in the base destructor, lets onCancel() still reach this class and put the
// starting number back in the label.
NumKeyPadLabelDelegate::~NumKeyPadLabelDelegate() {
    // A keypad that has closed has given its answer, which must not be taken back.
    if (NumKeypadFrame* frame = keypad(); frame && frame->parent())
        frame->setDelegate(nullptr);
}

int NumKeyPadLabelDelegate::onAttach() {
    const std::string_view text = label_ ? std::string_view(label_->getString()) : std::string_view();
    const size_t around = prefix.size() + suffix.size();
    // With the prefix "x" and no suffix, "x25" gives 25. A text no longer than prefix and suffix
    // together gives 0.
    return text.size() > around ? toInt(text.substr(prefix.size(), text.size() - around)) : 0;
}

void NumKeyPadLabelDelegate::show(int number) {
    setLabelString(label_, prefix + std::to_string(number) + suffix);
}

void NumKeypadFrame::setDelegate(NumKeyPadDelegate* delegate) {
    // Cleared before the call, so the previous delegate already counts as detached inside
    // onCancel().
    if (NumKeyPadDelegate* previous = std::exchange(delegate_, nullptr))
        previous->onCancel(startingNumber_);
    delegate_ = delegate;
    if (!delegate)
        return;
    delegate->keypad_ = this;
    startingNumber_ = delegate->onAttach();
    showOnScreen(startingNumber_);
    // The screen shows the starting number but typing begins from 0, so the first digit replaces
    // it: with 25 shown, a 3 gives 3.
    number_ = 0;
    edited_ = false;
}

Selectors NumKeypadFrame::selectors() {
    Selectors keys{{"onDeleteBtnPressed", &NumKeypadFrame::deleteDigit},
                   {"onMaxBtnPressed", [this] { enter(maximum_); }},
                   {"onOkBtnPressed", &NumKeypadFrame::finish},
                   {"onCancelBtnPressed", &NumKeypadFrame::cancel},
                   {"onCloseBtnPressed", &NumKeypadFrame::cancel}};
    for (int digit = 0; digit < kBase; ++digit)
        keys.emplace_back(fmt::format("onBtnPressed{}", digit), [this, digit] { insertDigit(digit); });
    return keys;
}

void NumKeypadFrame::onNodeLoaded() {
    setAllChildernButtonPriority(this, kTouchDialog);
}

void NumKeypadFrame::onEnter() {
    // Before the keys do, so that they are asked first.
    listenForTouches(kTouchDialog);
    UiNode::onEnter();
}

void NumKeypadFrame::onExit() {
    stopListeningForTouches();
    UiNode::onExit();
}

void NumKeypadFrame::insertDigit(int digit) {
    // Ignores a zero when there is nothing to replace. With a starting number of 25, a 0 is
    // accepted.
    if (digit == 0 && number_ == 0 && startingNumber_ == 0)
        return;
    const int64_t limit = maximum_ == kNoMaximum ? std::numeric_limits<int>::max() : maximum_;
    // Computed in 64 bits so that it cannot overflow before it is capped: with a maximum of 99, a
    // 5 after 12 makes 125 and is entered as 99.
    const int64_t typed = int64_t{std::max(number_, 0)} * kBase + digit;
    enter(static_cast<int>(std::min(typed, limit)));
}

void NumKeypadFrame::deleteDigit() {
    if (number_ != kNoMaximum)
        enter(number_ == maximum_ ? 0 : number_ / kBase);
}

void NumKeypadFrame::enter(int number) {
    if (!delegate_)
        return;
    number_ = number;
    edited_ = true;
    showOnScreen(number);
    delegate_->onNumChange(number);
}

void NumKeypadFrame::finish() {
    if (delegate_) {
        // Without any entry number_ is still 0, so the starting number is confirmed instead.
        delegate_->onFinished(edited_ ? number_ : startingNumber_, startingNumber_);
        okSignal.emit();
    }
    removeFromParent();
}

void NumKeypadFrame::cancel() {
    if (delegate_)
        delegate_->onCancel(startingNumber_);
    cancelSignal.emit();
    removeFromParent();
}

void NumKeypadFrame::showOnScreen(int number) {
    setLabelString(child(kTagScreen, kTagScreenLabel), number);
}

NumKeypad* NumKeypad::getInstance() {
    return &singleton<NumKeypad>();
}

NumKeypadFrame* NumKeypad::openFor(NumKeyPadDelegate* delegate, const Node* field, int maximum) {
    open();
    setPositionByContent(field);
    attachToDelegate(delegate);
    setMaxNum(maximum);
    return getFrame();
}

void NumKeypad::open() {
    // The position is the top left corner and y grows upwards: on a screen of 960 by 640, a frame
    // of 200 by 300 is centred from (380, 470).
    if (NumKeypadFrame* frame = openLayer("numkeypad"))
        frame->setPosition(engine::screenSize().center() + frame->contentSize().center() * Vec2(-1, 1));
}

void NumKeypad::setPosition(Vec2 topLeft) {
    if (NumKeypadFrame* frame = getFrame())
        frame->setPosition(topLeft);
}

void NumKeypad::setPositionByContent(const Node* node) {
    const NumKeypadFrame* frame = getFrame();
    if (!frame || !node)
        return;
    const Vec2 corner = node->toWorldSpace({node->contentSize().width, 0});
    const Size size = frame->contentSize();
    // Keeps the right and bottom edges on the screen. For that same frame, a corner at (900, 100)
    // becomes (760, 300).
    setPosition({std::min(corner.x, engine::screenSize().width - size.width), std::max(corner.y, size.height)});
}

void NumKeypad::setMaxNum(int maximum) {
    if (NumKeypadFrame* frame = getFrame())
        frame->setMaxNum(maximum);
}

void NumKeypad::attachToDelegate(NumKeyPadDelegate* delegate) {
    if (NumKeypadFrame* frame = getFrame())
        frame->setDelegate(delegate);
}

NumKeyPadDelegate* NumKeypad::get_delegate() const {
    return getFrame() ? getFrame()->getDelegate() : nullptr;
}
