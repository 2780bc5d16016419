// What automatic play and its settings ask of the features above them: quests, teams, dungeons, the ladder and the
// beginner's guide. Those features fill the hooks at start-up.
#pragma once

#include "foundation/Hook.h"

#include <cstdint>

/// The hooks have the names and arguments of the calls that fill them.
struct AutoPlayHooks {
    Hook<void()> stopAutoQuest;
    Hook<uint32_t()> teamId;
    Hook<void(int destination)> gotoDakMap;
    /// Leaves the ladder's queue.
    Hook<void()> clearQueued;
    // The beginner's guide.
    Hook<void()> onHooksetUseBtn;
    Hook<void()> onHooksetSelectItem;
    // The application: back to the list of servers, another account, or out of the game.
    Hook<void()> gotoSelectServer;
    Hook<void()> switchAccount;
    Hook<void()> backKeyPressed;
};

AutoPlayHooks& autoPlayHooks();
