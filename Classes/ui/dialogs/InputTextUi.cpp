/*
 * Runs a text dialog whose layer reacts to touches on its input frame. A touch there brings up the
 * keyboard for the field, and one elsewhere dismisses it. OK emits the typed text before the layer
 * is removed, while the other button removes it without a signal.
 */
#include "ui/dialogs/InputTextUi.h"

#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"

namespace {

constexpr int kTagPanel = 0;
constexpr int kTagInputFrame = 1;
constexpr int kTagTitle = 2;
constexpr int kTouchInputFrame = 0;

} // namespace

void InputTextUiLayer::set_Title(const std::string& text) {
    setLabelString(child(kTagPanel, kTagTitle), text);
}

Selectors InputTextUiLayer::selectors() {
    return {{"onOKBtn", &InputTextUiLayer::onOKBtn}, {"onNOBtn", &InputTextUiLayer::onNOBtn}};
}

void InputTextUiLayer::onNodeLoaded() {
    centerOnScreen();
    setAllChildernButtonPriority(this, kTouchDialog);
    Node* frame = child(kTagPanel, kTagInputFrame);
    if (const auto field = createInputWithContent(frame, kFontSmall, true)) {
        // The field becomes a sibling of the frame, so both are placed in the same coordinate
        // space.
        frame->parent()->addChild(field);
        field_ = field;
        swallowTouches(kTouchInputFrame, frame);
    }
}

bool InputTextUiLayer::ccTouchBegan(const Touch& touch) {
    const bool onFrame = UiLayer::ccTouchBegan(touch);
    if (onFrame)
        field_->attachWithIME();
    else
        field_->detachWithIME();
    // False leaves the touch to whatever lies below the dialog.
    return onFrame;
}

void InputTextUiLayer::onOKBtn() {
    // Emitted while the layer is still in the tree. The text is not checked here, so handlers must
    // expect an empty one.
    okSignal.emit(field_ ? field_->getString() : std::string());
    removeFromParent();
    playSound(kSoundConfirm);
}

void InputTextUiLayer::onNOBtn() {
    removeFromParent();
    playSound(kSoundClose);
}

inputGuildSetLeveUi* inputGuildSetLeveUi::getInstance() {
    return &singleton<inputGuildSetLeveUi>();
}

void inputGuildSetLeveUi::open() {
    openLayer("inputtextui");
}

void inputGuildSetLeveUi::set_Title(const std::string& text) {
    if (InputTextUiLayer* layer = getUiLayer(); layer && !text.empty())
        layer->set_Title(text);
}
