/*
 * Offers one shared dialog for two uses, chosen by renaming_. Each answer is first emitted as a
 * signal; OK then also sends the text to the host, as a new name or as a gift code.
 */
#include "ui/dialogs/InputSerialUi.h"

#include "ui/text/TextHelpers.h"

namespace {

constexpr int kTagTitle = 2;

} // namespace

void InputSerialUiLayer::setTitle(const std::string& text) {
    setLabelString(child(kTagPanel, kTagTitle), text);
}

void InputSerialUiLayer::onAnswer(bool ok, const std::string& text) {
    InputSerialUi::getInstace()->emitBtnSignal(ok, text);
    // Returning here skips close(). A cancelled renaming falls through and closes the dialog.
    if (ok && renaming_) {
        uiHost().renameRole(text);
        return;
    }
    if (ok)
        uiHost().sendGiftCode(text);
    InputSerialUi::getInstace()->close();
}

InputSerialUi* InputSerialUi::getInstace() {
    return &singleton<InputSerialUi>();
}

void InputSerialUi::open() {
    openDialog("inputserialui");
}

void InputSerialUi::close() {
    closeDialog();
}

void InputSerialUi::setTitle(const std::string& text) {
    tellLayer(&InputSerialUiLayer::setTitle, text);
}

void InputSerialUi::setChangeName(bool renaming) {
    tellLayer(&InputSerialUiLayer::setChangeName, renaming);
}
