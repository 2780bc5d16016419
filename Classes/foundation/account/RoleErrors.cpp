/*
 * Looks up refusal texts by id and turns the name filter's verdict into one of them.
 */
#include "foundation/account/RoleErrors.h"

#include "foundation/db/Query.h"
#include "foundation/text/FilterMgr.h"
#include "foundation/text/Utf.h"

std::string roleErrorText(int id) {
    std::string text;
    for (const Row& row : Query("SELECT msg FROM RoleError WHERE id = ?1", id))
        text = row.text("msg");
    return text;
}

std::optional<std::string> roleNameProblem(const std::string& name) {
    const FilterMgr* filter = FilterMgr::getInstance();
    const int verdict = filter->IsNameLegal(toUtf16(name).c_str(), kLongestRoleName, kShortestRoleName);
    if (verdict == FilterMgr::kAccepted)
        return std::nullopt;
    // These two verdicts serve as row ids themselves; any other refusal gets the text of row 16.
    const bool hasOwnText = verdict == FilterMgr::kEmpty || verdict == FilterMgr::kTooLong;
    return roleErrorText(hasOwnText ? verdict : kRoleErrorBadName);
}
