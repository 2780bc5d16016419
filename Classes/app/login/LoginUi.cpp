#include "app/login/LoginUi.h"

#include "app/Backdrop.h"
#include "app/JavaBridge.h"
#include "app/login/Login.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"

namespace {

constexpr int kTagPage = 0;
constexpr int kZChannelPicture = 100;

// The children of the page.
constexpr int kTagAccountPlace = 1;
constexpr int kTagPasswordPlace = 2;
constexpr int kTagLoginButton = 3;
constexpr int kTagExtra = 4;
constexpr int kTagBackdrop = 100;
constexpr int kTagRegisterLabel = 101;
constexpr int kTagAccountField = 0;
constexpr int kTagPasswordField = 1;

} // namespace

Selectors LoginUiLoaderLayer::selectors() {
    return {{"loginPressed", &LoginUiLoaderLayer::loginPressed},
            {"registerPressed", &LoginUiLoaderLayer::registerPressed}};
}

void LoginUiLoaderLayer::onNodeLoaded() {
    centerOnScreen();
    stretchOverScreen(child(kTagBackdrop));
    if (auto* label = child<TouchLabel>(kTagRegisterLabel))
        label->touchSignal.connect(this, &LoginUiLoaderLayer::touch_registerPressed);
}

void LoginUiLoaderLayer::loginPressed() {
    playSound(kSoundEnter2);
    if (getPlatformType() == kPlatformOwnAccounts)
        Login::getInstance()->Verification_Account_number();
}

void LoginUiLoaderLayer::registerPressed() {
    Login::getInstance()->registerBtnPressed();
}

bool LoginUi::init() {
    const auto page = loadLayout<LoginUiLoaderLayer>("loginUi");
    if (!page)
        return false;
    addChild(page, 0, kTagPage);
    ownAccounts_ = getPlatformType() == kPlatformOwnAccounts;
    if (!ownAccounts_)
        showChannelPicture(page);
    setNodeVisible(page->child(kTagExtra), false);
    addFields(page);
    swallowTouches(kTouchBehindWindow);
    return true;
}

void LoginUi::showChannelPicture(Node* page) {
    page->setPosition(offScreenPosition());
    if (const auto picture = Sprite::createFromFile(uiResourcePath("loginui_back.jpg"))) {
        picture->setPosition(contentSize().center());
        stretchOverScreen(picture);
        addChild(picture, kZChannelPicture);
    }
}

void LoginUi::addFields(Node* page) {
    for (MarkupTextField* field :
         {form_.addField(childOf(page, kTagAccountPlace), kFontSmall, kHintAccount, kTagAccountField),
          form_.addField(childOf(page, kTagPasswordPlace), kFontSmall, kHintPassword, kTagPasswordField)}) {
        if (field)
            field->setDelegate(this);
    }
    form_.guardButton(*this, childOf<Button>(page, kTagLoginButton));
}

void LoginUi::update(float) {
    unscheduleUpdate();
    Login::getInstance()->openServerList();
}

bool LoginUi::ccTouchBegan(const Touch& touch) {
    return ownAccounts_ && form_.onTouch(touch);
}

/// Some keyboards put backspaces into the text that they commit.
bool LoginUi::onTextFieldInsertText(MarkupTextField* field, std::string_view text) {
    if (text.find('\b') == std::string_view::npos)
        return false;
    field->setString(field->getString() + replaceAll(text, "\b", ""));
    return true;
}
