// A role's card: the part of its profile that its player can edit.
#pragma once

#include "foundation/net/WireTypes.h"

/// The twelve signs come first, and one more value may be chosen after them.
enum EnumVCardConstellation : uint8_t { kFirstConstellation = 1, kLastConstellation = 13 };

struct [[gnu::packed]] tagRoleSocialInfo {
    uint8_t constellation = kFirstConstellation;
    Utf16Field<7> address{};
    Utf16Field<31> signature{};
};
static_assert(sizeof(tagRoleSocialInfo) == 77);
