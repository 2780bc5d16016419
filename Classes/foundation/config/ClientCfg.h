// The player's settings, kept in "playerClient.cfg" in the writable folder.
#pragma once

#include "core/Singleton.h"
#include "foundation/GameTypes.h"
#include "foundation/config/CFGReader2.h"

/// Setters change only memory: flush() after a group of changes. A text that is not a number reads as 0.
class ClientCfg {
public:
    static ClientCfg* getInstance() { return &engine::singleton<ClientCfg>(); }

    /// The section of one role's settings.
    static std::string roleSection(RoleId roleId);

    ClientCfg();
    ~ClientCfg();

    std::string getString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view section, std::string_view key, int fallback = 0) const;
    int64_t getInt64(std::string_view section, std::string_view key, int64_t fallback = 0) const;
    uint32_t getDWORD(std::string_view section, std::string_view key, uint32_t fallback = 0) const;

    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInt(std::string_view section, std::string_view key, int value);
    void setInt64(std::string_view section, std::string_view key, int64_t value);
    void setDWORD(std::string_view section, std::string_view key, uint32_t value);

    /// Writes the file. The shared instance is never destroyed, so the process's teardown calls this once more.
    void flush();

private:
    std::string path_;
    CFGReader2 settings_;
};
