// The controller of the login state: account, server list and the hand-over to the game server.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

class Login : public engine::Object {
public:
    static Login* getInstance();

    void open(bool autoPlatformLogin);
    void close();
    void update(float seconds);
    Scene* getScene() const;

    void hideTip();

    // What the Java side reports, on the GL thread (see JavaNatives).
    void loginVerifyCallback(bool ok, const std::string& account, const std::string& ticket);
    void returnCreateMamer(bool ok, const std::string& account, const std::string& password);
    void openServerList();
    void gotoLogin();
};
