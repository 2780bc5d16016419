// What the social manager does alike to each of its lists.
#pragma once

#include "social/friends/FriendRecords.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

/// The first row of a role, or null.
template <class List>
auto* findContact(List& list, RoleId id) {
    const auto row = std::ranges::find_if(list, [id](const auto& contact) { return contact.roleId == id; });
    return row == list.end() ? nullptr : &*row;
}

template <class List>
void eraseContact(List& list, RoleId id) {
    if (const auto* row = findContact(list, id))
        list.erase(list.begin() + (row - list.data()));
}

/// Empty for a name that has yet to be fetched.
inline std::string cachedName(RoleId id) {
    std::string name;
    NameMgr2::getInstance()->queryName(id, name);
    return name;
}
