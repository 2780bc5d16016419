// A role's card: the part of its profile that its player can edit.
#pragma once

#include "foundation/net/WireTypes.h"

struct [[gnu::packed]] tagRoleSocialInfo {
    uint8_t constellation = 1;
    Utf16Field<7> address{};
    Utf16Field<31> signature{};
};
static_assert(sizeof(tagRoleSocialInfo) == 77);
