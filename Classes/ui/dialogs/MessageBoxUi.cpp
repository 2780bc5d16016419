/*
 * Builds a message box from a layout, sizes it to its text and puts it on a scene. The factories
 * go through create(), whose init() finds the labels and buttons, and then fill these in. A button
 * press travels from the inner layer to the box that is its parent, whose signal is emitted before
 * it is removed; leaving the scene emits closedSignal. The show functions return a ShownBox, so
 * handlers are connected when the box is already on the scene.
 */
#include "ui/dialogs/MessageBoxUi.h"

#include "ui/UiHost.h"
#include "ui/WindowKit.h"
#include "ui/widgets/CheckButton.h"

namespace {

// The frame and its title can both have tag 0 because a tag is looked up under one parent: the
// frame under the root, the title under the frame.
constexpr int kTagFrame = 0;
constexpr int kTagTitle = 0;
constexpr int kTagText = 1;
constexpr int kTagOkButton = 2;
constexpr int kTagCancelButton = 3;
constexpr int kTagBackground = 10;

constexpr float kTextWidth = 300;
constexpr float kTitleBelowTop = 36;

// The frame's height without the text, and the share of the whole height at which the text is centred.
constexpr float kPlainHeight = 160;
// With a text 40 high, the frame becomes 160 + 40 = 200 high and the text is centred about 200 *
// 0.55 = 110 above its bottom.
constexpr float kPlainTextLevel = 0.55F;
constexpr float kCheckHeight = 200;
constexpr float kCheckTextLevel = 0.6F;

const Vec2 kCheckBoxLeft(50, 90);
/// From the check box's centre to its caption's top left corner, in sizes of the check box.
const Vec2 kCheckCaptionOffset(0.7F, 0.5F);

// Receives the button presses of the layout and passes them to the box that holds it. It has no
// state of its own.
class MessageBoxUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"okBtnPressed", &MessageBoxUiLayer::onOkBtnPressed},
                {"cancelBtnPressed", &MessageBoxUiLayer::onCancelBtnPressed}};
    }

    void onNodeLoaded() override { centerOnScreen(); }

private:
    void onOkBtnPressed() {
        if (answer(&MessageBoxUi::okSignal))
            playSound(kSoundConfirm);
    }

    void onCancelBtnPressed() { answer(&MessageBoxUi::cancelSignal); }

    // Takes the signal as a pointer to member, so that both buttons share one path. False means
    // that the parent is not a message box and nothing was emitted.
    bool answer(c_signal<void> MessageBoxUi::*signal) {
        // A strong reference, so that the box outlives its handlers and the removal below.
        const Ref<MessageBoxUi> box = dynamic_cast<MessageBoxUi*>(parent());
        if (!ensure(box))
            return false;
        (box.get()->*signal).emit();
        box->removeFromParent();
        return true;
    }
};

void showText(MarkupLabel& label, const std::string& text) {
    label.setColor(kDialogTextColor);
    label.setString(text);
}

} // namespace

bool MessageBoxUi::init() {
    const auto root = loadLayout<MessageBoxUiLayer>("messagebox");
    frame_ = childOf(root, kTagFrame);
    titleLabel_ = childOf<MarkupLabel>(frame_, kTagTitle);
    textLabel_ = childOf<MarkupLabel>(frame_, kTagText);
    okButton_ = childOf<Button>(frame_, kTagOkButton);
    cancelButton_ = childOf<Button>(frame_, kTagCancelButton);
    // The other methods use these four pointers without a check, so a layout that lacks one of
    // them must fail here.
    if (!titleLabel_ || !textLabel_ || !okButton_ || !cancelButton_)
        return false;
    // From here the tree owns the nodes, and the members are plain pointers into it.
    addChild(root);
    titleLabel_->setVisible(true);
    makeModal(kTouchModal, kTouchMessageBoxButton);
    return true;
}

Ref<MessageBoxUi> MessageBoxUi::createWithOneBtn(const std::string& title, const std::string& text,
                                                 const std::string& caption) {
    // The second button gets an empty caption and is hidden, and the first moves to the middle: in
    // a frame 360 wide, to x = 180.
    auto box = createWithTwoBtn(title, text, caption, {});
    if (box) {
        box->cancelButton_->setVisible(false);
        box->okButton_->setPositionX(box->frame_->contentSize().width / 2);
    }
    return box;
}

Ref<MessageBoxUi> MessageBoxUi::createWithTwoBtn(const std::string& title, const std::string& text,
                                                 const std::string& okCaption, const std::string& cancelCaption) {
    auto box = create();
    if (box) {
        box->setCaptions(okCaption, cancelCaption);
        box->showMessage(title, text);
    }
    return box;
}

Ref<MessageBoxUi> MessageBoxUi::createWithTwoBtnWithCheck(const std::string& text, const std::string& checkCaption,
                                                          const std::string& okCaption,
                                                          const std::string& cancelCaption, bool checked) {
    auto box = create();
    if (box) {
        box->setCaptions(okCaption, cancelCaption);
        box->addCheckBox(checkCaption, checked);
        box->showMessageAboveCheckBox(text);
    }
    return box;
}

void MessageBoxUi::setCaptions(const std::string& okCaption, const std::string& cancelCaption) {
    okButton_->setTitle(okCaption);
    cancelButton_->setTitle(cancelCaption);
}

void MessageBoxUi::showMessage(const std::string& title, const std::string& text) {
    showText(*titleLabel_, title);
    showText(*textLabel_, text);
    arrange(*titleLabel_, *textLabel_, kPlainHeight, kPlainTextLevel);
}

/// The layout's text label becomes the caption.
void MessageBoxUi::addCheckBox(const std::string& caption, bool checked) {
    const auto check = CheckButton::create();
    check->setFrameName("messagebox_checkback");
    check->setCheckSignSprite("messagebox_checksign");
    const Size size = check->contentSize();
    // A check box 40 wide is centred at x = 50 + 20 = 70, which puts its left edge at 50.
    check->setPosition(kCheckBoxLeft + Vec2(size.width / 2, 0));
    // Set before the signal is connected, so the initial state does not reach checkStateChanged()
    // as if the player had changed it.
    check->setCheck(checked, true);
    check->stateSignal.connect(this, &MessageBoxUi::checkStateChanged);
    check->touchPriority = kTouchModalControl;
    frame_->addChild(check);

    showText(*textLabel_, caption);
    textLabel_->setAnchor(engine::kAnchorTopLeft);
    // For a check box of 40 by 40, the caption starts 28 to the right of its centre and 20 above
    // it, level with its top edge.
    textLabel_->setPosition(check->position() + kCheckCaptionOffset * size.toVec2());
}

/// The layout's title label becomes the message.
void MessageBoxUi::showMessageAboveCheckBox(const std::string& text) {
    // Both labels of the layout are taken by now, so the heading needs a new one.
    const auto title = MarkupLabel::create(kCaptionNotice, kFontSmall);
    frame_->addChild(title);
    showText(*titleLabel_, text);
    arrange(*title, *titleLabel_, kCheckHeight, kCheckTextLevel);
}

void MessageBoxUi::arrange(MarkupLabel& title, MarkupLabel& message, float bareHeight, float messageLevel) {
    // The width has to be set before the height is read. The text wraps at 300, and a height of 0
    // lets it grow by as many lines as it needs.
    message.setDimensions({kTextWidth, 0});
    const Size size{frame_->contentSize().width, bareHeight + message.contentSize().height};
    frame_->setContentSize(size);
    if (Node* background = childOf(frame_, kTagBackground)) {
        background->setContentSize(size);
        background->setPosition(size.center());
    }
    title.setPosition({size.width / 2, size.height - kTitleBelowTop});
    message.setPosition({size.width / 2, size.height * messageLevel});
}

void MessageBoxUi::checkStateChanged(CheckButton*, bool state) {
    checkSignal.emit(state);
}

void MessageBoxUi::onExit() {
    // Runs for every way out of the scene. After a button press, closedSignal normally follows
    // okSignal or cancelSignal, but it comes first if a handler of those removes the box itself.
    UiLayer::onExit();
    playSound(kSoundClose);
    closedSignal.emit();
}

ShownBox& ShownBox::closeWithWindows() {
    // The weak pointer is null when there was no box or it has already gone.
    if (box_)
        box_->setTag(kUiMessageBox);
    return *this;
}

ShownBox showBox(MessageBoxUi* box, int zOrder) {
    Node* scene = uiHost().currentScene();
    if (!scene)
        scene = engine::Director::instance().runningScene();
    if (!box || !ensure(scene))
        return ShownBox(nullptr);
    // The scene now keeps the box alive. The functions below pass a temporary reference that ends
    // with their statement, and ShownBox holds a weak one.
    scene->addChild(box, zOrder);
    return ShownBox(box);
}

// The text comes before the title here, the reverse of createWithOneBtn(), which lets the title
// have a default.
ShownBox showMessageBox(const std::string& text, const std::string& title, const std::string& caption) {
    return showBox(MessageBoxUi::createWithOneBtn(title, text, caption));
}

ShownBox showConfirmBox(const std::string& text, const std::string& title, const std::string& okCaption,
                        const std::string& cancelCaption) {
    return showBox(MessageBoxUi::createWithTwoBtn(title, text, okCaption, cancelCaption));
}

ShownBox showConfirmBoxWithCheck(const std::string& text, const std::string& checkCaption) {
    return showBox(MessageBoxUi::createWithTwoBtnWithCheck(text, checkCaption, kCaptionOk, kCaptionCancel, false));
}
