// What the world controller's handlers of fights, deaths, progress and titles ask of the features above the world:
// skills and their effects, the inventory, the ladder, quests, the guide and the chat. Those features fill the hooks
// and connect to the signals at start-up; until then the hooks do nothing.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "foundation/Signal.h"

#include <string>

/// What the world controller shows of a skill. A skill without a row has the defaults.
struct WorldSkill {
    bool passive = false;
    /// A missile, which shows the hit itself.
    bool homing = false;
    /// Cast on the caster, with no target.
    bool onSelf = false;
    std::string hitEffect;
};

/// The hooks have the names and arguments of the calls that fill them.
struct WorldFeatureHooks {
    // Skills and their effects.
    Hook<WorldSkill(int skillId)> getSkillData;
    Hook<bool(int skillId)> needSelectRole;
    /// Starts the cooldown of a skill that has a row, on the skill bar and in the skill manager.
    Hook<void(int skillId)> runSkillCd;
    Hook<void(uint32_t buffId, RoleId roleId, RoleId targetId)> continueBufferAnims;
    Hook<void()> clearAll;
    /// Opens the death dialog on the scene, whose buttons ask to revive on the spot or in town.
    Hook<void(const std::string& text, Node* scene)> openDeathDialog;

    // The inventory and the character window.
    Hook<void(int64_t energy)> setShikongEng;
    Hook<SpriteFrame*(const std::string& name)> getIconFrameByName;
    c_signal<void> titleChanged;

    // The ladder, quests, the guide and the welfare window.
    Hook<bool()> isCountingDeaths;
    Hook<void()> addLocalDeathNum;
    Hook<bool()> isHoldingMapChange;
    Hook<void(ByteView message)> storeMapChange;
    Hook<void()> onRoleLevelChanged;
    Hook<void()> stopGuide;
    c_signal<void> welfareChanged;

    // The chat.
    Hook<void(const std::string& line)> showSystemLine;
    /// The local player's level, which opens the chat's functions.
    c_signal<void, int> levelShown;
    /// The local player's experience in tenths of the level.
    c_signal<void, float> experienceShown;
};

WorldFeatureHooks& worldFeatureHooks();
