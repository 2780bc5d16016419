// The two modal dialogs of an invitation to a romance. The caller adds one to a scene and connects its signals.
#pragma once

#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"
#include "ui/text/MarkupTextField.h"

/// A message and two buttons, each of which removes the dialog. The message is markup: escape the names in it.
class RomanceDialog : public UiLayer {
public:
    /// Nothing when there is no button with that tag.
    void setbtnText(int tag, const std::string& text);

    Selectors selectors() override;
    void onNodeLoaded() override;

protected:
    void setTexts(const std::string& message, const std::string& okCaption, const std::string& noCaption);
    virtual void emitAnswer(bool ok) = 0;

private:
    void answer(bool ok);

    RichLabel* message_ = nullptr;
};

/// The inviter's dialog, with a field for the gold that is offered.
class InLoveUI : public RomanceDialog {
public:
    /// Null when the layout is missing.
    static Ref<InLoveUI> openUI(const std::string& message, const std::string& okCaption, const std::string& noCaption);

    /// Both carry the field's text; hasOnlyDigits() and toInt() read it.
    c_signal<void, std::string> okSignal;
    c_signal<void, std::string> cancelSignal;

    void onNodeLoaded() override;

private:
    void emitAnswer(bool ok) override;
    void onTap(const Touch& touch) override;

    MarkupTextField* field_ = nullptr;
};

/// The invited player's dialog.
class InLoveEndUI : public RomanceDialog {
public:
    static constexpr auto kAgreeCaption = "同意";
    static constexpr auto kRefuseCaption = "婉拒";

    /// The message that names the inviter, as text of any kind, and the gold offered if there is any.
    static std::string invitationText(const std::string& inviterName, int gold);

    /// Null when the layout is missing.
    static Ref<InLoveEndUI> openUI(const std::string& message, const std::string& okCaption,
                                   const std::string& noCaption);

    c_signal<void> okSignal;
    c_signal<void> cancelSignal;

private:
    void emitAnswer(bool ok) override;
};
