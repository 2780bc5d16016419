/*
 * Reads interface texts from the database on first use and keeps them in a map, next to the
 * announcement.
 */
#include "foundation/text/StringMgr.h"

#include "core/Log.h"
#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"

const std::string& StringMgr::getString(int id) {
    // The entry is made before the query, so a missing text or failed query also leaves "" and is
    // not asked for again.
    const auto [entry, isNew] = texts_.try_emplace(id);
    if (!isNew)
        return entry->second;

    Query query("SELECT * FROM String WHERE ID = ?1", id);
    bool found = false;
    for (const Row& row : query) {
        entry->second = row.text("str");
        found = true;
    }
    if (!found && !query.failed())
        engine::logError("missing text {} in table String", id);
    return entry->second;
}

void StringMgr::setTip(std::string_view text) {
    tip_ = replaceAll(text, "/", "\n");
}
