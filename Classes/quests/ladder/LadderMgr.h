// The ladder arena: applying for one-on-one and three-on-three matches, the queue, the fighters of a match, its
// result with the new scores, the challenges that players shout, and the score exchange of "Tianti".
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/net/MessageHandlers.h"

#include <optional>
#include <string>
#include <vector>

struct NET_SIS_1v1_score_info;
struct NET_SIS_1v1_apply;
struct NET_SIS_3V3_apply;
struct NET_SIS_1v1_leave_queue;
struct NET_SIS_3v3_leave_queue;
struct NET_SIS_1v1_get_info;
struct NET_SIS_3v3_get_info;
struct NET_SIS_1v1_score_result;
struct NET_SIS_3v3_result;
struct NET_SIS_1v1_result;
struct NET_SIS_PVP_Map_Kill;
struct NET_SIS_Buy_PVP_item;
struct NET_SIS_Fight_whtih_me;
struct LadderAnswer;
class MessageReader;

/// One fighter of a match. Its score is the one before the match in the fighters and the new one in the results.
struct ladderRoleDate {
    uint32_t roleId = kNoId;
    int32_t score = -1;
    uint32_t classType = kNoId; ///< 1 warrior, 2 mage, 3 assassin.
    uint32_t sex = kNoId;       ///< 1 male, 0 female.
    std::string name;
};

/// A row of "Tianti": an item that ladder score buys.
struct ladderExchangeDate {
    int32_t index = -1;
    int32_t Fraction = 0;
    int32_t ItemId = -1;
};

class LadderMgr {
public:
    static constexpr int kNoMatch = -1;
    static constexpr int kOneOnOne = 1;
    static constexpr int kThreeOnThree = 3;
    static constexpr int kDailyMatches = 20;
    /// The two sides of a kill report: an opponent died, or one of the player's own side did.
    static constexpr int kSideOwnKill = 1;
    static constexpr int kSideEnemyKill = 2;
    /// The kinds of a shouted challenge.
    static constexpr int kSoloChallenge = 0;
    static constexpr int kTrioChallenge = 1;

    static LadderMgr* getInstance();

    // What the windows, the screens and the party read.

    /// The rows of "Tianti", in the table's order.
    std::vector<ladderExchangeDate> exchangeList;
    /// An application was accepted, and the player waits for a match.
    bool queued = false;
    int vsType = kNoMatch;
    /// Map changes wait while the result is shown.
    bool holdMapChange = false;
    /// The whole message of the held change of map.
    std::optional<std::vector<uint8_t>> heldMapChange;
    /// One on one: the player and the opponent; three on three: the player's side, then the other.
    std::vector<ladderRoleDate> fighters;
    /// The fighters with their new scores, while the result screen is filled.
    std::vector<ladderRoleDate> results;
    int ownScore = 0;
    /// The player's deaths in the current three-on-three fight.
    int ownDeaths = 0;

    /// Listens for the score for as long as the process lives.
    LadderMgr();

    void init();
    void destroy();
    void update(float seconds);

    // What the windows and the chat ask for.
    void on1v1Apply();
    void on3v3_apply();
    void onLeave_Queue();
    void on3v3_leave_queue();
    /// At most one challenge each five seconds; `kind` 0 is one on one, 1 three on three.
    void onFight_whtih_me(int kind);
    void on_Buy_PVP_item(int index);
    /// The local player died during a three-on-three fight.
    void addLocalDeathNum();

    /// A match has been found and the player stands on an arena map.
    bool isVsBattle() const;
    /// A three-on-three fight, in which deaths are counted for the sides, with no death dialog.
    bool isCountingDeaths() const { return isVsBattle() && vsType == kThreeOnThree; }
    /// Going back to the list of roles gives up the place in the queue.
    void clearQueued() { queued = false; }
    void get_pipeSaiNum(int& used, int& limit) const;

    // The change of map that brings the player back from the arena waits until the result has been seen.
    bool isHoldingMapChange() const { return holdMapChange; }
    /// Keeps a whole "NET_SIS_goto_new_map", in place of an older one.
    void storeMapChange(ByteView message);
    bool hasHeldMapChange() const { return heldMapChange.has_value(); }
    /// Ends the hold and applies the map change that it kept, if any.
    void endMapChangeHold();

    static std::string get_RoleFrame(uint32_t classType, uint32_t sex, bool begin);
    static std::string get_classIcon(uint32_t classType);
    /// 0 below level 30, then one band for each ten levels up to 3 from level 50.
    static int get_level_index(int level);

private:
    void readExchangeList();
    void showWaiting(bool show);
    void refreshCounters();
    void checkLevelBands();
    static ladderRoleDate ownRecord();
    void startMatch(int type);
    void endMatch();
    void openResult(int type, bool won);

    unsigned onScoreInfo(const NET_SIS_1v1_score_info& msg);
    unsigned onApply1v1(const NET_SIS_1v1_apply& msg);
    unsigned onApply3v3(const NET_SIS_3V3_apply& msg);
    unsigned onLeaveQueue1v1(const NET_SIS_1v1_leave_queue& msg);
    unsigned onLeaveQueue3v3(const NET_SIS_3v3_leave_queue& msg);
    unsigned onGetInfo1v1(const NET_SIS_1v1_get_info& msg, MessageReader& tail);
    unsigned onGetInfo3v3(const NET_SIS_3v3_get_info& msg, MessageReader& tail);
    unsigned onScoreResult1v1(const NET_SIS_1v1_score_result& msg);
    unsigned onResult3v3(const NET_SIS_3v3_result& msg);
    unsigned onResult1v1(const NET_SIS_1v1_result& msg);
    unsigned onMapKill(const NET_SIS_PVP_Map_Kill& msg);
    unsigned onBuyPvpItem(const NET_SIS_Buy_PVP_item& msg);
    unsigned on_SIS_Fight_whtih_me(const NET_SIS_Fight_whtih_me& msg);
    void onLeftQueue(const LadderAnswer& msg, std::string_view name);

    bool inBattle = false;
    bool matchReady = false;
    int matchesToday = 0;
    int matchLimit = kDailyMatches;
    float challengeTimer = 0;
    bool challengeAllowed = true;
    MessageHandlers lifelong_;
    MessageHandlers handlers_;
};
