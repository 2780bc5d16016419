// The modal dialog for a text of several lines, which grows with its text.
#pragma once

#include "ui/dialogs/TextDialog.h"
#include "ui/text/MarkupTextField.h"

class TextEditBoxLayer : public TextDialogLayer, public MarkupTextFieldDelegate {
public:
    void setTitle(const std::string& text);
    /// The hint keeps the field's own colour here.
    void setPlaceHolder(const std::string& text);
    void setEnableEdit(bool editable) { editable_ = editable; }

    void onNodeLoaded() override;
    bool onTextFieldInsertText(MarkupTextField* edited, std::string_view text) override;
    bool onTextFieldDeleteBackward(MarkupTextField* edited, std::string_view lastCharacter) override;

private:
    void onAnswer(bool ok, const std::string& text) override;
    void onFieldTouched() override;
    void fitFrameToText();

    bool editable_ = true;
};

class TextEditBox : public TextDialog<kUiTextEditBox, TextEditBoxLayer> {
public:
    static TextEditBox* getInstace();

    void open();
    void close();
    void setTitle(const std::string& text);
    /// The text to edit.
    void setMessage(const std::string& text);
    void setEnableEdit(bool editable);
    void emitBtnSignal(bool ok, const std::string& text);
};
