// The messages about masters and prentices.
#pragma once

#include "foundation/net/Message.h"

/// One related role as the server describes it. The client keeps the values without reading them.
struct [[gnu::packed]] WireMPMember {
    // Packed fields follow each other without gaps: 4 + 1 + 1 + 4 + 1 bytes put relation at offset
    // 11, and its own 4 bytes make 15. Entries of a list lie back to back, so a wrong size here
    // would shift every entry after the first.
    RoleId roleId;
    uint8_t valueA;
    uint8_t valueB;
    uint32_t valueC;
    uint8_t valueD;
    uint32_t relation;
};
static_assert(offsetof(WireMPMember, relation) == 11 && sizeof(WireMPMember) == 15);

// Applying and inviting.

struct [[gnu::packed]] NET_SIC_make_master : s_net_cmd {
    RoleId masterId;
};
static_assert(sizeof(NET_SIC_make_master) == 12);

struct [[gnu::packed]] NET_SIC_make_prentice : s_net_cmd {
    RoleId prenticeId;
};
static_assert(sizeof(NET_SIC_make_prentice) == 12);

struct [[gnu::packed]] NET_SIS_make_master : s_net_cmd {
    // These four bytes keep result at offset 12, after the 8-byte header. Dropping the padding
    // would make result read them instead.
    Padding<4> unused;
    int32_t result;
};
static_assert(offsetof(NET_SIS_make_master, result) == 12 && sizeof(NET_SIS_make_master) == 16);

struct [[gnu::packed]] NET_SIS_make_prentice : s_net_cmd {
    Padding<4> unused;
    int32_t result;
};
static_assert(offsetof(NET_SIS_make_prentice, result) == 12 && sizeof(NET_SIS_make_prentice) == 16);

struct [[gnu::packed]] NET_SIS_make_master_extend : s_net_cmd {
    RoleId applicantId;
};
static_assert(sizeof(NET_SIS_make_master_extend) == 12);

struct [[gnu::packed]] NET_SIS_make_prentice_extend : s_net_cmd {
    RoleId inviterId;
};
static_assert(sizeof(NET_SIS_make_prentice_extend) == 12);

/// 1 agrees and 0 refuses.
struct [[gnu::packed]] NET_SIC_make_master_extend : s_net_cmd {
    // The answer carries the applicant's id again next to the choice, so it stands on its own
    // without reference to an earlier message.
    RoleId applicantId;
    uint8_t agree;
};
static_assert(sizeof(NET_SIC_make_master_extend) == 13);

struct [[gnu::packed]] NET_SIC_make_prentice_extend : s_net_cmd {
    RoleId inviterId;
    uint8_t agree;
};
static_assert(sizeof(NET_SIC_make_prentice_extend) == 13);

struct [[gnu::packed]] NET_SIS_make_master_result_to_master : s_net_cmd {
    RoleId prenticeId;
};
static_assert(sizeof(NET_SIS_make_master_result_to_master) == 12);

struct [[gnu::packed]] NET_SIS_make_prentice_result_to_prentice : s_net_cmd {
    RoleId masterId;
};
static_assert(sizeof(NET_SIS_make_prentice_result_to_prentice) == 12);

// The lists.

struct [[gnu::packed]] NET_SIS_new_prentice : s_net_cmd {
    WireMPMember member;
};
static_assert(sizeof(NET_SIS_new_prentice) == 23);

struct [[gnu::packed]] NET_SIS_master_and_prentices : s_net_cmd {
    // One byte limits a message to 255 entries. With 3 members the whole message is 9 + 3 * 15 =
    // 54 bytes, the first entry starting right at offset 9.
    uint8_t count; ///< So many WireMPMembers follow.
};
static_assert(sizeof(NET_SIS_master_and_prentices) == 9);

struct [[gnu::packed]] NET_SIS_master_moral_and_gradates : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_master_moral_and_gradates) == 12);

// Teaching, graduating and parting.

struct [[gnu::packed]] NET_SIC_Master_teach_Prentice : s_net_cmd {
    RoleId prenticeId;
};
static_assert(sizeof(NET_SIC_Master_teach_Prentice) == 12);

struct [[gnu::packed]] NET_SIS_Master_teach_Prentice : s_net_cmd {
    // Values for result below. Static constants take no room in the struct, so the size stays 8 +
    // 3 * 4 = 20.
    static constexpr int kPrenticeTooStrong = 40;
    static constexpr int kTaughtToday = 41;

    RoleId roleId;
    uint32_t amount;
    int32_t result;
};
static_assert(sizeof(NET_SIS_Master_teach_Prentice) == 20);

struct [[gnu::packed]] NET_SIC_say_goodbye_to_master : s_net_cmd {
    uint8_t farewell; ///< Always 1.
};
static_assert(sizeof(NET_SIC_say_goodbye_to_master) == 9);

struct [[gnu::packed]] NET_SIS_prentice_graduate : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_prentice_graduate) == 12);

struct [[gnu::packed]] NET_SIC_master_prentice_break : s_net_cmd {
    // Has to stay although it holds nothing useful: it keeps prenticeId at offset 12.
    uint32_t unused;   ///< Always kNoId.
    RoleId prenticeId; ///< kNoId when a prentice leaves the master.
};
static_assert(sizeof(NET_SIC_master_prentice_break) == 16);

struct [[gnu::packed]] NET_SIS_master_prentice_break : s_net_cmd {
    // One byte ahead of roleId puts the id at the odd offset 9. Only the packed layout allows
    // this, so copy the id out rather than taking a pointer to it.
    uint8_t flag;
    RoleId roleId;
};
static_assert(offsetof(NET_SIS_master_prentice_break, roleId) == 9 && sizeof(NET_SIS_master_prentice_break) == 13);

// Coming and going.

struct [[gnu::packed]] NET_SIS_Master_Login : s_net_cmd {};
// Like the login above, this is a bare header that names no role, whereas the prentice pair below
// says which prentice it is about.
struct [[gnu::packed]] NET_SIS_Master_Logout : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_Prentice_Login : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_Prentice_Login) == 12);

struct [[gnu::packed]] NET_SIS_Prentice_Logout : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_Prentice_Logout) == 12);
