// A one-line text dialog that leaves the windows below it usable. The guild asks for its entry level with it.
#pragma once

#include "foundation/Signal.h"
#include "ui/dialogs/WorldDialog.h"
#include "ui/layout/UiLayer.h"

class MarkupTextField;

class InputTextUiLayer : public UiLayer {
public:
    /// Emitted by OK with the text as it was typed.
    c_signal<void, std::string> okSignal;

    void set_Title(const std::string& text);

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void onOKBtn();
    void onNOBtn();

    MarkupTextField* field_ = nullptr;
};

class inputGuildSetLeveUi : public WorldDialog<kUiInputText, InputTextUiLayer> {
public:
    static inputGuildSetLeveUi* getInstance();

    void open();
    void close() { closeLayer(); }
    /// An empty text keeps the title.
    void set_Title(const std::string& text);
};
