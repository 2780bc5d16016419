/*
 * Keeps what the user entered apart from what the label draws: the base label is handed the
 * entered text, a row of asterisks or the placeholder. Keyboard edits are offered to the delegate
 * first, and those it leaves alone go through setString, which stores the text and refreshes the
 * label. Focus runs through the attach and detach pair, where the delegate may refuse and the
 * on-screen keyboard follows the outcome. Drawing picks the colour and centres the text in the
 * box, using the text size that the label last reported.
 */
#include "ui/text/MarkupTextField.h"

#include "platform/Platform.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "ui/helpers/NodeHelpers.h"

#include <algorithm>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them alone. The two
// bytes of "é", C3 and A9, give C0 and 80: only the first starts a character.
bool startsCharacter(char byte) {
    constexpr unsigned kContinuationMask = 0xC0;
    constexpr unsigned kContinuationBits = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuationBits;
}

} // namespace

Ref<MarkupTextField> MarkupTextField::textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                               TextAlign alignment, std::string_view fontName,
                                                               float size) {
    auto field = make<MarkupTextField>();
    field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, size);
    return field;
}

Ref<MarkupTextField> MarkupTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                               std::string_view fontName, float size) {
    return textFieldWithPlaceHolder(placeholder, {}, TextAlign::Left, fontName, size);
}

bool MarkupTextField::initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlign alignment,
                                          std::string_view fontName, float size) {
    placeholder_ = placeholder;
    return initWithString(placeholder.c_str(), fontName, size, dimensions, alignment);
}

bool MarkupTextField::initWithPlaceHolder(const std::string& placeholder, std::string_view fontName, float size) {
    return initWithPlaceHolder(placeholder, {}, TextAlign::Left, fontName, size);
}

// The weak pointer watches a cell that the delegate owns, so it expires together with the delegate
// and the answer becomes null.
MarkupTextFieldDelegate* MarkupTextField::getDelegate() const {
    const auto delegate = delegate_.lock();
    return delegate ? *delegate : nullptr;
}

void MarkupTextField::setDelegate(MarkupTextFieldDelegate* delegate) {
    delegate_ = delegate ? delegate->self_ : nullptr;
}

void MarkupTextField::setString(const std::string& text) {
    entered_ = text;
    showEntered();
}

int MarkupTextField::getCharCount() const {
    return static_cast<int>(std::ranges::count_if(entered_, startsCharacter));
}

void MarkupTextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    showEntered();
}

void MarkupTextField::setBoxSize(Size size) {
    boxSize_ = size;
    // Feeds the last reported text size back in, so that a new box, or its removal, takes effect
    // without a change of text.
    setContentSize(textSize_);
}

void MarkupTextField::setContentSize(Size textSize) {
    // Kept even when the box decides the content size, because draw needs both heights.
    textSize_ = textSize;
    MarkupLabel::setContentSize(boxSize_ == Size() ? textSize : boxSize_);
}

void MarkupTextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    showEntered();
}

void MarkupTextField::showEntered() {
    if (entered_.empty())
        MarkupLabel::setString(placeholder_);
    else
        MarkupLabel::setString(secure_ ? std::string(entered_.size(), '*') : entered_);
}

bool MarkupTextField::attachWithIME() {
    const bool attached = TextInputDelegate::attachWithIME();
    // The keyboard follows only a successful attach; a refusal leaves it as it was.
    if (attached)
        engine::Platform::current().setKeyboardVisible(true);
    return attached;
}

bool MarkupTextField::detachWithIME() {
    const bool detached = TextInputDelegate::detachWithIME();
    if (detached)
        engine::Platform::current().setKeyboardVisible(false);
    return detached;
}

bool MarkupTextField::canAttachWithIME() {
    // True from the delegate means refusal, hence the negation. Without a delegate nothing is
    // refused.
    return !getDelegate() || !getDelegate()->onTextFieldAttachWithIME(this);
}

bool MarkupTextField::canDetachWithIME() {
    return !getDelegate() || !getDelegate()->onTextFieldDetachWithIME(this);
}

bool MarkupTextField::delegateInserts(std::string_view text) {
    return getDelegate() && getDelegate()->onTextFieldInsertText(this, text);
}

// Only the part before the first newline is entered, and what follows the newline is dropped.
// "ab\ncd" adds "ab", then offers "\n" to the delegate and, if that is not taken, gives up the
// keyboard.
void MarkupTextField::insertText(std::string_view text) {
    const size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // A delegate that takes the text before Enter still hears of Enter itself.
    if (!line.empty() && !delegateInserts(line))
        setString(entered_ + std::string(line));
    if (newline != std::string_view::npos && !delegateInserts("\n"))
        detachWithIME();
}

void MarkupTextField::deleteBackward() {
    if (entered_.empty())
        return;
    // Steps back over continuation bytes so that a character of several bytes goes as a whole: in
    // "aé", three bytes long, start moves from 2 to 1 and "a" remains.
    size_t start = entered_.size() - 1;
    while (start > 0 && !startsCharacter(entered_[start]))
        --start;
    const std::string lastCharacter = entered_.substr(start);
    if (!getDelegate() || !getDelegate()->onTextFieldDeleteBackward(this, lastCharacter))
        setString(entered_.substr(0, start));
}

void MarkupTextField::onExit() {
    if (isAttachedWithIME() && !detachWithIME()) {
        // The delegate cannot keep the keyboard for a field that nobody sees.
        engine::Director::instance().textInput().forget(this);
        // The failed detach skipped this step, so it is done here.
        engine::Platform::current().setKeyboardVisible(false);
    }
    MarkupLabel::onExit();
}

void MarkupTextField::draw() {
    if (getDelegate() && getDelegate()->onDraw(this))
        return;
    // Names the base setter because the field's own setColor merely stores the colour of entered
    // text.
    MarkupLabel::setColor(entered_.empty() ? placeholderColor_ : textColor_);
    // Half the spare height: text 20 high in a box 60 high is shifted by 20. Without a box the
    // heights agree and the shift is 0.
    const float rise = (contentSize().height - textSize_.height) / 2;
    auto& renderer = engine::Renderer::instance();
    renderer.pushTransform({.origin = {0, rise}});
    MarkupLabel::draw();
    renderer.popTransform();
}

// The answer tells where the touch fell, not whether the keyboard came, since a delegate may have
// refused it.
bool focusIfTouched(MarkupTextField* field, const engine::Touch& touch) {
    const bool touched = isTouchOnNodeContent(field, touch);
    if (touched)
        field->attachWithIME();
    else if (field)
        field->detachWithIME();
    return touched;
}
