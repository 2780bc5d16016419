/*
 * Builds two modal dialogs on a shared base. openUI() loads a layout and then fills in the message
 * and the captions, and the caller connects to the signals of the dialog it gets back. Either
 * button goes through answer(), which lets the subclass emit its own signal and then removes the
 * dialog. InLoveUI sends the text of its input field with both answers, while InLoveEndUI reports
 * just the choice.
 */
#include "ui/dialogs/InLoveUi.h"

#include "ui/WindowKit.h"
#include "ui/dialogs/DialogTexts.h"

using namespace dialog_texts;

namespace {

constexpr int kTagMessage = 0;
constexpr int kTagInputArea = 1;
constexpr int kTagOkButton = 2;
constexpr int kTagNoButton = 3;

constexpr auto kDefaultOffer = "1000";
constexpr auto kInviterColor = "#00FF00";
constexpr auto kInvitationColor = "#EBBD5C";

} // namespace

void RomanceDialog::setbtnText(int tag, const std::string& text) {
    setBtnTitle(childByTag<Button>(tag), text, kFontSmall);
}

Selectors RomanceDialog::selectors() {
    return {{"onOkBtn", [this] { answer(true); }}, {"onNoBtn", [this] { answer(false); }}};
}

void RomanceDialog::onNodeLoaded() {
    centerOnScreen();
    makeModal(kTouchModal, kTouchModalControl);
    // setTexts() writes to this label, so the layout has to be loaded before the texts are set.
    message_ = addRichLabelOver(child(kTagMessage));
}

void RomanceDialog::setTexts(const std::string& message, const std::string& okCaption, const std::string& noCaption) {
    setLabelString(message_, message);
    setbtnText(kTagOkButton, okCaption);
    setbtnText(kTagNoButton, noCaption);
}

void RomanceDialog::answer(bool ok) {
    // Keeps the dialog alive to the end of the method, as a handler or the removal below may drop
    // the last other reference.
    const Ref<Node> self = this;
    emitAnswer(ok);
    removeFromParent();
}

Ref<InLoveUI> InLoveUI::openUI(const std::string& message, const std::string& okCaption, const std::string& noCaption) {
    auto dialog = loadLayout<InLoveUI>("inloveui");
    if (dialog)
        dialog->setTexts(message, okCaption, noCaption);
    return dialog;
}

void InLoveUI::onNodeLoaded() {
    RomanceDialog::onNodeLoaded();
    if (const auto field = createInputWithContent(child(kTagInputArea), kFontSmall, true)) {
        field->setString(kDefaultOffer);
        addChild(field);
        // The node tree owns the field. This plain pointer stays null when no field could be made,
        // and the answer then carries an empty text.
        field_ = field;
    }
}

void InLoveUI::onTap(const Touch& touch) {
    if (!field_)
        return;
    if (isTouchOnNodeContent(childByTag(kTagInputArea), touch))
        field_->attachWithIME();
    else
        field_->detachWithIME();
}

void InLoveUI::emitAnswer(bool ok) {
    (ok ? okSignal : cancelSignal).emit(field_ ? field_->getString() : std::string());
}

Ref<InLoveEndUI> InLoveEndUI::openUI(const std::string& message, const std::string& okCaption,
                                     const std::string& noCaption) {
    auto dialog = loadLayout<InLoveEndUI>("inloveendui");
    if (dialog)
        dialog->setTexts(message, okCaption, noCaption);
    return dialog;
}

std::string InLoveEndUI::invitationText(const std::string& inviterName, int gold) {
    const std::string offer = gold > 0 ? fmt::format(kCourtWithGold, gold) : kCourt;
    // Only the name is escaped, because it may hold markup characters; the offer is a constant
    // with at most a number put in.
    return quib::getHLStr_S2(escapeMarkup(inviterName), kFontSmall, kInviterColor) +
           quib::getHLStr_S2(offer, kFontSmall, kInvitationColor);
}

void InLoveEndUI::emitAnswer(bool ok) {
    (ok ? okSignal : cancelSignal).emit();
}
