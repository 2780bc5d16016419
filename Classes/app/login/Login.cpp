#include "app/login/Login.h"

Login* Login::getInstance() {
    return &singleton<Login>();
}

// TODO(login): the login panel, the proof, joining the game server and the role list.
void Login::open(bool) {}
void Login::close() {}
void Login::update(float) {}
void Login::hideTip() {}
void Login::loginVerifyCallback(bool, const std::string&, const std::string&) {}
void Login::returnCreateMamer(bool, const std::string&, const std::string&) {}
void Login::openServerList() {}
void Login::gotoLogin() {}

bool Login::showRoleList(const NET_SIS_enum_role&, MessageReader&) {
    return false;
}

Scene* Login::getScene() const {
    return nullptr;
}
