// What the team asks of the features that show it or lie beside it: the team tab of the quest trace, the chat and the
// friends. Those fill the hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <string>

struct tagTeammateData;

/// The hooks have the names and arguments of the calls that fill them.
struct TeamHooks {
    /// The trace's team tab (quests/log). Each does nothing while there is no trace.
    struct Trace {
        Hook<void(RoleId roleId)> addGroupMember;
        Hook<void(const tagTeammateData* member)> modifyMemberData;
        Hook<void(RoleId roleId)> removeGroupMember;
        Hook<void()> removeAllMember;
        Hook<void()> updateGroupList;
    } trace;

    /// The chat window, opened on a whisper to a mate.
    Hook<void(RoleId roleId, const std::string& name)> sendMessageTo;
    /// The friends, asked to befriend a mate.
    Hook<void(RoleId id)> onAddFriend;
};

TeamHooks& teamHooks();
