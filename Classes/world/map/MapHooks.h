// What a touch on the map asks of the features above it: automatic play and quests, talks, stalls and the guide.
// Those features fill the hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

/// The hooks have the names and arguments of the calls that fill them.
struct MapHooks {
    Hook<void()> stopAutoQuest;
    Hook<int()> getBasicAttackId;
    /// Opens the talk with an NPC.
    Hook<void(uint32_t npcTypeId, RoleId npcRoleId)> doAppendItem;
    Hook<bool(uint32_t creatureTypeId)> canSerach;
    Hook<void(RoleId sellerId)> GetAllGoodsFromSeller;
    /// The beginner's guide: hidden behind the greeting, and shown again once the camera has come down to the player.
    Hook<void(bool show)> showGuider;
};

MapHooks& mapHooks();
