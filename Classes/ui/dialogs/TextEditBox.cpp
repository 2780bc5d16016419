/*
 * Runs the text dialog that grows with its text. The layer is the field's delegate: it changes the
 * text on each edit and then fits the frame around it. Its answer goes to the singleton, which
 * passes it to the connected listeners and closes the dialog. The singleton's setters reach only
 * an open layer, so open() comes first.
 */
#include "ui/dialogs/TextEditBox.h"

#include "ui/UiSounds.h"
#include "ui/text/TextHelpers.h"

namespace {

constexpr int kTagTitle = 0;
constexpr int kTagCloseButton = 4;
constexpr int kTagBackground = 10;
constexpr int kTagAreaBackground = 0;

constexpr float kLeastAreaHeight = 46;
constexpr float kMaxTextHeight = 120;
constexpr float kFrameAroundArea = 154;
constexpr float kTitleBelowTop = 36;

void setHeight(Node* node, float height) {
    if (node)
        node->setContentSize({node->contentSize().width, height});
}

} // namespace

void TextEditBoxLayer::setTitle(const std::string& text) {
    setLabelString(child(kTagPanel, kTagTitle), text);
}

void TextEditBoxLayer::setPlaceHolder(const std::string& text) {
    if (field())
        field()->setPlaceHolder(text);
}

void TextEditBoxLayer::onNodeLoaded() {
    setUpDialog();
    // The reference keeps the field alive between removeFromParent() and addChild().
    const Ref<MarkupTextField> input = field();
    if (!input)
        return;
    // The field hangs from the top of the area, and is as high as its text.
    Node* area = child(kTagPanel, kTagInputArea);
    input->removeFromParent();
    input->setBoxSize({});
    input->setAnchor(engine::kAnchorTopLeft);
    input->setPosition({0, area->contentSize().height});
    input->setDelegate(this);
    area->addChild(input);
}

// The height is checked before the text is added, so one insertion may carry the field past 120;
// further ones are dropped until deleting makes it lower.
bool TextEditBoxLayer::onTextFieldInsertText(MarkupTextField* edited, std::string_view text) {
    if (edited->contentSize().height < kMaxTextHeight)
        edited->setString(edited->getString() + std::string(text));
    fitFrameToText();
    return true;
}

bool TextEditBoxLayer::onTextFieldDeleteBackward(MarkupTextField* edited, std::string_view lastCharacter) {
    const std::string& text = edited->getString();
    edited->setString(text.substr(0, text.size() - lastCharacter.size()));
    fitFrameToText();
    return true;
}

// Positions count from the bottom, so whatever hangs from the top must move with each change of
// height. A field 60 high gives a frame of 214 and headings at 178; one of 20 still gets an area
// of 46, which gives 200 and 164.
void TextEditBoxLayer::fitFrameToText() {
    const float areaHeight = std::max(field()->contentSize().height, kLeastAreaHeight);
    const float frameHeight = areaHeight + kFrameAroundArea;
    setHeight(child(kTagPanel), frameHeight);
    setHeight(child(kTagPanel, kTagBackground), frameHeight);
    setHeight(child(kTagPanel, kTagInputArea), areaHeight);
    setHeight(child(kTagPanel, kTagInputArea, kTagAreaBackground), areaHeight);
    field()->setPositionY(areaHeight);
    for (const int tag : {kTagTitle, kTagCloseButton}) {
        if (Node* heading = findChild(this, {kTagPanel, tag}))
            heading->setPositionY(frameHeight - kTitleBelowTop);
    }
}

void TextEditBoxLayer::onFieldTouched() {
    if (editable_)
        field()->attachWithIME();
}

void TextEditBoxLayer::onAnswer(bool ok, const std::string& text) {
    // The answer goes out before closing, since closeDialog() disconnects the listeners.
    TextEditBox::getInstace()->emitBtnSignal(ok, text);
    TextEditBox::getInstace()->close();
}

TextEditBox* TextEditBox::getInstace() {
    return &singleton<TextEditBox>();
}

void TextEditBox::open() {
    openDialog("texteditui");
}

void TextEditBox::close() {
    // Silent when the dialog is already closed, for instance by a listener of the answer.
    if (closeDialog())
        playSound(kSoundClose);
}

void TextEditBox::setTitle(const std::string& text) {
    tellLayer(&TextEditBoxLayer::setTitle, text);
}

void TextEditBox::setMessage(const std::string& text) {
    setDefaultText(text);
}

void TextEditBox::setEnableEdit(bool editable) {
    tellLayer(&TextEditBoxLayer::setEnableEdit, editable);
}

void TextEditBox::emitBtnSignal(bool ok, const std::string& text) {
    TextDialog::emitBtnSignal(ok, text);
    if (ok)
        playSound(kSoundConfirm);
}
