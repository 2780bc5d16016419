// The page on which a player creates one of the game's own accounts.
#pragma once

#include "app/login/AccountForm.h"
#include "ui/layout/UiLayer.h"
#include "ui/layout/UiLoaders.h"
#include "ui/text/MarkupTextField.h"

class RegisterUiLayer : public UiLayer, public MarkupTextFieldDelegate {
public:
    static Ref<RegisterUiLayer> create() { return make<RegisterUiLayer>(); }
    /// Builds the page for the caller to add; null when the layout fails.
    static Ref<RegisterUiLayer> openui();

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override { return form_.onTouch(touch); }

    // For a field that takes the page as its delegate; the page's own fields edit themselves. Enter does nothing.
    bool onTextFieldInsertText(MarkupTextField* field, std::string_view text) override;
    bool onTextFieldDeleteBackward(MarkupTextField* field, std::string_view lastCharacter) override;

private:
    void registerPressed();
    void backPressed();

    AccountForm form_;
};

using RegisterUiLoader = UiLayerLoader<RegisterUiLayer>;

/// The same page in larger type, for an owner that reads the fields itself.
class RegisterUi : public UiLayer {
public:
    static Ref<RegisterUi> create() { return make<RegisterUi>(); }

    std::string getUserName() const { return form_.text(AccountForm::kAccount); }
    std::string getPassword() const { return form_.text(AccountForm::kPassword); }
    std::string getconfirmPassword() const { return form_.text(AccountForm::kPasswordAgain); }
    void setUserName(const std::string& text) { form_.setText(AccountForm::kAccount, text); }
    void setPassword(const std::string& text) { form_.setText(AccountForm::kPassword, text); }
    void setconfirmPassword(const std::string& text) { form_.setText(AccountForm::kPasswordAgain, text); }

    void backBtnPressed() {}

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override { return form_.onTouch(touch); }

private:
    AccountForm form_;
};
