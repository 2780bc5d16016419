// The messages about friends and the blacklist, and the change of the local player's card.
#pragma once

#include "foundation/net/Message.h"
#include "items/inspect/RoleSocialInfo.h"

// Friends.

struct [[gnu::packed]] WireFriend {
    RoleId roleId;
    Padding<5> unused;
    uint32_t online;
    int32_t level;
    int32_t classType;
    uint8_t sex;
};
// The id takes 4 bytes, the unused ones 5, so online starts at 9; the three 4-byte fields and the
// byte for sex then end at 22. Rows follow one another without gaps, so one byte too many here
// would shift each row after the first.
static_assert(offsetof(WireFriend, online) == 9 && sizeof(WireFriend) == 22);

struct [[gnu::packed]] NET_SIS_send_friend_list : s_net_cmd {
    int32_t count; ///< So many WireFriends follow.
};
// The header makes up 8 of these 12 bytes, and the first row starts right after the count.
static_assert(sizeof(NET_SIS_send_friend_list) == 12);

struct [[gnu::packed]] NET_SIC_role_make_friend : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_role_make_friend) == 12);

// Besides the result it carries what a row of the friends needs except the name, which the client
// must supply itself. A result of 0 means the role was accepted; the constants are refusals.
struct [[gnu::packed]] NET_SIS_role_make_friend : s_net_cmd {
    static constexpr int kBlacklisted = 3;
    static constexpr int kAlreadyFriend = 4;
    static constexpr int kListFull = 5;

    RoleId roleId;
    uint32_t online;
    int32_t level;
    int32_t classType;
    uint8_t sex;
    int32_t result;
};
static_assert(sizeof(NET_SIS_role_make_friend) == 29);

struct [[gnu::packed]] NET_SIC_role_cancel_friend : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_role_cancel_friend) == 12);

struct [[gnu::packed]] NET_SIS_role_cancel_friend : s_net_cmd {
    RoleId roleId;
    // Moves the result to offset 13; the answer about the blacklist below has no such byte and
    // keeps its result at 12.
    Padding<1> unused;
    int32_t result;
};
static_assert(sizeof(NET_SIS_role_cancel_friend) == 17);

struct [[gnu::packed]] NET_SIC_update_friend_state : s_net_cmd {};

// Shorter than WireFriend, with no gap after the id and neither class nor sex, so the two rows
// cannot be read in place of each other.
struct [[gnu::packed]] WireFriendState {
    RoleId roleId;
    uint32_t online;
    int32_t level;
};
static_assert(sizeof(WireFriendState) == 12);

struct [[gnu::packed]] NET_SIS_update_friend_state : s_net_cmd {
    int32_t count; ///< So many WireFriendStates follow.
};
static_assert(sizeof(NET_SIS_update_friend_state) == 12);

struct [[gnu::packed]] NET_SIS_login_to_friend : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_login_to_friend) == 12);

struct [[gnu::packed]] NET_SIS_logout_to_friend : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_logout_to_friend) == 12);

// The blacklist.

struct [[gnu::packed]] WireBlacklisted {
    RoleId roleId;
    int32_t level;
    int32_t classType;
    uint8_t sex;
};
static_assert(sizeof(WireBlacklisted) == 13);

struct [[gnu::packed]] NET_SIS_send_black_list : s_net_cmd {
    int32_t count; ///< So many WireBlacklisted follow.
};
static_assert(sizeof(NET_SIS_send_black_list) == 12);

struct [[gnu::packed]] NET_SIC_move_to_black_list : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_move_to_black_list) == 12);

struct [[gnu::packed]] NET_SIS_move_to_black_list : s_net_cmd {
    static constexpr int kListFull = 21;
    static constexpr int kAlreadyListed = 22;

    RoleId roleId;
    // Puts extra at 13, after 8 bytes of header, 4 of id and this one.
    Padding<1> unused;
    uint32_t extra;
    int32_t level;
    int32_t classType;
    uint8_t sex;
    int32_t result;
};
static_assert(offsetof(NET_SIS_move_to_black_list, extra) == 13 && sizeof(NET_SIS_move_to_black_list) == 30);

struct [[gnu::packed]] NET_SIC_delete_black_list : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_delete_black_list) == 12);

struct [[gnu::packed]] NET_SIS_delete_black_list : s_net_cmd {
    RoleId roleId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_delete_black_list) == 16);

// The card.

struct [[gnu::packed]] NET_SIC_set_role_card : s_net_cmd {
    RoleId roleId;
    uint8_t constellation;
    Utf16Field<kCardAddressUnits> address;
    uint8_t signatureBytes; ///< Always the whole field.
    Utf16Field<kCardSignatureUnits> signature;
};
// After the header, the id and the constellation the address starts at 13 and fills 14 bytes,
// which is 7 units; the signature runs from 28 to 90, 62 bytes or 31 units.
static_assert(offsetof(NET_SIC_set_role_card, signatureBytes) == 27 && sizeof(NET_SIC_set_role_card) == 90);

struct [[gnu::packed]] NET_SIS_set_role_card : s_net_cmd {
    int32_t result;
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_set_role_card) == 16);
