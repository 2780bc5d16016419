// The chat's channels, and the record of one line on them.
#pragma once

#include "foundation/GameTypes.h"
#include "items/model/ItemRecords.h"

#include <optional>
#include <string>

enum class ESendChatChannel : int32_t {
    /// Stands for every channel but the system's in the display filter, and for none in a new line.
    All = -1,
    Team = 2,
    Guild = 3,
    Map = 4,
    World = 5,
    /// Costs an item a line, as does the loudspeaker.
    Paid = 6,
    Loudspeaker = 7,
    Announcement = 10,
    /// Lines that the client makes itself.
    System = 12,
    Private = 13,
};

/// The lists in which received lines are kept.
enum class EReceiveChatChannel : uint32_t { System, Loudspeaker, Paid, World, Guild, Team, Map, Private, Spare };

/// A line may be a call to the ladder arena, which shows as a link in place of its text.
enum class ChatChallenge : int32_t { None = -1, Solo = 0, Trio = 1 };

struct s_receive_chat_info {
    RoleId senderId = kNoId;
    RoleId targetId = kNoId;
    ESendChatChannel channel = ESendChatChannel::All;
    std::string senderName;
    std::string targetName;
    std::string text;
    /// The server's; they only help to tell lines apart.
    uint8_t flagA = 0;
    uint8_t flagB = 0;
    /// In milliseconds, for loudspeaker lines only.
    uint32_t receiveTime = kNoId;
    std::optional<tagEquip> item;
    ChatChallenge challenge = ChatChallenge::None;

    /// Whether the local player said this in private. Such a line names its target in place of its sender.
    bool isOwnWhisper() const;
    RoleId namedRoleId() const { return isOwnWhisper() ? targetId : senderId; }
    const std::string& namedRoleName() const { return isOwnWhisper() ? targetName : senderName; }
};

/// A text that the player has sent.
struct s_send_chat_info {
    uint32_t sendTime = 0;
    ESendChatChannel channel = ESendChatChannel::All;
    std::string text;
};
