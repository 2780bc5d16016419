// The modal message box, and the one-line ways to show one.
#pragma once

#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"
#include "ui/windows/WorldChildTag.h"

class CheckButton;
class MarkupLabel;

namespace engine {
class Button;
}

inline constexpr auto kCaptionNotice = "提示";
inline constexpr auto kCaptionError = "错误";
inline constexpr auto kCaptionOk = "确定";
inline constexpr auto kCaptionCancel = "取消";
/// Goes with the question whether to recharge.
inline constexpr auto kCaptionRecharge = "充值";

/// All its texts are plain. A button emits its signal and then removes the box. The factories give null when the
/// layout is missing.
class MessageBoxUi : public UiLayer {
public:
    static Ref<MessageBoxUi> create() { return make<MessageBoxUi>(); }
    static Ref<MessageBoxUi> createWithOneBtn(const std::string& title, const std::string& text,
                                              const std::string& caption);
    static Ref<MessageBoxUi> createWithTwoBtn(const std::string& title, const std::string& text,
                                              const std::string& okCaption, const std::string& cancelCaption);
    static Ref<MessageBoxUi> createWithTwoBtnWithCheck(const std::string& text, const std::string& checkCaption,
                                                       const std::string& okCaption, const std::string& cancelCaption,
                                                       bool checked);

    c_signal<void> okSignal;
    c_signal<void> cancelSignal;
    c_signal<void, bool> checkSignal;
    /// The box has left the scene, by a button or otherwise.
    c_signal<void> closedSignal;

    bool init() override;
    void onExit() override;

    void checkStateChanged(CheckButton* button, bool state);

private:
    void showMessage(const std::string& title, const std::string& text);
    void setCaptions(const std::string& okCaption, const std::string& cancelCaption);
    void addCheckBox(const std::string& caption, bool checked);
    void showMessageAboveCheckBox(const std::string& text);
    void arrange(MarkupLabel& title, MarkupLabel& message, float bareHeight, float messageLevel);

    Node* frame_ = nullptr;
    MarkupLabel* titleLabel_ = nullptr;
    MarkupLabel* textLabel_ = nullptr;
    engine::Button* okButton_ = nullptr;
    engine::Button* cancelButton_ = nullptr;
};

/// A box that has been put on the scene, for connecting to. When there was no box or no scene it ignores that:
/// `showConfirmBox(text).onOk(this, &MailUiLayer::deleteMail)`. A handler is whatever a signal's connect() takes:
/// one that names a node as its owner is not called once that node has gone.
class ShownBox {
public:
    explicit ShownBox(MessageBoxUi* box) : box_(box) {}

    template <class... Handler>
    ShownBox& onOk(Handler... handler) {
        return connect(&MessageBoxUi::okSignal, std::move(handler)...);
    }
    template <class... Handler>
    ShownBox& onCancel(Handler... handler) {
        return connect(&MessageBoxUi::cancelSignal, std::move(handler)...);
    }
    template <class... Handler>
    ShownBox& onCheck(Handler... handler) {
        return connect(&MessageBoxUi::checkSignal, std::move(handler)...);
    }
    template <class... Handler>
    ShownBox& onClosed(Handler... handler) {
        return connect(&MessageBoxUi::closedSignal, std::move(handler)...);
    }

    /// Makes closeAllOpendUi remove the box.
    ShownBox& closeWithWindows();

    MessageBoxUi* get() const { return box_; }

private:
    template <class Signal, class... Handler>
    ShownBox& connect(Signal MessageBoxUi::*signal, Handler... handler) {
        if (MessageBoxUi* box = box_)
            (box->*signal).connect(std::move(handler)...);
        return *this;
    }

    Weak<MessageBoxUi> box_;
};

/// Adds a box to the current scene, or to the running one while no game state has a scene.
ShownBox showBox(MessageBoxUi* box, int zOrder = kZMessageBox);
/// One button.
ShownBox showMessageBox(const std::string& text, const std::string& title = kCaptionNotice,
                        const std::string& caption = kCaptionOk);
/// Two buttons.
ShownBox showConfirmBox(const std::string& text, const std::string& title = kCaptionNotice,
                        const std::string& okCaption = kCaptionOk, const std::string& cancelCaption = kCaptionCancel);
/// Two buttons and a check box that starts unchecked, for a question that the player may choose not to be asked again.
ShownBox showConfirmBoxWithCheck(const std::string& text, const std::string& checkCaption);
