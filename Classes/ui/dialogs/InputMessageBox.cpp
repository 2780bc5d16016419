/*
 * Links a single shared object with the layer it opens. The message goes down to the layer, and
 * the answer comes back through the shared object's signal before the dialog closes.
 */
#include "ui/dialogs/InputMessageBox.h"

#include "ui/text/MarkupLabel.h"

namespace {

constexpr int kTagMessage = 0;

} // namespace

void InputMessageBoxLayer::setMessage(const std::string& text) {
    // A layout without this label drops the text.
    if (auto* label = child<MarkupLabel>(kTagPanel, kTagMessage)) {
        label->setColor(kDialogTextColor);
        label->setString(text);
    }
}

void InputMessageBoxLayer::onAnswer(bool ok, const std::string& text) {
    InputMessageBox::getInstace()->emitBtnSignal(ok, text);
    InputMessageBox::getInstace()->close();
}

InputMessageBox* InputMessageBox::getInstace() {
    return &singleton<InputMessageBox>();
}

void InputMessageBox::open() {
    openDialog("inputmessagebox");
}

void InputMessageBox::close() {
    closeDialog();
}

void InputMessageBox::setMessage(const std::string& text) {
    tellLayer(&InputMessageBoxLayer::setMessage, text);
}
