/*
 * Holds the common part of the modal text dialogs. A subclass calls setUpDialog() once its layout
 * is loaded and receives the button's choice and the text in onAnswer(). In number mode a touch on
 * the field opens the keypad instead of the system keyboard.
 */
#include "ui/dialogs/TextDialog.h"

#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupTextField.h"

void TextDialogLayer::setText(const std::string& text) {
    // The field exists only after setUpDialog() has made it; until then the text is dropped.
    if (!field_)
        return;
    field_->setColor(kDialogTextColor);
    field_->setString(text);
}

void TextDialogLayer::setPlaceHolder(const std::string& text) {
    if (!field_)
        return;
    field_->setColor(kDialogTextColor);
    field_->setColorSpaceHolder(kDialogTextColor);
    field_->setPlaceHolder(text);
}

void TextDialogLayer::setNumOnly(bool numberMode, int maximum) {
    numberMode_ = numberMode;
    maxCount_ = maximum;
}

Selectors TextDialogLayer::selectors() {
    return {{"onOkBtnPressed", [this] { answer(true); }},
            {"onCancelBtnPressed", [this] { answer(false); }},
            {"onCloseBtnPressed", [this] { answer(false); }}};
}

void TextDialogLayer::setUpDialog() {
    centerOnScreen();
    makeModal(kTouchDialog, kTouchDialog);
    Node* area = child(kTagPanel, kTagInputArea);
    if (const auto field = createInputWithContent(area, kFontSmall, true)) {
        area->parent()->addChild(field);
        field_ = field;
    }
}

bool TextDialogLayer::ccTouchBegan(const Touch& touch) {
    if (field_ && isTouchOnNodeContent(findChild(this, {kTagPanel, kTagInputArea}), touch))
        onFieldTouched();
    // Claims the touch wherever it lands, as suits a modal dialog.
    return true;
}

void TextDialogLayer::onFieldTouched() {
    if (!numberMode_) {
        field_->attachWithIME();
    } else if (!keypadDelegate_) {
        // The delegate treats the field as its label, so the number lands where answer() reads it.
        keypadDelegate_ = std::make_unique<NumKeyPadLabelDelegate>(field_);
        NumKeypad::getInstance()->openFor(keypadDelegate_.get(), field_, maxCount_);
    }
}

void TextDialogLayer::answer(bool ok) {
    // The text is handed over on cancel too, so onAnswer() must look at ok first.
    onAnswer(ok, field_ ? field_->getString() : std::string());
}
