// What the world and the features below the application ask of the heads-up display: the local player's portrait,
// the target's portrait and the mini map. The application builds the display on the world's scene and fills the
// hooks at start-up; until then, and outside the world, they do nothing.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <optional>
#include <string>

class Role;
enum eBattleMode : int;
namespace engine {
class Texture;
}

/// The hooks have the names and arguments of the calls that fill them.
struct HudHooks {
    /// Lets go of every part of the display, as the world's scene goes.
    Hook<void()> release;

    // The local player's portrait.
    struct Portrait {
        Hook<void(int level)> setLevel;
        Hook<void(const std::string& name)> setRoleName;
        Hook<void(int hp, int maxHp)> onHpChanged;
        Hook<void(int mp, int maxMp)> onMpChanged;
        Hook<void(int level)> setVIPLevel;
        Hook<void(int fightPower)> setZhandouli;
        Hook<void(int fightPower)> setupEquipStarLevel;
        Hook<void(uint32_t buffId, float totalSeconds, float secondsLeft)> setBuffCD;
        Hook<void()> show_Ti_Shi;
        Hook<void(eBattleMode mode)> onBattleBtnPressed;
        Hook<void(eBattleMode mode)> setBattleMode;
        /// Nothing while there is no portrait.
        Hook<std::optional<eBattleMode>()> getCurrentBattleMode;
        /// Where the new-player guide points at the portrait; empty while there is none.
        Hook<Rect()> getRoleHeadGuidePos;
    } portrait;

    // The portrait of the selected target.
    struct Target {
        /// Shows the role, or hides the portrait when the role is null or shows no portrait.
        Hook<void(Role* role)> showRole;
        Hook<bool()> isVisible;
        Hook<void(const std::string& name)> setRoleName;
        Hook<void(int hp, int maxHp)> onHpChanged;
        Hook<void(int mp, int maxMp)> onMpChanged;
    } target;

    // The mini map and the buttons around it.
    struct MiniMap {
        // The statuses of the little helper beside the mini map that the world sets or asks for.
        static constexpr int kNoAssistant = -1;
        static constexpr int kAssistantIdle = 0;
        static constexpr int kAssistantGreeting = 1;
        static constexpr int kAssistantDungeon = 3;

        /// Whether the mini map is up, which it is while the world is open.
        Hook<bool()> isShown;
        Hook<void(float seconds)> update;
        Hook<void(bool show)> showUi;
        Hook<void(const std::string& name)> changeAreaName;
        Hook<void(engine::Texture* texture)> setBackgroundTexture;
        Hook<void(bool on)> setAutoFight;
        /// The status of the little helper beside the mini map; kNoAssistant while there is none.
        Hook<int()> assistantStatus{kNoAssistant};
        Hook<void(int status)> set_XiaoGuiStatus;
        Hook<void()> show_Privilege;
        Hook<void()> updateBtnShowState;
        Hook<void()> add_groupBtnLights_N;
        Hook<void()> del_groupBtnLights_N;
        Hook<void()> runMailEffect;
        Hook<void()> stopMailEffect;
        Hook<void()> HideShouChongBtn;
        Hook<void(bool visible)> setShouChongIconVisible;
        Hook<Node*()> getServerActivityBtn;
        Hook<void(bool show)> showServerActivityBtn;
        // The counter of a ladder fight.
        Hook<void(bool show)> showLadderCountUi;
        Hook<void(RoleId roleId, int side)> add_battleRoleDeath;
        Hook<void()> scheduleDeathTime;
        // What the new-player guide points at, on the screen; empty rectangles while the mini map is not there.
        Hook<void(bool show, bool animate)> forceShowUi;
        Hook<bool()> isBtnGroupShow;
        Hook<Rect()> getBtnGroupShowBtnRect;
        Hook<Rect(int tag)> getBtnGroupBtnRect;
        Hook<Rect()> getHookBtnPos;
        Hook<Rect()> getMailBtnPos;
    } miniMap;
};

HudHooks& hudHooks();
