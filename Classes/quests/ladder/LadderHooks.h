// What the ladder asks of the party, the friends and the chat, which sit beside it and call it in turn. The social
// features fill the hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <string>
#include <vector>

/// One other member of the local player's party.
struct LadderPartyMember {
    RoleId roleId = kNoId;
    int level = 0;
    int classType = 0;
    int sex = 0; ///< 1 male, 0 female.
    std::string name;
};

/// One entry of the friend list.
struct LadderFriend {
    RoleId roleId = kNoId;
    bool online = false;
    int level = 0;
    int classType = 0;
    std::string name;
};

/// The hooks have the names and arguments of the calls that fill them.
struct LadderHooks {
    // The party.
    Hook<bool()> isInTeam;
    Hook<RoleId()> leaderId{kNoId};
    Hook<bool()> isLocalLeader;
    /// The others, in the party's order.
    Hook<std::vector<LadderPartyMember>()> members;
    Hook<void()> onSignalLeaveTeamConfirm;
    /// Asks the player first.
    Hook<void()> LeaveTeam;
    Hook<void(RoleId roleId)> KickMember;
    Hook<void(RoleId roleId)> MakeTeammate;

    Hook<std::vector<LadderFriend>()> friends;

    /// Shows a challenge that a player has shouted, as a line of the world channel with the link that answers it.
    Hook<void(RoleId callerId, int kind, const std::string& text)> pushChallengeLine;
};

LadderHooks& ladderHooks();
