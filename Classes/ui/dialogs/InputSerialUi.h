// The modal dialog that takes a gift code or a new name for the role, and sends it.
#pragma once

#include "ui/dialogs/TextDialog.h"

class InputSerialUiLayer : public TextDialogLayer {
public:
    void setTitle(const std::string& text);
    void setChangeName(bool renaming) { renaming_ = renaming; }

    void onNodeLoaded() override { setUpDialog(); }

private:
    void onAnswer(bool ok, const std::string& text) override;

    bool renaming_ = false;
};

class InputSerialUi : public TextDialog<kUiInputSerial, InputSerialUiLayer> {
public:
    static InputSerialUi* getInstace();

    void open();
    void close();
    void setTitle(const std::string& text);
    /// For this opening, OK asks for the new name and leaves the dialog open until the server has agreed.
    void setChangeName(bool renaming);
};
