// The registry of every role on the map, as other features see it: it owns and updates the roles, holds the selected
// target, decides who may be attacked, and rides the mount. Its answers to the server are in RoleManager.h.
#pragma once

#include "foundation/Connection.h"
#include "world/roles/RoleIndex.h"
#include "world/roles/RoleShadow.h"
#include "world/roles/RoleStateRequests.h"
#include "world/roles/RoleTables.h"
#include "world/roles/RoleTypes.h"

#include <memory>

class LocalPlayer;
class Monster;
class Player;
class Role;

/// A pointer to a role is good until the next update() or change of map: keep its id instead.
class RoleManager : public RoleTables {
public:
    static constexpr int kMaxRideLevel = 20;

    static RoleManager* getInstance();

    RoleManager();
    ~RoleManager();

    /// Creates the local player and listens to the server.
    void init();
    /// Deletes every role and stops listening. Harmless when repeated, as is freeAll().
    void destory();
    void freeAll();
    void update(float seconds);

    // A change of map.
    /// Deletes the roles of the old map, or with `all` also those already reported for the new one.
    void clearAllRemote(bool all);
    void addNewMapRole();
    void onOpenNewMap();

    /// Null outside the world.
    LocalPlayer* getLocalPlayer() const { return localPlayer_.get(); }
    bool isLocal(RoleId id) const;

    /// The local player, a registered role or a placeholder; null for a role that is being removed.
    /// With `takeBack` such a role stays after all, and the state of a role that is not registered is asked for,
    /// though for one that has a placeholder only with `requestAlways`.
    Role* findRole(RoleId id, bool takeBack = false, bool requestAlways = true);
    /// findRole(), if that is a player.
    Player* findPlayer(RoleId id);
    Role* findProxy(RoleId id) const;
    Role* getRoleByTypeId(uint32_t typeId) const;
    std::map<RoleId, Role*> getAllRemoteRole() const;
    std::map<RoleId, Role*> getAllRemotePlayer() const;
    /// Visits the roles of getAllRemoteRole() without copying the list. `visit` must not add or delete any.
    template <class Visitor>
    void forEachRemoteRole(Visitor visit) const {
        for (const auto& [id, role] : roles_) {
            if (!leaving_.contains(id))
                visit(*role);
        }
    }

    // Coming and going.
    void AddRole(std::unique_ptr<Role> role);
    void addProxy(std::unique_ptr<Role> proxy);
    void releaseProxy(RoleId id);
    /// The role has left the view. It is deleted by the next update(), or kept hidden if it is a monster.
    void freeRole(RoleId id);
    bool isRoleInFadeOut(RoleId id) const { return leaving_.contains(id); }
    /// Takes a hidden monster out of the cache; null when there is none.
    std::unique_ptr<Monster> getMonstFromCache(RoleId id);
    void clearAllRemotePlayer();

    void addRoleRequest(RoleId id);
    void cancelRoleRequest(RoleId id) { requests_.cancel(id); }
    void sendRoleRequest() { requests_.sendBatch(); }

    // Targets. The last flag of pickRole() and canAttack() has no effect.
    /// The role under a map point, or kNoId. kPickAny and kPickNone take the type of highest precedence.
    RoleId pickRole(Vec2 point, ePickRoleType type = kPickAny, bool = false);
    static ePickRoleType getPickType(Role* role);
    bool canAttack(const Role* role, bool = false);
    bool canAttack(RoleId id, bool = false);
    /// The nearest role that can be attacked.
    Role* findNearestRole();
    void autoSelectCanAttackRole();
    RoleId getSelectedRoleId() const { return selectedId_; }
    Role* getSelectedRole() { return findRole(selectedId_); }
    /// kNoId selects nothing. `force` shows the portrait anew for the role that is selected already.
    void setSelectedRole(RoleId id, bool force = false);
    /// Whether another player stands at the point, on the maps where players block each other.
    bool queryCollision(int x, int y) const;
    void setCollisionTest(bool on) { collisionTest_ = on; }

    // Names.
    /// Empty while the name is not known; the role's setGuild() is then called again when it arrives.
    std::string getGuildName(RoleId roleId, uint32_t guildId);
    void onGetGuildName(uint32_t guildId, const std::string& name);
    std::string getDiaoXiangNpcName(uint32_t typeId) const;
    static std::string getRandSayStr();
    static bool isPet(uint32_t typeId);
    void updatePlayerNameColor();
    void updateRoleGuildName();
    void updateNpcShowState();

    // Display settings.
    /// Level 0, 1 or 2 draws the roles at 1, 1.1 or 1.2 times their size; any other is ignored.
    void set_TARGET_sclev(int level);
    int get_TARGET_sclev() const { return scaleLevel_; }
    void hideOtherRole(bool hide);
    bool isOtherRoleHidden() const { return hideOtherRoles_; }
    void hideOtherEffect(bool hide);
    bool isOtherEffectHidden() const { return hideOtherEffects_; }
    /// Some maps show other players whatever the setting.
    void setMapShowsOthers(bool shows) { mapShowsOthers_ = shows; }
    void showAllRole(bool visible);
    void showFashion(bool show);
    const RoleShadow& getShadows() const { return shadows_; }

    void setLocalPlayerPrivilege(const tagPrivilegeProto& privilege);
    const tagPrivilegeProto& getPrivilege() const { return privilege_; }
    bool hasPrivilege() const { return hasPrivilege_; }

    // Mounts.
    void sendRideMsg();
    void sendUnRideMsg();
    /// Raises the mount.
    void togRide(int kind);
    void syncRideData();

private:
    /// The registry's message handlers, declared with the records they take in RoleManager.h.
    class Handlers;

    using Roles = std::map<RoleId, std::unique_ptr<Role>>;

    /// Takes a role out of the index before it is erased, so that its destructor no longer finds it, as in the map.
    template <class Predicate>
    void eraseRolesIf(Predicate erases);

    void deleteLeavingRoles();
    void updateRoles(float seconds);
    void updateMonsterChat(float seconds);
    void showSelectedRole();
    bool isAlly(RoleId id, const Role* role) const;

    std::unique_ptr<LocalPlayer> localPlayer_;
    Roles roles_;
    /// The same roles, for the lookup of every report; the map keeps the order in which they are visited.
    RoleIndex rolesById_;
    Roles proxies_;
    std::map<RoleId, std::unique_ptr<Monster>> hiddenMonsters_;
    /// Registered roles that the next update() deletes.
    std::set<RoleId> leaving_;
    RoleStateRequests requests_;
    RoleShadow shadows_;
    RoleId selectedId_ = kNoId;
    std::map<uint32_t, std::string> statueNames_;
    /// By guild, the roles that wait for its name.
    std::map<uint32_t, std::set<RoleId>> awaitedGuildNames_;
    tagPrivilegeProto privilege_{};
    float secondsSinceChat_ = 0;
    int scaleLevel_ = 0;
    bool hasPrivilege_ = false;
    bool hideOtherRoles_ = false;
    bool hideOtherEffects_ = false;
    bool mapShowsOthers_ = false;
    bool collisionTest_ = false;
    std::unique_ptr<Handlers> handlers_;
    ScopedConnection guildNameArrived_;
};

/// Short for the registry's local player; null outside the world.
LocalPlayer* localPlayer();
