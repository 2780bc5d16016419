// The controller of the login state: the account, the server list and the hand-over to the game server.
#pragma once

#include "app/login/SavedLogin.h"
#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"

class LoginUi;
struct NET_L2C_proof_result;
struct NET_L2C_queue;
struct NET_SIS_enum_role;
struct NET_SIS_join_game;
struct NET_SIS_synchronize_time;

/// What the Java side is asked to do with an account and a password.
enum class eUser { Register = 1, LogIn = 2 };

/// The Java side vouches for the account, whether it was typed here or comes from a channel. The login server of the
/// chosen zone checks that, and names the game server, which lists the roles.
class Login : public engine::Object {
public:
    static Login* getInstance();

    Login();

    /// Builds a new scene, which the caller shows.
    void open(bool autoPlatformLogin);
    void close();
    void update(float /*seconds*/) {}
    /// Null while closed.
    Scene* getScene() const;

    // The account.
    void Verification_Account_number();
    void sendRegisterHttp_user(const std::string& account, const std::string& password, eUser kind);
    void onLoginAcountJni();
    /// Show and leave the registration page.
    void registerBtnPressed();
    void onBackBtnPressed();

    // What the Java side reports, on the GL thread (see JavaNatives). `ok` is not consulted.
    void loginVerifyCallback(bool ok, const std::string& account, const std::string& ticket);
    void returnCreateMamer(bool ok, const std::string& account, const std::string& password);
    void openServerList();
    void gotoLogin();

    // The servers.
    /// Replaces the panel by the server list, and saves the account.
    void loginBtnPressed();
    /// Connects to the selected zone's login server, to prove the account there.
    void onSeverSelect();
    /// Offers to download the server list again.
    void DowServerListError();

    /// Opens role selection with the roles of a list that is not empty. False when the message was dropped.
    bool showRoleList(const NET_SIS_enum_role& msg, MessageReader& tail);

    /// A text that stays until it is hidden or replaced.
    void showTip(const std::string& text, bool background);
    void hideTip();

private:
    enum DelayedStep : int { kPlatformLogin = 0, kShowServerList = 1, kLeaveRegistration = 3 };

    void addPanel();
    void readPanel();
    void fillPanel();
    void later(DelayedStep step, float seconds);
    void NewsBackOffFouc(int step);
    void onDowServerList();
    void showRefusal(int result);

    // The panel's signals that no button emits.
    void onekeyBtnPressed();
    void onBoundingAccountBtnPressed();
    void onEnterWebBtnPressed() {}
    void onAccessBBSBtnPressed() {}
    void onBoundingBtnPressed() {}

    unsigned onProof(const NET_L2C_proof_result& msg, MessageReader& tail);
    unsigned onQueue(const NET_L2C_queue& msg);
    unsigned onJoinGame(const NET_SIS_join_game& msg);
    unsigned onEnumRoleList(const NET_SIS_enum_role& msg, MessageReader& tail);
    unsigned onSynchronizeTime(const NET_SIS_synchronize_time& msg);

    Ref<Scene> scene_;
    Weak<LoginUi> panel_;
    Weak<Node> registrationPage_;
    SavedAccount typed_;
    /// What the Java side has vouched for.
    std::string platformAccount_;
    std::string ticket_;
    MessageHandlers handlers_;
};
