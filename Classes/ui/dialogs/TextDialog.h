// What the modal text dialogs share: a field, the buttons OK, cancel and close, and a signal that carries the answer.
#pragma once

#include "foundation/Signal.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/layout/UiLayer.h"

class MarkupTextField;

/// Whether OK was pressed, and the text of the field.
using TextAnswerSignal = c_signal<void, bool, std::string>;

class TextDialogLayer : public UiLayer {
public:
    /// Each also gives the text, or the hint, the dialogs' colour.
    void setText(const std::string& text);
    void setPlaceHolder(const std::string& text);
    /// In number mode the field is filled from the keypad.
    void setNumOnly(bool numberMode, int maximum);

    Selectors selectors() override;
    bool ccTouchBegan(const Touch& touch) override;

protected:
    static constexpr int kTagPanel = 0;
    static constexpr int kTagInputArea = 1;

    /// Centres the dialog, makes it modal, and adds the field to the panel, over the input area.
    void setUpDialog();
    MarkupTextField* field() const { return field_; }

    virtual void onAnswer(bool ok, const std::string& text) = 0;
    virtual void onFieldTouched();

private:
    void answer(bool ok);

    MarkupTextField* field_ = nullptr;
    bool numberMode_ = false;
    int maxCount_ = 0;
    std::unique_ptr<NumKeyPadLabelDelegate> keypadDelegate_;
};

/// The setters act on the open dialog, and do nothing while it is closed.
template <eWroldChildTag Tag, class Layer>
class TextDialog : public WorldDialog<Tag, Layer> {
public:
    /// Connect after every open(): connections last one opening.
    TextAnswerSignal& getBtnSignal() { return answerSignal_; }
    void emitBtnSignal(bool ok, const std::string& text) { answerSignal_.emit(ok, text); }

    void setPlaceHolder(const std::string& text) { tellLayer(&Layer::setPlaceHolder, text); }
    void setDefaultText(const std::string& text) { tellLayer(&Layer::setText, text); }
    void setDefaultText(int number) { setDefaultText(std::to_string(number)); }
    void setNumOnly(bool numberMode, int maximum) { tellLayer(&Layer::setNumOnly, numberMode, maximum); }

protected:
    void openDialog(std::string_view layout) {
        if (!this->isOpen())
            answerSignal_.disconnectAll();
        this->openLayer(layout);
    }

    /// Whether it was open.
    bool closeDialog() {
        if (!this->closeLayer())
            return false;
        answerSignal_.disconnectAll();
        return true;
    }

    template <class Member, class... Args>
    void tellLayer(Member member, const Args&... args) {
        if (Layer* layer = this->getUiLayer())
            (layer->*member)(args...);
    }

private:
    TextAnswerSignal answerSignal_;
};
