/*
 * Puts typed getters and setters over a text-only settings store that is loaded once at
 * construction. Numbers pass through decimal text in both directions, and flush() rewrites the
 * whole file from memory.
 */
#include "foundation/config/ClientCfg.h"

#include "core/Log.h"
#include "foundation/text/TextUtil.h"
#include "platform/FileUtils.h"

std::string ClientCfg::roleSection(RoleId roleId) {
    return "set_" + std::to_string(roleId);
}

// The order of the members matters: path_ is declared first, so it is ready when settings_ loads
// from it.
ClientCfg::ClientCfg()
    : path_(engine::FileUtils::instance().getWritablePath() + "playerClient.cfg"), settings_(path_.c_str()) {}

ClientCfg::~ClientCfg() {
    flush();
}

std::string ClientCfg::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
    return settings_.get_profile_string(section, key, fallback);
}

int ClientCfg::getInt(std::string_view section, std::string_view key, int fallback) const {
    // The fallback travels as text too, so a stored number and a default go through the same
    // conversion.
    return toInt(getString(section, key, std::to_string(fallback)));
}

int64_t ClientCfg::getInt64(std::string_view section, std::string_view key, int64_t fallback) const {
    return toInt64(getString(section, key, std::to_string(fallback)));
}

uint32_t ClientCfg::getDWORD(std::string_view section, std::string_view key, uint32_t fallback) const {
    // Read through 64 bits because the upper half of the range does not fit an int: "4294967295"
    // comes back whole.
    return static_cast<uint32_t>(getInt64(section, key, fallback));
}

void ClientCfg::setString(std::string_view section, std::string_view key, std::string_view value) {
    engine::ensure(settings_.set_profile_string(section, key, value));
}

void ClientCfg::setInt(std::string_view section, std::string_view key, int value) {
    setInt64(section, key, value);
}

void ClientCfg::setInt64(std::string_view section, std::string_view key, int64_t value) {
    setString(section, key, std::to_string(value));
}

void ClientCfg::setDWORD(std::string_view section, std::string_view key, uint32_t value) {
    setInt64(section, key, value);
}

void ClientCfg::flush() {
    settings_.write(path_.c_str());
}
