// The user's own character: it walks paths, attacks, reports its movement and holds what only its owner is told.
#pragma once

#include "foundation/MapId.h"
#include "foundation/Signal.h"
#include "world/roles/LocalPlayerRecords.h"
#include "world/roles/Player.h"

#include <set>

/// The per-day counters that have a known use.
enum DayCounter : int {
    kDaySignIn = 0,
    kDayLuckyDraws = 4,
    kDayMountRaises = 6,
    kDayInstanceEntries = 11,
    kDayDungeonEntries = 14,
    kDayCounterCount = 20,
};

/// Below this share of the maximum the screen warns of low health.
inline constexpr float kLowHealth = 0.2F;

class LocalPlayer : public Player {
public:
    LocalPlayer();

    bool isLocalPlayer() const override { return true; }
    void setAttribute(eRoleAttribute index, int value) override;
    void setVIPLevel(int level) override;
    bool changeAnimState(MessageMask accepted, const Telegram& telegram) override;

    /// Whether the player practises, keeps a stall or trades, and so cannot move or fight.
    bool isRoleInStaticState() const;

    // Walking and fighting.
    /// Walks to a point of this map or, by way of the maps between, of another.
    void runPathTo(Vec2 point, MapNumber map = kCurrentMap);
    /// Heads for the next waypoint, or stops when there is none.
    void runPath(bool restartAnimation);
    void runPathCallback();
    void sendRunMsg(Vec2 from, Vec2 to);
    /// Approaches and attacks the selected target. With `select`, first selects the role and plans the skill for it.
    void attackTo(RoleId roleId, bool select);
    /// Ends automatic play and whatever the player is in the middle of.
    void forceStand();
    /// Show and hide the mark of automatic play.
    void setEnterAutoAttack();
    void setExitAutoAttack();
    std::string getManualAttackBtnFrame() const;

    void updateCurMaxExp();

    // Titles.
    void sendSetTitle(int titleId);
    void sendInitTitle();
    void insterTitle(tagTitleData title);
    void removeTitle(int titleId);
    void clearTitle() { titles_.clear(); }
    bool isSetTitle(int titleId) const { return titleId == getCurTitle(); }
    /// Whether the player owns the title. Everyone owns kNoTitle.
    bool isTitleActivity(int titleId) const { return titleId == kNoTitle || titles_.contains(titleId); }
    const std::map<int, tagTitleData>& getAllTitle() const { return titles_; }

    // Activity points.
    const tagActiveData& getActiveData() const { return activeData_; }
    void setActiveData(const tagActiveData& data);
    void sendInitActiveData();
    void sendReceiveActive(int giftIndex);
    void sendActivedone(int activityIndex, int rewardKind);
    /// Whether a gift for activity points waits to be taken.
    bool isActive() const;

    /// By DayCounter. An index that is out of range reads as 0 and cannot be written.
    int getRoleDayClearInfo(int index) const;
    void setRoleDayClearInfo(int index, uint8_t value);

    bool isInstancePassByIndex(int index) const;

    // The buffs that the server reports.
    void addBufferId(uint32_t buffId) { buffIds_.insert(buffId); }
    void removeBufferId(uint32_t buffId) { buffIds_.erase(buffId); }
    bool hasBuff(uint32_t buffId) const { return buffIds_.contains(buffId); }
    /// Whether the player has a higher level of the same buff.
    bool hasHighBuff(uint32_t buffId) const;
    const std::set<uint32_t>& getBuffersId() const { return buffIds_; }

    // Offline experience. Type 1 is free; 2 and 3 multiply it for a price, and ask first.
    void SendPickupLeaveExp(int type);
    void ConfirmPickupLeaveExp();
    void onChongZhi();

    // Moments at which the player has nothing to do.
    void loadLocalPlayerTitleData() {}
    void autoSetCurTitle() {}
    void showLevelUpGuideInfo(int /*level*/) {}
    void checkToRide(float /*seconds*/) {}
    void startRunMusicEffect() {}
    void stopRunMusicEffect() {}

    /// Emitted when a walk along a path ends, for whatever reason, and when no path is found.
    c_signal<void> pathFinished;

    /// The map to which the present walk leads.
    MapNumber targetMapId = kCurrentMap;
    /// While this is set, a standing player goes on with the next skill.
    bool keepAttacking = false;
    /// Whether the map allows riding.
    bool canRide = false;

    // Records that other features keep here.
    int curExp = 0;
    int curMaxExp = 1;
    /// The walking speed as the server counts it.
    int serverSpeed = 0;
    int guildPosition = -1;
    int signInLevel = 0;
    uint32_t instancePassMask = 0;
    int leaveExp = 0;
    /// Comes with the offline experience and goes back with the request for it. Shown as the hours offline.
    int leaveExpKey = 0;
    int leaveExpType = 1;
    /// The reward that the player chose for completing a vitality task at once.
    int oneKeyRewardKind = 0;
    int rideExp = 0;
    bool rideDataSeen = false;
    /// Set by the ride button, so that a refusal is shown once.
    bool rideRequested = false;
    /// Yesterday's ranks in the contests of a new server.
    std::array<int, 7> serverActivityRanks{};

private:
    bool steer(const Telegram& telegram);
    bool approachTarget();
    bool startPath(const Telegram& telegram);
    bool startSearch(const Telegram& telegram);
    void updateSpeed();
    void showHealth();
    bool hasLeaveExp() const { return leaveExp > 0 && leaveExpKey != 0; }
    void requestLeaveExp(int type);

    std::vector<Vec2> path_;
    std::set<uint32_t> buffIds_;
    std::map<int, tagTitleData> titles_;
    std::array<uint8_t, kDayCounterCount> dayClearInfo_{};
    tagActiveData activeData_{};
    Ref<Sprite> autoAttackMark_;
};
