// A role's card: the part of its profile that its player can edit.
#pragma once

#include "foundation/net/WireTypes.h"

/// The twelve signs come first, and one more value may be chosen after them.
enum EnumVCardConstellation : uint8_t { kFirstConstellation = 1, kLastConstellation = 13 };

/// The widths of the card's texts in UTF-16 units, alike in the card and in the messages that carry it.
inline constexpr size_t kCardAddressUnits = 7;
inline constexpr size_t kCardSignatureUnits = 31;

struct [[gnu::packed]] tagRoleSocialInfo {
    uint8_t constellation = kFirstConstellation;
    Utf16Field<kCardAddressUnits> address{};
    Utf16Field<kCardSignatureUnits> signature{};
};
static_assert(sizeof(tagRoleSocialInfo) == 77);
