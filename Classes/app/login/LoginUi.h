// The login panel: account and password for the game's own accounts, or only a picture while a channel logs in.
#pragma once

#include "app/login/AccountForm.h"
#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"
#include "ui/layout/UiLoaders.h"
#include "ui/text/MarkupTextField.h"

class TouchLabel;

/// The root of the panel's layout.
class LoginUiLoaderLayer : public UiLayer {
public:
    static Ref<LoginUiLoaderLayer> create() { return make<LoginUiLoaderLayer>(); }

    // For buttons that the layout does not have.
    c_signal<void> onekeyPlaySignal;
    c_signal<void> enterWebSignal;
    c_signal<void> accessBBSSignal;
    c_signal<void> boundingSignal;

    void onekeyPlayPressed() { onekeyPlaySignal.emit(); }
    void onEnterWebBtnPressed() { enterWebSignal.emit(); }
    void onAccessBBSBtnPressed() { accessBBSSignal.emit(); }
    void onBoundingBtnPressed() { boundingSignal.emit(); }

    Selectors selectors() override;
    void onNodeLoaded() override;

private:
    void loginPressed();
    void registerPressed();
    void touch_registerPressed(TouchLabel*, bool) { registerPressed(); }
};

using LoginUiLoader = UiLayerLoader<LoginUiLoaderLayer>;

class LoginUi : public UiLayer, public MarkupTextFieldDelegate {
public:
    /// Null when the layout fails.
    static Ref<LoginUi> create() { return make<LoginUi>(); }

    c_signal<void> registerSignal;
    c_signal<void> onekeyPlaySignal;
    c_signal<void> enterWebSignal;
    c_signal<void> accessBBSSignal;
    c_signal<void> boundingSignal;
    bool onekeyPlayChosen = false;

    void registerBtnPressed() { registerSignal.emit(); }
    void onekeyPlayPressed() { onekeyPlaySignal.emit(); }
    void onEnterWebBtnPressed() { enterWebSignal.emit(); }
    void onAccessBBSBtnPressed() { accessBBSSignal.emit(); }
    void onBoudingBtnPressed() { boundingSignal.emit(); }

    std::string getUserName() const { return form_.text(AccountForm::kAccount); }
    std::string getPassword() const { return form_.text(AccountForm::kPassword); }
    void setUserName(const std::string& text) { form_.setText(AccountForm::kAccount, text); }
    void setPassword(const std::string& text) { form_.setText(AccountForm::kPassword, text); }

    bool init() override;
    /// Goes on to the server list, once.
    void update(float seconds) override;
    bool ccTouchBegan(const Touch& touch) override;
    bool onTextFieldInsertText(MarkupTextField* field, std::string_view text) override;

private:
    void addFields(Node* page);
    void showChannelPicture(Node* page);

    AccountForm form_;
    bool ownAccounts_ = false;
};
