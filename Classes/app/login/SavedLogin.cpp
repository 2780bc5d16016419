/*
 * Keeps the last account and the last server as four entries in one section of the client
 * settings. Reading strips carriage returns from the end of each value. Both writers flush at
 * once, while forget leaves that to a later flush.
 */
#include "app/login/SavedLogin.h"

#include "app/login/PasswordSeal.h"
#include "foundation/config/ClientCfg.h"
#include "platform/Platform.h"

namespace {

constexpr auto kSection = "general";
constexpr auto kKeyAccount = "user";
constexpr auto kKeyPassword = "pwd";
constexpr auto kKeyZone = "area";
constexpr auto kKeyServer = "server";

std::string readSetting(std::string_view key) {
    return trimStr(ClientCfg::getInstance()->getString(kSection, key));
}

void setSetting(std::string_view key, std::string_view value) {
    ClientCfg::getInstance()->setString(kSection, key, value);
}

engine::Bytes installationSecret() {
    return engine::Platform::current().installationSecret();
}

} // namespace

SavedAccount SavedAccount::read() {
    return {readSetting(kKeyAccount), unsealPassword(readSetting(kKeyPassword), installationSecret())};
}

void SavedAccount::write() const {
    setSetting(kKeyAccount, name);
    // Sealed with the same secret that read passes to unsealPassword; the two calls must stay in
    // step.
    setSetting(kKeyPassword, sealPassword(password, installationSecret()));
    ClientCfg::getInstance()->flush();
}

SavedServer SavedServer::read() {
    return {readSetting(kKeyZone), readSetting(kKeyServer)};
}

void SavedServer::write() const {
    setSetting(kKeyZone, zoneName);
    setSetting(kKeyServer, serverName);
    ClientCfg::getInstance()->flush();
}

void SavedServer::forget() {
    setSetting(kKeyZone, {});
    setSetting(kKeyServer, {});
}

std::string trimStr(const std::string& text) {
    // For "abc\r\r" the last other character is at 2, so substr(0, 3) gives "abc".
    const size_t last = text.find_last_not_of('\r');
    return last == std::string::npos ? text : text.substr(0, last + 1);
}
