// The calls into the application's Java side. Where Java lacks the method, an int result is -1 and a bool false.
#pragma once

#include <string>

/// The platform type of a build whose players log in through the game's own account panel, not a channel's SDK.
inline constexpr int kPlatformOwnAccounts = 0;

int getPlatformType();

/// Starts the channel's login. The answer comes through JavaNatives::loginCallback.
void loginAcountJni();
/// Logs in or registers with the game's own accounts; the request is "kind_account_password".
void loginAcountJniRilku(const std::string& request);
void checkLoginInfo();
bool hasSwitchAccount();
void switchAccount();
/// Reports the chosen role to the channel, as JSON.
void JselectRole(const std::string& event, const std::string& role);

void payJni(int amount);
void payJni2(const std::string& amount, const std::string& order);
bool chooseChargeBySdk();

void checkForUpdate();
void updateVersion(const std::string& version);
int downloadServerList();
int serverListStatus();

int backKeyPressed();
int continueKeyPressed();

bool hasBBS();
void openBBS();
void showSdkContn();
void copyString(const std::string& text);
