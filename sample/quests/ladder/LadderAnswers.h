// The ladder on the stand-in server: the player's score and matches, the queues, a match against the rivals who wait
// in the arenas, its result, the score exchange and the challenges that the player shouts.
#pragma once

#include "foundation/Connection.h"
#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "foundation/net/InitialState.h"
#include "quests/ladder/LadderMessages.h"
#include "server/Answers.h"
#include "world/WorldEventMessages.h"

#include <map>
#include <vector>

class SampleWorld;
struct SampleRole;

class LadderAnswers : public Answers {
public:
    static constexpr RoleId kSoloRival = 301;
    static constexpr std::array<RoleId, 3> kTrioRivals{302, 303, 304};
    /// 沈星河 and 苏晚晴, who wait in the arena for a player who comes alone.
    static constexpr std::array<RoleId, 2> kMatchedPartners{305, 306};
    static constexpr float kMatchingSeconds = 3;
    static constexpr float kReturnSeconds = 1;
    /// A fight that nobody has won by then goes to the side that has lost less.
    static constexpr float kFightSeconds = 30;
    static constexpr int kWinGain = 15;
    static constexpr int kLossCost = 10;
    static constexpr uint32_t kLevelTooLow = 1;
    static constexpr uint32_t kNoParty = 2;
    static constexpr uint32_t kNotQueued = 1;

    explicit LadderAnswers(StandInServer& server);

    int score = 1000;
    int matchesToday = 0;
    /// While queued or fighting: 1 or 3.
    int queued = 0;
    bool fighting = false;
    /// Kills of each side in the current three-on-three fight.
    int ownKills = 0;
    int enemyKills = 0;

    /// Tells the client the score and today's matches.
    void sendScore();
    /// Ends the fight as the player's side has won or lost.
    void finish(bool won);

private:
    SampleWorld& world() const;
    RoleId playerId() const;
    void reset();
    std::vector<RoleId> party() const;
    void startSolo();
    void startTrio();
    void onKilled(const SampleRole& victim, RoleId killerId);
    void startClock();
    bool isAhead();
    LadderFighterRecord recordOf(RoleId id, int fighterScore);

    void onApplySolo(const NET_SIC_1v1_apply& request);
    void onApplyTrio(const NET_SIC_3V3_apply& request);
    void onLeaveSolo(const NET_SIC_1v1_leave_queue& request);
    void onLeaveTrio(const NET_SIC_3v3_leave_queue& request);
    void onBuy(const NET_SIC_Buy_PVP_item& request);
    void onChallenge(const NET_SIC_Fight_whtih_me& request);
    void onRevive(const NET_SIC_role_revive& request);
    void onState(const NET_SIC_get_role_init_state& request);

    /// Counts the matches found, so that a queue that was left finds none.
    int queueRound_ = 0;
    std::vector<RoleId> ownSide_;
    /// Where the partners were before the fight took them to the arena.
    std::map<RoleId, std::pair<MapNumber, Vec2>> homes_;
    ScopedConnection entered_;
    ScopedConnection killed_;
};
