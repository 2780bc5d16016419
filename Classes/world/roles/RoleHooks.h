// What the roles ask of the features above them: skills and their effects, quests, teams, guilds, trade and the
// windows that show a role's state. Those features fill the hooks and connect to the signals at start-up.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "foundation/Signal.h"
#include "world/animation/Direction.h"
#include "world/roles/QuestState.h"

#include <string>
#include <utility>
#include <vector>

class LocalPlayer;

/// Whether a skill can be cast now, and if not, why. Of several reasons the lowest is reported.
enum class eSkillQueryState { Ready = 0, ReadyShield = 1, OutOfRange = 2, NotNow = 3, NoMana = 5, NoTarget = 6 };

constexpr bool isCastable(eSkillQueryState state) {
    return state == eSkillQueryState::Ready || state == eSkillQueryState::ReadyShield;
}

/// How a player's body plays a skill: up to two attacks, each with its sound.
struct SkillAttackLook {
    int animIdx1 = 0;
    int animIdx2 = 0;
    std::string music1;
    std::string music2;
};

/// The hooks have the names and arguments of the calls that fill them.
struct RoleHooks {
    // The local player's skills.
    /// The skill to cast next, and in `state` whether it can be cast now; `consume` takes it off the queue.
    Hook<int(eSkillQueryState& state, bool consume)> querySkill;
    Hook<bool(int skillId)> planUseSkill;
    Hook<void(int skillId)> sendUseSkill;
    Hook<void(int skillId)> interruptSkill;
    Hook<bool(int skillId)> isSerachSkill;
    /// The seconds that a search skill takes.
    Hook<float(int skillId)> searchSeconds;
    Hook<void()> stopAutoAction;

    // Skill effects.
    /// The charge and the shield, whose effects come with the charge itself and with the shield's buff.
    Hook<bool(uint32_t skillId)> isAssaultSkill;
    Hook<bool(uint32_t skillId)> isShieldSkill;
    Hook<SkillAttackLook(uint32_t skillId)> getSkillInfo;
    Hook<void(uint32_t skillId, RoleId casterId, RoleId targetId, bool resume, int variant)> useAnims;
    Hook<void(RoleId roleId, uint32_t skillId)> stopAnims;
    Hook<void(uint32_t buffId, RoleId roleId, RoleId targetId)> useBuffer;
    Hook<void(RoleId roleId, uint32_t buffId)> stopBuffer;
    Hook<void()> removeAllRemoteRoleSkill;
    Hook<void(int skillId, Vec2 centre, eFourDirEx facing)> runBossSkillAnimation;
    /// Whether the automatic-play settings hide the local player's cloak.
    Hook<bool()> hidesAura;

    // Other features.
    /// Connects the quests to a new local player's signals.
    Hook<void(LocalPlayer& player)> localPlayerCreated;
    Hook<bool()> IsPlayerInInstanceMap;
    /// The boss's drops as a node above its head; null when it drops nothing.
    Hook<Ref<Node>(uint32_t typeId, RoleId roleId)> createBossDrops;
    Hook<QuestState(uint32_t npcTypeId)> getNpcShowState{QuestState::NotListed};
    Hook<bool()> isVsBattle;
    Hook<bool(RoleId roleId)> is_teammate;
    Hook<uint32_t()> getSBKGuildId;
    Hook<void()> CancelCompractice;
    Hook<void()> CancleExchange;
    Hook<void(RoleId roleId)> getStallName;
    Hook<int64_t()> baibaoGold;
    /// The gifts of the daily activity: for each, its slot and the points that it takes.
    Hook<std::vector<std::pair<int, int>>()> getHuoYueGifts;
    /// The progress bar of a search.
    Hook<void(float seconds)> startEventProgress;
    Hook<void()> stopEventProgress;

    // What the windows of other features show of the roles.
    c_signal<void, int> mpChanged;
    c_signal<void> attributesChanged;
    c_signal<void> mountChanged;
    c_signal<void> rideLevelRaised;
    c_signal<void, int, int> mountTogged;
    /// A mount that reached a new stage or star.
    c_signal<void> mountRaised;
    c_signal<void> activeDataChanged;
    c_signal<void> gambleTimesChanged;
    c_signal<void, int> instanceEntriesChanged;
    /// The day's sign-in counter, with its new value.
    c_signal<void, uint8_t> signInChanged;
};

RoleHooks& roleHooks();
