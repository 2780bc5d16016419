/*
 * Serves both maps of names through the same two helpers, where try_emplace leaves an existing
 * entry untouched and a failed lookup writes nothing to the caller's string.
 */
#include "world/roles/names/PlayerNameMgr.h"

#include "foundation/EngineNames.h"

PlayerNameMgr* PlayerNameMgr::getInstance() {
    return &singleton<PlayerNameMgr>();
}

void PlayerNameMgr::add(Names& names, uint32_t id, const std::string& name) {
    if (id != kNoId)
        names.try_emplace(id, name);
}

bool PlayerNameMgr::find(const Names& names, uint32_t id, std::string& name) {
    const auto entry = names.find(id);
    if (entry == names.end())
        return false;
    name = entry->second;
    return true;
}
