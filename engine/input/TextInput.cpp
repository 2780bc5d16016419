/*
 * At most one field is attached at a time, and typed text and deletions go to it or, with none
 * attached, are dropped.
 */
#include "input/TextInput.h"

#include "scene/Director.h"

namespace engine {

TextInputDelegate::~TextInputDelegate() {
    // The derived part is already gone here, so this takes the path that calls no virtual hook of
    // the field.
    Director::instance().textInput().forget(this);
}

bool TextInputDelegate::attachWithIME() {
    return Director::instance().textInput().attach(this);
}

bool TextInputDelegate::detachWithIME() {
    return Director::instance().textInput().detach(this);
}

bool TextInputDelegate::isAttachedWithIME() const {
    return Director::instance().textInput().attachedField() == this;
}

bool TextInputDispatcher::attach(TextInputDelegate* field) {
    if (field == attached_)
        return true;
    // Both are asked before anything changes, so a refusal from either leaves the old field
    // attached.
    if ((attached_ && !attached_->canDetachWithIME()) || !field->canAttachWithIME())
        return false;
    attached_ = field;
    return true;
}

bool TextInputDispatcher::detach(TextInputDelegate* field) {
    if (field != attached_ || !field->canDetachWithIME())
        return false;
    forget(field);
    return true;
}

void TextInputDispatcher::forget(const TextInputDelegate* field) {
    if (field == attached_)
        attached_ = nullptr;
}

void TextInputDispatcher::insertText(std::string_view text) {
    if (attached_ && !text.empty())
        attached_->insertText(text);
}

void TextInputDispatcher::deleteBackward() {
    if (attached_)
        attached_->deleteBackward();
}

} // namespace engine
