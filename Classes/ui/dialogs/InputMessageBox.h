// The modal dialog that asks for a short text or a number.
#pragma once

#include "ui/dialogs/TextDialog.h"

class InputMessageBoxLayer : public TextDialogLayer {
public:
    void setMessage(const std::string& text);

    void onNodeLoaded() override { setUpDialog(); }

private:
    void onAnswer(bool ok, const std::string& text) override;
};

class InputMessageBox : public TextDialog<kUiInputMessageBox, InputMessageBoxLayer> {
public:
    static InputMessageBox* getInstace();

    void open();
    void close();
    void setMessage(const std::string& text);
};
