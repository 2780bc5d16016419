// What the new-player guide asks of the quest log and of the windows it points at, which include the guide themselves
// and so cannot be included by it. Their subsystems fill the hooks at start-up; until then they give empty rectangles.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "world/roles/QuestState.h"

#include <optional>

/// The hooks have the names and arguments of the calls that fill them.
struct GuideHooks {
    // The quests.
    Hook<QuestState(uint16_t questId)> getQuestState{QuestState::NotListed};
    /// The level that the quest's row asks for; 0 for a quest without a row.
    Hook<int(uint16_t questId)> getQuestLevel;
    /// The first of the quest's rewards that is an item; nothing for a quest without a row or without such a reward.
    Hook<std::optional<ItemTypeId>(uint16_t questId)> getFirstRewardItem;

    // The quest trace beside the mini map.
    /// Scrolls the quest's row into view; nothing when the quest has no row.
    Hook<std::optional<Rect>(uint16_t questId)> getGuidePos;
    Hook<void(bool show)> froceShowUi;
    Hook<void(bool show)> MainShowUi;

    // The windows of the quests, on the screen; empty while they are closed.
    Hook<Rect()> getTaskBtnPos;
    Hook<Rect()> getTiaozhanBtnRect;
    Hook<Rect(int index)> getJoinBtnRect;
    Hook<Rect()> getDanRenPiPeBtnRect;
    Hook<Rect()> getLevelUpBtn;
    Hook<Rect()> getFreeBtnPos;
    /// Whether the player waits for a ladder match.
    Hook<bool()> isLadderQueued;

    // The mail window.
    Hook<bool()> isMailListReceived;
    Hook<Rect(int row)> getItemRect;
    Hook<Rect()> getAcceptBtnRect;
};

GuideHooks& guideHooks();
