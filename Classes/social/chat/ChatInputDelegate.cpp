/*
 * Both kinds of edit build the whole new text and end in show(), which writes it back and places
 * the field; returning true tells the field that the edit has been dealt with.
 */
#include "social/chat/ChatInputDelegate.h"

#include "social/chat/ChatUi.h"

#include <algorithm>

bool ChatInputDelegate::onTextFieldAttachWithIME(MarkupTextField*) {
    attached_ = true;
    return false;
}

bool ChatInputDelegate::onTextFieldDetachWithIME(MarkupTextField*) {
    notifyUi(&ChatUi::set_LayerPosY, 0.0F);
    attached_ = false;
    return false;
}

bool ChatInputDelegate::onTextFieldInsertText(MarkupTextField* field, std::string_view text) {
    if (text == "\n") {
        field->detachWithIME();
        return true;
    }
    show(*field, field->getString() + std::string(text));
    return true;
}

bool ChatInputDelegate::onTextFieldDeleteBackward(MarkupTextField* field, std::string_view deleted) {
    const std::string& text = field->getString();
    show(*field, text.substr(0, text.size() - std::min(deleted.size(), text.size())));
    return true;
}

void ChatInputDelegate::show(MarkupTextField& field, const std::string& text) const {
    field.setString(text);
    // The position is zero or negative: seen through a width of 200, a text 260 wide goes to -60,
    // and one 150 wide stays at 0.
    field.setPositionX(text.empty() ? 0 : std::min(width_ - field.contentSize().width, 0.0F));
}
