// The rows of the social manager's lists.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/WireTypes.h"

inline constexpr size_t kContactNameUnits = 32;

/// Empty until the name is known. It may fill the field.
using ContactName = Utf16Field<kContactNameUnits>;

inline ContactName toContactName(std::string_view name) {
    return {name, kContactNameUnits};
}

struct [[gnu::packed]] tagFriendInfo_ {
    RoleId roleId;
    Padding<5> reserved;
    uint32_t online;
    int32_t level;
    int32_t classType;
    uint8_t sex;
    ContactName name;
};
static_assert(sizeof(tagFriendInfo_) == 86);

struct [[gnu::packed]] tagBlackInfo_ {
    RoleId roleId;
    uint32_t extra; ///< Kept from the server's answer, and never shown.
    int32_t level;
    int32_t classType;
    uint8_t sex;
    ContactName name;
};

/// A row of any of the lists.
struct [[gnu::packed]] tagFriendGeneralInfo {
    ContactName name;
    RoleId roleId;
    int32_t level;
    int32_t classType;
    int32_t sex;
};

enum class EFriendTypeList { Friends = 1, Blacklist = 2, Nearby = 3, Recent = 5 };
