// The controller of the game state in which the player is in the world. It owns the scene,
// has the other features start and end at their moments (WorldServices.h), and turns the server's reports into
// telegrams for the roles.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "foundation/net/MessageHandlers.h"
#include "world/roles/RoleTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LocalPlayer;
class Player;
class Role;
struct NET_SIS_change_role_exp;
struct NET_SIS_change_role_exp_ex;
struct NET_SIS_change_role_level;
struct NET_SIS_change_role_level_ex;
struct NET_SIS_change_role_name;
struct NET_SIS_delete_title;
struct NET_SIS_enum_role;
struct NET_SIS_get_active_info;
struct NET_SIS_get_remote_creature_state;
struct NET_SIS_get_remote_role_state;
struct NET_SIS_get_role_privilege;
struct NET_SIS_get_role_titles;
struct NET_SIS_goto_new_map;
struct NET_SIS_hit_target;
struct NET_SIS_leave_exp_clueon;
struct NET_SIS_mutiple_remote_att_change;
struct NET_SIS_mutiple_role_att_change;
struct NET_SIS_net_titles;
struct NET_SIS_pickup_leave_exp;
struct NET_SIS_remove_remote;
struct NET_SIS_return_role_select;
struct NET_SIS_role_day_claer;
struct NET_SIS_role_dead;
struct NET_SIS_role_hp_change;
struct NET_SIS_role_revive;
struct NET_SIS_role_title_change_broad;
struct NET_SIS_single_remote_att_change;
struct NET_SIS_single_role_att_change;
struct NET_SIS_skill;
struct NET_SIS_special_move;
struct NET_SIS_synchronize_stand;
struct NET_SIS_synchronize_walk;
struct NET_SIS_use_role_title;
enum class ExpKind : uint32_t;

/// How a floating number looks: by who was hit, and how.
enum eHpChangeType : int { kHpDealt, kHpDealtCritical, kHpTaken, kHpTakenCritical, kHpHealed };

class World : public engine::Object {
public:
    static World* getInstance();
    World();
    ~World() override;

    // Entering and leaving: World.cpp.

    /// Needs the local player and an open map.
    void open();
    /// Harmless when repeated.
    void close();
    bool isOpen() const { return !handlers_.empty(); }
    void update(float seconds);

    /// Created on first use.
    Scene* getScene();
    /// The scene if there is one.
    Scene* findScene() const;

    /// On the chat window's bar.
    static void showExperience(const LocalPlayer& player);

    /// kBattleNone outside the world.
    eBattleMode getCurBattleMode() const;

    /// Days since the server opened, as the reward manager last heard.
    int serverActivityDay = 0;

    // The roles around the player: WorldRoles.cpp.

    /// Full states wait in two queues, so that a crowd is built over several frames.
    void addRemoteRoleState(const NET_SIS_get_remote_role_state& state, std::vector<uint32_t> buffIds);
    void addRemoteCreatureState(const NET_SIS_get_remote_creature_state& state, std::vector<uint32_t> buffIds);
    void clearRemoteList();

    // The change of map: WorldMapChange.cpp.

    /// Also called by the ladder, with a message that it had held back.
    unsigned onGotoNewMap(const NET_SIS_goto_new_map& msg);
    /// Takes the next step of the change, behind the map-change screen.
    void gotoNewMapUpdate(float seconds);
    bool isChangingMap() const { return mapChange_.has_value(); }

    // Fighting and dying: WorldCombat.cpp, WorldDeath.cpp.

    void onAttackBtnPressed();
    void onManualAttrackBtnPressed(int skillId);
    /// Shows the death dialog if the local player is dead.
    void showRolePlayeDeathUi();
    void slotReviveOk();
    void slotReviveCancel();
    void slotRevive(int kind);

    // The role's name and the way back to the list of roles: WorldAccount.cpp.

    void changeRoleName(const std::string& name);
    void returnToSelectRole();

    // Screen effects: WorldEffects.cpp.

    /// The red pulse that warns of low health.
    void runWarningEffect();
    void stopWarningEffect();
    /// Numbers that float up from a map position.
    void hpChangeEffect(int value, eHpChangeType kind, Vec2 position, float z);
    void mpChangeEffect(int value, Vec2 position, float z);
    void runAcceptTaskEffect();
    void runFinishedTaskEffect();
    void runServerAnimation();
    void stopServerAnimation();
    /// Flashes a bonus in the middle of the screen.
    void onTog(int bonus);
    /// Announces a run of kills, on the battlefields.
    void Special_kill_Audio(int kills);
    void setPayState();
    bool isPayState() const { return firstRecharge_; }
    void onChongZhi();
    void onPayIconBtnPressed();

    // Moments at which the world has nothing to do.
    void onSystemUiTaskBtnPressed() {}
    void runAnimation() {}
    void stopAnimation() {}
    void movePayIconAction() {}
    void showWelcomeUi() {}

    /// Reports offline experience in the chat. No message leads here.
    unsigned onGetLeaveExp(const NET_SIS_leave_exp_clueon& msg);

private:
    /// The full states that wait to be built: WorldRoles.cpp.
    struct QueuedStates;

    struct MapChange {
        MapId mapId{};
        size_t step = 0;
    };

    // World.cpp
    void registerHandlers();
    void showLocalName(const std::string& name);

    // WorldRoles.cpp
    QueuedStates& queuedStates();
    void buildQueuedRoles();
    unsigned onSynchronizeStand(const NET_SIS_synchronize_stand& msg);
    unsigned onSynchronizeWalk(const NET_SIS_synchronize_walk& msg);
    unsigned onGetRemoteRoleState(const NET_SIS_get_remote_role_state& msg, MessageReader& tail);
    unsigned onGetRemoteCreatureState(const NET_SIS_get_remote_creature_state& msg, MessageReader& tail);
    unsigned onRemoveRemote(const NET_SIS_remove_remote& msg, MessageReader& tail);
    unsigned onSpecialMove(const NET_SIS_special_move& msg);
    unsigned onHitTarget(const NET_SIS_hit_target& msg);

    // WorldMapChange.cpp
    void beginMapChange(MapId mapId);

    // WorldCombat.cpp
    unsigned onSkill(const NET_SIS_skill& msg);
    void explainSkillFailure(int result);
    unsigned onHPChange(const NET_SIS_role_hp_change& msg);
    void showHpChange(const NET_SIS_role_hp_change& msg, Role& target, const Role* source);

    // WorldDeath.cpp
    unsigned onRoleDead(const NET_SIS_role_dead& msg);
    void onLocalPlayerDead(const NET_SIS_role_dead& msg, LocalPlayer& player);
    std::optional<std::string> chooseDeathText(const NET_SIS_role_dead& msg);
    void showDeathDialog(const std::string& text, Node* scene);
    void showDeathDialogOnEntry();
    void showAwaitedDeathDialog(RoleId id, const std::string& name);
    unsigned onRevive(const NET_SIS_role_revive& msg);

    // WorldProgress.cpp
    unsigned onMainAttrChange(const NET_SIS_single_role_att_change& msg);
    unsigned onMultiAttrChange(const NET_SIS_mutiple_role_att_change& msg, MessageReader& tail);
    unsigned onOtherAttrChange(const NET_SIS_single_remote_att_change& msg);
    unsigned onOtherMultiAttrChange(const NET_SIS_mutiple_remote_att_change& msg, MessageReader& tail);
    unsigned onRoleLevelChanged(const NET_SIS_change_role_level& msg);
    unsigned onRoleLevelChangedEx(const NET_SIS_change_role_level_ex& msg);
    void showBeginnerHints(int level);
    void showLocalLevel(LocalPlayer& player, int level);
    unsigned onRoleExpChanged(const NET_SIS_change_role_exp& msg);
    unsigned onRoleExpChangedEx(const NET_SIS_change_role_exp_ex& msg);
    static void gainExperience(LocalPlayer& player, int exp, int gain, ExpKind kind);

    // WorldRecords.cpp
    unsigned onGetRoleTitles(const NET_SIS_get_role_titles& msg, MessageReader& tail);
    unsigned onUseRoleTitle(const NET_SIS_use_role_title& msg);
    unsigned onAddRoleTitle(const NET_SIS_net_titles& msg);
    unsigned ondeleteRoleTitle(const NET_SIS_delete_title& msg);
    unsigned onOtherRoleTitleChange(const NET_SIS_role_title_change_broad& msg);
    unsigned onGetLocalRoleDayClearData(const NET_SIS_role_day_claer& msg);
    unsigned onInitActiveInfo(const NET_SIS_get_active_info& msg);
    unsigned onGetLeaveExpInfo(const NET_SIS_leave_exp_clueon& msg);
    unsigned onPickupLeaveExp(const NET_SIS_pickup_leave_exp& msg);
    unsigned onPrivilege(const NET_SIS_get_role_privilege& msg);

    // WorldAccount.cpp
    void onGetName(RoleId id, const std::string& name);
    unsigned onChangeRoleName(const NET_SIS_change_role_name& msg, MessageReader& tail);
    unsigned onReturnSelectRole(const NET_SIS_return_role_select& msg);
    unsigned onEnumRoleList(const NET_SIS_enum_role& msg, MessageReader& tail);

    Ref<Scene> scene_;
    Ref<Node> lowHealthWarning_;
    Ref<Node> serverAnimation_;
    bool firstRecharge_ = false;

    std::optional<MapChange> mapChange_;
    /// The killer whose name the death dialog waits for.
    std::optional<RoleId> awaitedKiller_;
    std::unique_ptr<QueuedStates> queuedStates_;

    /// Those of one stay in the world, and the one that lives as long as the process.
    MessageHandlers handlers_;
    MessageHandlers privilegeHandler_;
    ScopedConnection nameArrived_;
};
