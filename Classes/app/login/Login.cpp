// The login controller's scene, and its dealings with the Java side.
#include "app/login/Login.h"

#include "app/Backdrop.h"
#include "app/ClientUpdate.h"
#include "app/JavaBridge.h"
#include "app/NewsBackOff.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/LoginMessages.h"
#include "app/login/LoginTexts.h"
#include "app/login/LoginUi.h"
#include "app/login/MovingBackGround.h"
#include "app/login/RegisterUi.h"
#include "app/login/ServerListUi.h"
#include "app/roles/RoleListMessages.h"
#include "platform/FileUtils.h"
#include "ui/WindowKit.h"
#include "ui/tips/ToolTip.h"

using namespace login_texts;

namespace {

constexpr float kPlatformLoginDelay = 1.5F;
constexpr float kServerListDelay = 0.5F;
constexpr float kLeaveRegistrationDelay = 0.1F;
constexpr int kNoTimeLimit = -1;

constexpr int kTextRegistered = 50002;

} // namespace

Login* Login::getInstance() {
    return &singleton<Login>();
}

Login::Login() {
    logDebug("_writeablePath = {}", engine::FileUtils::instance().getWritablePath());
}

Scene* Login::getScene() const {
    return scene_;
}

void Login::open(bool autoPlatformLogin) {
    if (scene_)
        close();
    ClientUpdate::getInstance()->requestState(GameState::Login);
    scene_ = Scene::create();
    typed_ = SavedAccount::read();
    addPanel();
    MovingBackGround().addVersionTo(scene_);
    handlers_.add(this, &Login::onProof, &Login::onJoinGame, &Login::onEnumRoleList, &Login::onSynchronizeTime,
                  &Login::onQueue);
    if (autoPlatformLogin)
        later(kPlatformLogin, kPlatformLoginDelay);
}

void Login::close() {
    ServerListUi::getInstance()->close();
    CrossSceneUI::getInstance()->close();
    onBackBtnPressed();
    panel_.reset();
    scene_.reset();
    handlers_.clear();
}

void Login::addPanel() {
    const auto panel = LoginUi::create();
    if (!panel)
        return;
    scene_->addChild(panel, 0, kUiLogin);
    panel_ = panel;
    fillPanel();
    panel->registerSignal.connect(this, &Login::registerBtnPressed);
    panel->onekeyPlaySignal.connect(this, &Login::onekeyBtnPressed);
    panel->enterWebSignal.connect(this, &Login::onEnterWebBtnPressed);
    panel->accessBBSSignal.connect(this, &Login::onAccessBBSBtnPressed);
    panel->boundingSignal.connect(this, &Login::onBoundingAccountBtnPressed);
}

void Login::readPanel() {
    if (panel_)
        typed_ = {panel_->getUserName(), panel_->getPassword()};
}

void Login::fillPanel() {
    if (panel_) {
        panel_->setUserName(typed_.name);
        panel_->setPassword(typed_.password);
    }
}

void Login::onekeyBtnPressed() {
    if (panel_)
        panel_->onekeyPlayChosen = true;
}

void Login::onBoundingAccountBtnPressed() {
    if (panel_)
        panel_->setPositionX(panel_->position().x + engine::screenSize().width);
}

void Login::Verification_Account_number() {
    if (panel_ && !panel_->getUserName().empty() && !panel_->getPassword().empty())
        sendRegisterHttp_user(panel_->getUserName(), panel_->getPassword(), eUser::LogIn);
}

void Login::sendRegisterHttp_user(const std::string& account, const std::string& password, eUser kind) {
    loginAcountJniRilku(fmt::format("{}_{}_{}", static_cast<int>(kind), account, password));
}

void Login::onLoginAcountJni() {
    loginAcountJni();
}

void Login::registerBtnPressed() {
    if (!scene_ || registrationPage_)
        return;
    const auto page = RegisterUiLayer::openui();
    if (!page)
        return;
    scene_->addChild(page);
    registrationPage_ = page;
    if (panel_)
        panel_->setPosition(offScreenPosition());
}

void Login::onBackBtnPressed() {
    if (registrationPage_)
        registrationPage_->removeFromParent();
    registrationPage_.reset();
    if (panel_)
        panel_->setPosition({0, 0});
}

void Login::loginVerifyCallback(bool, const std::string& account, const std::string& ticket) {
    platformAccount_ = account;
    ticket_ = ticket;
    readPanel();
}

void Login::returnCreateMamer(bool, const std::string& account, const std::string& password) {
    typed_ = {account, password};
    fillPanel();
    later(kLeaveRegistration, kLeaveRegistrationDelay);
    showTipText(kTextRegistered);
}

void Login::openServerList() {
    later(kShowServerList, kServerListDelay);
}

void Login::gotoLogin() {
    ClientUpdate::getInstance()->gotoSeverListMsg();
}

void Login::later(DelayedStep step, float seconds) {
    NewsBackOff::getInstance()->newsFonc(step, this, &Login::NewsBackOffFouc, seconds);
}

void Login::NewsBackOffFouc(int step) {
    if (step == kPlatformLogin)
        onLoginAcountJni();
    else if (step == kShowServerList)
        loginBtnPressed();
    else if (step == kLeaveRegistration)
        onBackBtnPressed();
}

void Login::loginBtnPressed() {
    // A late answer of the Java side must not put the list over another state's scene.
    const bool loggingIn = ClientUpdate::getInstance()->requestedState() == GameState::Login;
    if (loggingIn && ServerListUi::getInstance()->open() && panel_) {
        readPanel();
        onBackBtnPressed();
        panel_->removeFromParent();
        panel_.reset();
    }
    typed_.write();
}

void Login::DowServerListError() {
    showConfirmBox(kServerListFailed).onOk(this, &Login::onDowServerList);
}

void Login::onDowServerList() {
    downloadServerList();
}

void Login::showTip(const std::string& text, bool background) {
    ToolTip::getInstance()->show(text, kNoTimeLimit, background);
    ToolTip::getInstance()->setPosition(engine::screenSize().center());
}

void Login::hideTip() {
    ToolTip::getInstance()->hide();
}
