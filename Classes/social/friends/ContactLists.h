// What the social manager does alike to each of its lists.
#pragma once

#include "foundation/base/Lists.h"
#include "social/friends/FriendRecords.h"
#include "world/roles/names/NameMgr2.h"

/// The first row of a role, or null. The rows are packed, so their ids are compared by value.
template <class List>
auto* findContact(List& list, RoleId id) {
    return findIf(list, [id](const auto& contact) { return contact.roleId == id; });
}

template <class List>
void eraseContact(List& list, RoleId id) {
    eraseElement(list, findContact(list, id));
}

/// Empty for a name that has yet to be fetched.
inline std::string cachedName(RoleId id) {
    std::string name;
    NameMgr2::getInstance()->queryName(id, name);
    return name;
}

/// A row of the friends from either record that describes one: the list's entry or the answer to befriending.
template <class Record>
tagFriendInfo_ toFriendRow(const Record& record, const std::string& name) {
    return {.roleId = record.roleId,
            .online = record.online,
            .level = record.level,
            .classType = record.classType,
            .sex = record.sex,
            .name = toContactName(name)};
}
