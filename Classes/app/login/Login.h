// The controller of the login state: account, server list and the hand-over to the game server.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

class MessageReader;
struct NET_SIS_enum_role;

class Login : public engine::Object {
public:
    static Login* getInstance();

    Login();

    void open(bool autoPlatformLogin);
    void close();
    void update(float seconds);
    Scene* getScene() const;

    /// Opens role selection with the roles of a list that is not empty. False when the message was dropped.
    bool showRoleList(const NET_SIS_enum_role& msg, MessageReader& tail);

    void hideTip();

    // What the Java side reports, on the GL thread (see JavaNatives).
    void loginVerifyCallback(bool ok, const std::string& account, const std::string& ticket);
    void returnCreateMamer(bool ok, const std::string& account, const std::string& password);
    void openServerList();
    void gotoLogin();

private:
    Ref<Scene> scene_;
};
