/*
 * Wraps the Java methods that the game calls in plain functions. tell() sends without a result,
 * askInt() and askBool() return one, and all go through call(), which first refreshes the answers
 * that JavaNatives holds. Because that refresh belongs to the GL thread, these functions must be
 * called there too.
 */
#include "app/JavaBridge.h"

#include "app/JavaNatives.h"
#include "platform/Platform.h"

namespace {

constexpr auto kBridgeClass = "tolm/vux/qivo/QivoJni";
constexpr auto kUpdateClass = "tolm/vux/qivo/CheckUpdate";

constexpr auto kNothing = "()V";
constexpr auto kGivesInt = "()I";
constexpr auto kTakesInt = "(I)V";
constexpr auto kTakesText = "(Ljava/lang/String;)V";
constexpr auto kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

constexpr int kMethodMissing = -1;

std::optional<int> call(const engine::JavaCall& javaCall) {
    // Java may ask for the chosen server as part of this very call, from a thread of its own.
    JavaNatives::getInstance()->publishAnswers();
    return engine::Platform::current().callJava(javaCall);
}

// Drops the result, so a method that Java lacks goes unnoticed by the caller.
void tell(const char* method, const char* signature = kNothing, std::vector<engine::JavaArgument> arguments = {}) {
    call({kBridgeClass, method, signature, std::move(arguments)});
}

int askInt(const char* method) {
    return call({kBridgeClass, method, kGivesInt}).value_or(kMethodMissing);
}

// Java gives an int here, not a boolean; any value but 0 is true, so even -1 would be.
bool askBool(const char* method) {
    return call({kBridgeClass, method, kGivesInt}).value_or(0) != 0;
}

} // namespace

int getPlatformType() {
    return askInt("getPlatformType");
}

void loginAcountJni() {
    tell("loginAcount");
}

void loginAcountJniRilku(const std::string& request) {
    tell("loginAcountJniRilku", kTakesText, {request});
}

void checkLoginInfo() {
    tell("checkLoginInfo");
}

bool hasSwitchAccount() {
    return askBool("hasSwitchAccount");
}

void switchAccount() {
    tell("switchAccount");
}

void JselectRole(const std::string& event, const std::string& role) {
    tell("selectRole", kTakesTwoTexts, {event, role});
}

void payJni(int amount) {
    tell("pay", kTakesInt, {amount});
}

void payJni2(const std::string& amount, const std::string& order) {
    tell("pay2", kTakesTwoTexts, {amount, order});
}

bool chooseChargeBySdk() {
    return askBool("chooseChargeBySdk");
}

void checkForUpdate() {
    // Addresses another class than the rest, so it can't go through tell().
    call({kUpdateClass, "checkFroUpdate", kNothing});
}

void updateVersion(const std::string& version) {
    tell("updateVersion", kTakesText, {version});
}

int downloadServerList() {
    return askInt("downloadServerList");
}

int serverListStatus() {
    return askInt("serverListStatus");
}

int backKeyPressed() {
    return askInt("backKeyPressed");
}

int continueKeyPressed() {
    return askInt("continueKeyPressed");
}

bool hasBBS() {
    return askBool("hasBBS");
}

void openBBS() {
    tell("openBBS");
}

void showSdkContn() {
    tell("showSdkContn");
}

void copyString(const std::string& text) {
    tell("copyText", kTakesText, {text});
}
