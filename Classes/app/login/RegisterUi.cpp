#include "app/login/RegisterUi.h"

#include "app/Backdrop.h"
#include "app/login/Login.h"
#include "ui/WindowKit.h"

namespace {

constexpr auto kLayout = "registerui";

/// The page from the layout, in the register panel.
constexpr int kTagPage = 0;

constexpr int kTagFirstPlace = 1;
constexpr int kTagRegisterButton = 4;
constexpr int kTagFirstField = 6;
constexpr int kTagBackdrop = 100;

constexpr int kTouchRegisterPage = 0;
constexpr int kFontLarge = 25;
constexpr int kTextPasswordsDiffer = 187;

void setUpPage(Node& page, AccountForm& form, int fontSize) {
    page.setPosition(UiMgr::getOffset());
    stretchOverScreen(childOf(&page, kTagBackdrop));
    for (int index = 0; const char* hint : {kHintAccount, kHintPassword, kHintPasswordAgain}) {
        form.addField(childOf(&page, kTagFirstPlace + index), fontSize, hint, kTagFirstField + index);
        ++index;
    }
    form.guardButton(page, childOf<Button>(&page, kTagRegisterButton));
}

} // namespace

Ref<RegisterUiLayer> RegisterUiLayer::openui() {
    return loadLayout<RegisterUiLayer>(kLayout);
}

Selectors RegisterUiLayer::selectors() {
    return {{"registerPressed", &RegisterUiLayer::registerPressed}, {"backPressed", &RegisterUiLayer::backPressed}};
}

void RegisterUiLayer::onNodeLoaded() {
    setUpPage(*this, form_, kFontSmall);
    enableTouch(kTouchRegisterPage, engine::TouchMode::Sharing);
}

bool RegisterUiLayer::onTextFieldInsertText(MarkupTextField* field, std::string_view text) {
    ensure(field->isAttachedWithIME());
    field->setString(field->getString() + replaceAll(text, "\n", ""));
    return true;
}

bool RegisterUiLayer::onTextFieldDeleteBackward(MarkupTextField* field, std::string_view lastCharacter) {
    const std::string& text = field->getString();
    field->setString(text.substr(0, text.size() - lastCharacter.size()));
    return true;
}

void RegisterUiLayer::registerPressed() {
    const std::string password = form_.text(AccountForm::kPassword);
    if (password != form_.text(AccountForm::kPasswordAgain))
        return showTipText(kTextPasswordsDiffer);
    Login::getInstance()->sendRegisterHttp_user(form_.text(AccountForm::kAccount), password, eUser::Register);
}

void RegisterUiLayer::backPressed() {
    Login::getInstance()->onBackBtnPressed();
}

bool RegisterUi::init() {
    const auto page = readUiFromCCBI(kLayout, {{"RegisterUiLayer", UiLayerLoader<UiLayer>::loader()}});
    if (!page)
        return false;
    addChild(page, 0, kTagPage);
    setUpPage(*page, form_, kFontLarge);
    enableTouch(kTouchRegisterPage, engine::TouchMode::Sharing);
    return true;
}
