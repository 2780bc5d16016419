// The stand-in server's world: the player, the roles on every map, and the ways between the maps. Other features reach
// it with feature<SampleWorld>(); every change made through its functions is also reported to the client.
// docs/stand-in-server.md says how to add roles.
#pragma once

#include "foundation/Signal.h"
#include "server/Answers.h"
#include "world/SampleRole.h"
#include "world/SampleTerrain.h"
#include "world/WorldEventMessages.h"
#include "world/WorldMessages.h"
#include "world/map/MapMessages.h"
#include "world/roles/names/NameMessages.h"

#include <map>
#include <random>

/// One blow, or with a negative damage one healing.
struct SampleBlow {
    RoleId sourceId = kNoId;
    RoleId targetId = kNoId;
    int damage = 0;
    uint32_t skillId = kNoId;
    bool critical = false;
    bool miss = false;
};

class SampleWorld : public Answers {
public:
    explicit SampleWorld(StandInServer& server);

    // The player.

    /// Starts a stay in the world: fills the maps from the tables and sends the player to its map.
    void enter(const PlayerState& player);
    /// From enter() until the client returns to the list of roles or hangs up.
    bool isEntered() const { return entered_; }
    PlayerState& player() { return player_; }
    /// Moves the player, also to another map.
    void teleport(MapNumber map, Vec2 position);
    /// Raises the level as often as the experience fills it.
    void giveExp(int gain);
    void setLevel(int level);
    /// Tells the client one of the player's own attributes, without keeping it.
    void sendOwnValue(OwnValue type, int value);

    // Any role. A pointer is good until that role is removed, and an id that is unknown is ignored.

    /// Also finds the player.
    SampleRole* find(RoleId id);
    /// The first living creature of a type, on the player's map if there is one there.
    SampleRole* findByType(uint32_t typeId);
    SampleRole* findByName(const std::string& name);
    /// The living roles around the player.
    std::vector<SampleRole*> rolesOnMap();

    /// Adds a role, with a new creature's id if it has none.
    SampleRole& add(SampleRole role);
    /// Adds a creature with the level and the kind of its row, on the player's map unless another is given.
    SampleRole& spawn(uint32_t typeId, Vec2 position, MapNumber map = kCurrentMap);
    void remove(RoleId id);
    /// Has a role other than the player walk straight to a point, or stop where it is.
    void walk(RoleId id, Vec2 destination);
    void stand(RoleId id);

    /// These keep within the role's maximum.
    void setHp(RoleId id, int hp);
    void setMp(RoleId id, int mp);
    /// Shows the number, changes the HP, and kills a target that has none left.
    void strike(const SampleBlow& blow);
    /// A creature that the player kills gives its experience.
    void kill(RoleId id, RoleId killerId = kNoId);

    /// Lays items on the ground of the player's map, for anyone to pick up.
    void dropItem(ItemTypeId typeId, int count, Vec2 position);

    /// Names somebody who is on no map, such as a friend who is offline.
    void addName(RoleId id, const std::string& name) { names_[id] = name; }
    /// Empty for an id that nobody has.
    std::string nameOf(RoleId id);
    /// Gives the client a name unasked, so that it need not wait for its next batch.
    void tellName(RoleId id);
    MapId idOfMap(MapNumber map) { return terrain_.idOf(map); }
    /// Whether one can walk straight from one point of the player's map to another.
    bool isClear(Vec2 from, Vec2 to) { return terrain_.isClear(player_.map, from, to); }

    /// After enter() has filled the maps: the moment for a feature to reset its state and add roles of its own.
    c_signal<void> entered;
    /// When the client has been told of the roles on a map: once it has loaded the first, and on every change.
    c_signal<void> mapShown;
    /// With the victim and the killer's id.
    c_signal<void, const SampleRole&, RoleId> killed;
    /// When the player has risen in level, with the levels before and after.
    c_signal<void, int, int> levelled;

    /// A test that wants everyone to stay in place, and nobody to attack or recover unasked, clears this.
    bool wandering = true;

    void tick(float elapsed) override;
    void onDisconnected() override;

private:
    void populate();
    bool isInView(const SampleRole& role) const;
    void showMap();
    void report(const SampleRole& role);
    void advance(SampleRole& role, float elapsed);
    void wander(SampleRole& role, float elapsed);
    void respawn(RoleId id);
    void sendValue(const SampleRole& role, OwnValue own, RemoteValue remote, int value);
    float randomUpTo(float most);

    void onLoadComplete(const NET_SIC_load_complete& request);
    void onWalk(const NET_SIC_mouse_walk& request);
    void onStop(const NET_SIC_stop_walk& request);
    void onTrigger(const NET_SIC_role_map_trigger& request);
    void onStateRequest(const NET_SIC_get_remote_role_state& request, MessageReader& tail);
    void onNameRequest(const NET_SIC_role_set_some_name& request, MessageReader& tail);
    void onRevive(const NET_SIC_role_revive& request);
    void onRename(const NET_SIC_change_role_name& request);
    void onReturnToRoles(const NET_SIC_return_role_select& request);

    PlayerState player_;
    std::map<RoleId, SampleRole> roles_;
    std::map<RoleId, std::string> names_;
    SampleTerrain terrain_;
    RoleId nextCreatureId_ = 0;
    bool entered_ = false;
    bool shown_ = false;
    std::minstd_rand random_;
};
