#include "app/login/Login.h"

#include "app/ClientUpdate.h"
#include "platform/FileUtils.h"
#include "scene/Scene.h"

Login* Login::getInstance() {
    return &singleton<Login>();
}

Login::Login() {
    logDebug("_writeablePath = {}", engine::FileUtils::instance().getWritablePath());
}

void Login::open(bool) {
    ClientUpdate::getInstance()->requestState(GameState::Login);
    scene_ = Scene::create();
}

void Login::close() {
    scene_.reset();
}

void Login::gotoLogin() {
    ClientUpdate::getInstance()->gotoSeverListMsg();
}

// TODO(login): the login panel, the proof, joining the game server and the role list.
void Login::update(float) {}
void Login::hideTip() {}
void Login::loginVerifyCallback(bool, const std::string&, const std::string&) {}
void Login::returnCreateMamer(bool, const std::string&, const std::string&) {}
void Login::openServerList() {}

bool Login::showRoleList(const NET_SIS_enum_role&, MessageReader&) {
    return false;
}

Scene* Login::getScene() const {
    return scene_;
}
