// The messages of the chat channels and of the server's broadcasts.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"

#include <string>

class MessageReader;

/// The text follows, as terminated UTF-16.
struct [[gnu::packed]] NET_SIC_role_char : s_net_cmd {
    RoleId targetId;
    uint8_t channel;
    uint8_t flag;
    Padding<4> reserved;
};
static_assert(offsetof(NET_SIC_role_char, channel) == 12 && sizeof(NET_SIC_role_char) == 18);

enum class ChatResult : uint32_t {
    Ok = 0,
    Refused = 1,
    TooLong = 3,
    NoItem = 10,
    MapTooSoon = 21,
    TargetOffline = 30,
    WorldTooSoon = 35,
    NoTeam = 40,
    NoGuild = 50,
};

/// The text follows: see readChatText().
struct [[gnu::packed]] NET_SIS_role_char : s_net_cmd {
    ChatResult result;
    RoleId senderId;
    RoleId targetId;
    uint8_t channel;
    uint8_t flagA;
    uint8_t flagB;
};
static_assert(offsetof(NET_SIS_role_char, channel) == 20 && sizeof(NET_SIS_role_char) == 23);

/// Takes a line's terminated UTF-16 text, and gives as many whole characters as a line may have.
std::string readChatText(MessageReader& tail);

struct [[gnu::packed]] NET_SIC_gm_command : s_net_cmd {
    static constexpr size_t kUnits = 128;

    Utf16Field<kUnits> command;
};
static_assert(sizeof(NET_SIC_gm_command) == 264);

/// The text follows, as terminated UTF-8.
struct [[gnu::packed]] NET_SIC_role_show_equip : s_net_cmd {
    RoleId targetId;
    uint8_t channel;
    EItemConType container;
    /// The cell of a worn item, the serial of any other.
    int64_t serialOrCell;
};
static_assert(offsetof(NET_SIC_role_show_equip, serialOrCell) == 17 && sizeof(NET_SIC_role_show_equip) == 25);

/// Unless it is a refusal, ShownItemLengths follow, then the item's record and the text, as UTF-8.
struct [[gnu::packed]] NET_SIS_role_show_equip : s_net_cmd {
    RoleId senderId;
    RoleId targetId;
    uint8_t channel;
    uint8_t flagB;
    ChatResult result;
};
static_assert(offsetof(NET_SIS_role_show_equip, result) == 18 && sizeof(NET_SIS_role_show_equip) == 22);

struct [[gnu::packed]] ShownItemLengths {
    int16_t itemBytes;
    int16_t textBytes;
};

/// What a broadcast is about. Some deeds have several numbers, which are all shown alike.
enum class HearSayType : int32_t {
    EquipIdentified = 0,
    Marriage = 1,
    MountRaised = 4,
    EquipStrengthened = 5,
    EquipStrengthened2 = 6,
    EquipStrengthened3 = 8,
    GuildFounded = 9,
    ItemUsed = 10,
    Castle = 11,
    ItemUsed2 = 12,
    ItemUsed3 = 13,
    EquipStrengthened4 = 14,
    ItemUsed4 = 15,
    FixedMessage = 16,
    ItemUsed5 = 17,
    Title = 18,
    Lottery = 19,
    Vip = 20,
    Title2 = 21,
    Title3 = 22,
    EquipStrengthened5 = 23,
    Gift = 24,
    SpecialItemUsed = 25,
    TournamentWon = 26,
    Mining = 27,
    KillStreak = 28,
    ChestOpened = 29,
    WorldBoss = 30,
};

/// The type says what the values mean.
struct [[gnu::packed]] HearSayChannel {
    RoleId roleId;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    Padding<8> unused;
    HearSayType type;
};

/// A guild's name follows as UTF-16: value1 bytes of it when it has been founded, kGuildNameBytes for the castle.
struct [[gnu::packed]] NET_SIS_HearSayChannel : s_net_cmd {
    static constexpr int32_t kGuildNameBytes = 64;

    HearSayChannel deed;
};
static_assert(offsetof(NET_SIS_HearSayChannel, deed.type) == 32 && sizeof(NET_SIS_HearSayChannel) == 36);

struct [[gnu::packed]] NET_SIS_ShutDown_Time : s_net_cmd {
    int32_t count;
};
static_assert(sizeof(NET_SIS_ShutDown_Time) == 12);
