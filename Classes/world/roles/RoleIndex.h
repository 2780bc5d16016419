// The registered roles by id, for the lookup that every report of a role makes.
#pragma once

#include "world/roles/RoleTypes.h"

#include <algorithm>
#include <utility>
#include <vector>

class Role;

/// One sorted block, which the lookups of a crowd find in the cache, where the nodes of a map or a hash table lie
/// apart. Roles come and go far less often than they are looked up.
class RoleIndex {
public:
    /// Null for an id that is not there.
    Role* find(RoleId id) const {
        const auto entry = lowerBound(id);
        return entry != entries_.end() && entry->first == id ? entry->second : nullptr;
    }

    void set(RoleId id, Role* role) {
        const auto entry = lowerBound(id);
        if (entry != entries_.end() && entry->first == id)
            entries_[entry - entries_.begin()].second = role;
        else
            entries_.insert(entry, {id, role});
    }

    void erase(RoleId id) {
        if (const auto entry = lowerBound(id); entry != entries_.end() && entry->first == id)
            entries_.erase(entry);
    }

private:
    using Entry = std::pair<RoleId, Role*>;

    std::vector<Entry>::const_iterator lowerBound(RoleId id) const {
        return std::ranges::lower_bound(entries_, id, {}, &Entry::first);
    }

    std::vector<Entry> entries_;
};
