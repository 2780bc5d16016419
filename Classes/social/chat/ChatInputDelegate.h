// Edits the chat's input field, and keeps the end of its text in view.
#pragma once

#include "ui/text/MarkupTextField.h"

class ChatInputDelegate final : public MarkupTextFieldDelegate {
public:
    /// The width through which the field is seen.
    explicit ChatInputDelegate(float width) : width_(width) {}

    bool isAttached() const { return attached_; }

    bool onTextFieldAttachWithIME(MarkupTextField* field) override;
    bool onTextFieldDetachWithIME(MarkupTextField* field) override;
    bool onTextFieldInsertText(MarkupTextField* field, std::string_view text) override;
    /// Takes as many bytes off the end as `deleted` has.
    bool onTextFieldDeleteBackward(MarkupTextField* field, std::string_view deleted) override;

private:
    void show(MarkupTextField& field, const std::string& text) const;

    float width_;
    bool attached_ = false;
};
