// What the dungeons read of the features that reach the dungeons in turn: the VIP privileges, the server's event
// flags and the ladder's fights. The quests fill these at start-up; unfilled, they give 0 and false.
#pragma once

#include "foundation/Hook.h"

struct DungeonHooks {
    /// How many more dungeon entries a day than the usual a VIP level has.
    Hook<int(int vipLevel)> getFubenAdd;
    /// The share of an instance's score that a VIP level adds, in percent.
    Hook<int(int vipLevel)> getScoreAdd;
    /// The extra dungeon entries that the server gives everyone today.
    Hook<int()> extraEntriesToday;
    /// Whether a ladder fight is under way, in which a change of map keeps the dungeon's clock.
    Hook<bool()> isVsBattle;
};

DungeonHooks& dungeonHooks();
