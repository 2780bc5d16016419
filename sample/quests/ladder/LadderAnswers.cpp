/*
 * Runs one-on-one and three-on-three arena matches from the queue to the new score, and sells
 * items for that score. An application sets queued and starts a timer that opens the fight;
 * onKilled or the fight clock then calls finish, which settles the score and later sends everyone
 * back. queued keeps its value throughout the fight, as it tells which kind of match is on. Timers
 * are not cancelled: those for matching and for the fight remember queueRound_ and do nothing once
 * it has moved on, which happens with a new application, a finished match or an entry into the
 * world.
 */
#include "quests/ladder/LadderAnswers.h"

#include "foundation/db/Query.h"
#include "foundation/net/InitialState.h"
#include "items/SampleInventory.h"
#include "quests/dungeons/InstanceMessages.h"
#include "quests/ladder/LadderMgr.h"
#include "social/team/TeamAnswers.h"
#include "world/SampleWorld.h"

#include <algorithm>

namespace {

const RegisterAnswers<LadderAnswers> registration;

constexpr MapNumber kSoloArena{158};
constexpr MapNumber kTrioArena{159};
constexpr Vec2 kSoloStart{288, 384};
// The first start is the player's own, because onApplyTrio requires the player to be first in the
// party. Partners take the others in party order.
constexpr std::array<Vec2, 3> kTrioStarts{Vec2{256, 448}, Vec2{256, 352}, Vec2{256, 544}};
constexpr int kLadderLevel = 30;
constexpr size_t kTrioSide = 3;

/// The level bands within which a party may be matched.
int bandOf(int level) {
    return LadderMgr::get_level_index(level);
}

} // namespace

LadderAnswers::LadderAnswers(StandInServer& server) : Answers(server, -1) {
    answer(&LadderAnswers::onApplySolo, &LadderAnswers::onApplyTrio, &LadderAnswers::onLeaveSolo,
           &LadderAnswers::onLeaveTrio, &LadderAnswers::onBuy, &LadderAnswers::onChallenge, &LadderAnswers::onRevive,
           &LadderAnswers::onState);
    entered_ = world().entered.connect(this, &LadderAnswers::reset);
    killed_ = world().killed.connect(this, &LadderAnswers::onKilled);
}

SampleWorld& LadderAnswers::world() const {
    return feature<SampleWorld>();
}

RoleId LadderAnswers::playerId() const {
    return world().player().id;
}

void LadderAnswers::reset() {
    queued = 0;
    fighting = false;
    // Makes matching and fight timers from before this entry stale.
    ++queueRound_;
    ownSide_.clear();
    homes_.clear();
}

void LadderAnswers::sendScore() {
    send(NET_SIS_1v1_score_info{.score = score, .matchesToday = matchesToday});
}

// The score is sent along when the client asks for its skills; requests for other kinds of state
// are passed over here.
void LadderAnswers::onState(const NET_SIC_get_role_init_state& request) {
    if (request.kind == InitialState::Skills)
        sendScore();
}

std::vector<RoleId> LadderAnswers::party() const {
    return feature<TeamAnswers>().members;
}

// Queues.

void LadderAnswers::onApplySolo(const NET_SIC_1v1_apply&) {
    // One result code answers all three cases: a low level, a place already in a queue, and a
    // fight in progress.
    if (world().player().level < kLadderLevel || queued != 0 || fighting)
        return send(NET_SIS_1v1_apply{{.result = kLevelTooLow}});
    queued = LadderMgr::kOneOnOne;
    send(NET_SIS_1v1_apply{{.result = 0}});
    // The round goes up as the timer is set. If the player applies in round 5, leaves and applies
    // again in round 6, the first timer still holds 5 and cannot start the second match early.
    server().after(kMatchingSeconds, [this, round = ++queueRound_] {
        if (round == queueRound_ && queued == LadderMgr::kOneOnOne)
            startSolo();
    });
}

void LadderAnswers::onApplyTrio(const NET_SIC_3V3_apply&) {
    if (world().player().level < kLadderLevel || queued != 0 || fighting)
        return send(NET_SIS_3V3_apply{{.result = kLevelTooLow}});
    // A player on its own is given two partners of its band.
    if (party().empty()) {
        for (const RoleId partner : kMatchedPartners)
            feature<TeamAnswers>().join(playerId(), partner);
    }
    // Read again, since the partners may have joined just above.
    const std::vector<RoleId> members = party();
    // The party must have exactly three members with the player in first place, so a member
    // further down the list cannot apply for it.
    if (members.size() != kTrioSide || members.front() != playerId())
        return send(NET_SIS_3V3_apply{{.result = kNoParty}});
    const int band = bandOf(world().player().level);
    // A member that is not in the world is refused in the same way as one from another level band.
    for (const RoleId id : members) {
        const SampleRole* member = world().find(id);
        if (!member || bandOf(member->level) != band)
            return send(NET_SIS_3V3_apply{{.result = NET_SIS_3V3_apply::kLevelsApart}});
    }
    queued = LadderMgr::kThreeOnThree;
    send(NET_SIS_3V3_apply{{.result = 0}});
    server().after(kMatchingSeconds, [this, round = ++queueRound_] {
        if (round == queueRound_ && queued == LadderMgr::kThreeOnThree)
            startTrio();
    });
}

void LadderAnswers::onLeaveSolo(const NET_SIC_1v1_leave_queue&) {
    // queued stays set during a fight, so without the second test a player could leave the queue
    // in the middle of a match.
    if (queued != LadderMgr::kOneOnOne || fighting)
        return send(NET_SIS_1v1_leave_queue{{.result = kNotQueued}});
    // The matching timer still fires, but finds queued at 0 and starts nothing.
    queued = 0;
    send(NET_SIS_1v1_leave_queue{{.result = 0}});
}

void LadderAnswers::onLeaveTrio(const NET_SIC_3v3_leave_queue&) {
    if (queued != LadderMgr::kThreeOnThree || fighting)
        return send(NET_SIS_3v3_leave_queue{{.result = kNotQueued}});
    queued = 0;
    send(NET_SIS_3v3_leave_queue{{.result = 0}});
}

// The fight.

LadderFighterRecord LadderAnswers::recordOf(RoleId id, int fighterScore) {
    const SampleRole* role = world().find(id);
    if (!role)
        return {.roleId = id, .score = fighterScore};
    return {.roleId = id,
            .score = fighterScore,
            .classType = static_cast<uint32_t>(role->roleClass),
            .sex = static_cast<uint32_t>(role->sex),
            .name = role->name};
}

void LadderAnswers::startSolo() {
    fighting = true;
    ownSide_ = {playerId()};
    SampleRole* rival = world().find(kSoloRival);
    if (!rival)
        return;
    // An earlier match may have left the rival hurt or dead.
    world().setHp(kSoloRival, rival->maxHp);
    world().teleport(kSoloArena, kSoloStart);
    // finish works out the rival's new score from this same sum, so the two have to change
    // together.
    const LadderFighterRecord record = recordOf(kSoloRival, score + kWinGain);
    send(MessageWriter(
             NET_SIS_1v1_get_info{
                 .roleId = record.roleId, .score = record.score, .classType = record.classType, .sex = record.sex})
             .appendTerminatedUtf16(record.name.str()));
    startClock();
}

void LadderAnswers::startTrio() {
    fighting = true;
    ownKills = enemyKills = 0;
    ownSide_ = party();
    // The player's partners come along to the arena, and the rivals stand up again.
    for (size_t place = 0; place < ownSide_.size() && place < kTrioStarts.size(); ++place) {
        // The player is left out because the teleport below moves it. For partners, the old map
        // and position are kept in homes_ until finish puts them back.
        if (SampleRole* member = world().find(ownSide_[place]); member && member->id != playerId()) {
            homes_[member->id] = {member->map, member->position};
            member->map = kTrioArena;
            member->position = member->home = kTrioStarts[place];
        }
    }
    for (const RoleId id : kTrioRivals) {
        if (const SampleRole* rival = world().find(id))
            world().setHp(id, rival->maxHp);
    }
    world().teleport(kTrioArena, kTrioStarts[0]);

    std::vector<LadderFighterRecord> records;
    // The server lists the sides mixed; the client sorts them.
    for (size_t place = 0; place < kTrioSide; ++place) {
        // The rivals stand at score, score + kWinGain and score + 2 * kWinGain. finish repeats
        // this sum from the score before the match, so both places must agree.
        records.push_back(recordOf(kTrioRivals[place], score + static_cast<int>(place) * kWinGain));
        if (place < ownSide_.size())
            records.push_back(recordOf(ownSide_[place], ownSide_[place] == playerId() ? score : score - kLossCost));
    }
    send(MessageWriter(NET_SIS_3v3_get_info{}).appendList(records));
    startClock();
}

void LadderAnswers::startClock() {
    // The arena counts down as a dungeon does, and the client shows the time left beside its map.
    send(NET_SIS_enter_instance{.timeLimit = static_cast<uint32_t>(kFightSeconds), .result = 0});
    // The clock keeps the round of the application that led to this fight. A kill that ends the
    // match earlier raises the round in finish, and the clock then has no effect.
    server().after(kFightSeconds, [this, round = queueRound_] {
        if (round == queueRound_ && fighting)
            finish(isAhead());
    });
}

// Decides a match that runs out of time; a tie goes to the player.
bool LadderAnswers::isAhead() {
    if (queued == LadderMgr::kThreeOnThree)
        return ownKills >= enemyKills;
    const SampleRole* rival = world().find(kSoloRival);
    const PlayerState& player = world().player();
    // Compares shares of health by multiplying crosswise, which avoids a division that would
    // round. With 50 of 100 against 90 of 200, 50 * 200 = 10000 is at least 90 * 100 = 9000, so
    // the player is ahead. A rival that is gone counts as beaten.
    return !rival || player.hp * rival->maxHp >= rival->hp * player.maxHp;
}

// In a one-on-one match the first death on either side ends the fight. In a three-on-three match
// the player's side wins at once when its kills reach the number of rivals, while the enemy's
// kills are only counted, for isAhead to weigh when time runs out.
void LadderAnswers::onKilled(const SampleRole& victim, RoleId) {
    if (!fighting)
        return;
    const bool ownSide = std::ranges::count(ownSide_, victim.id) > 0;
    const bool rival = victim.id == kSoloRival || std::ranges::count(kTrioRivals, victim.id) > 0;
    if (queued == LadderMgr::kOneOnOne) {
        // The argument is true when the rival fell, which makes it a win.
        if (ownSide || rival)
            finish(rival);
        return;
    }
    if (!ownSide && !rival)
        return;
    send(NET_SIS_PVP_Map_Kill{.roleId = victim.id});
    if (ownSide)
        ++enemyKills;
    // ownKills goes up only for a rival, since the left side is tested first.
    if (rival && ++ownKills == static_cast<int>(kTrioRivals.size()))
        finish(true);
}

void LadderAnswers::onRevive(const NET_SIC_role_revive&) {
    // In the arena the fallen stand up where their side began.
    PlayerState& player = world().player();
    if (!fighting || !player.isDead())
        return;
    world().setHp(player.id, player.maxHp);
    send(NET_SIS_role_revive{.roleId = player.id});
    world().teleport(kCurrentMap, queued == LadderMgr::kOneOnOne ? kSoloStart : kTrioStarts[0]);
}

// Both a kill and the clock may lead here; the test of fighting lets only the first of them settle
// the match.
void LadderAnswers::finish(bool won) {
    if (!fighting)
        return;
    const int kind = queued;
    // The rivals' results start from the score before the match, which the next line overwrites.
    const int before = score;
    // A loss cannot take the score below 0.
    score = std::max(0, score + (won ? kWinGain : -kLossCost));
    ++matchesToday;
    if (kind == LadderMgr::kOneOnOne) {
        send(NET_SIS_1v1_score_result{.won = won ? 1U : 0U,
                                      .ownScore = score,
                                      .opponentScore = before + kWinGain + (won ? -kLossCost : kWinGain),
                                      .matchesToday = matchesToday});
        send(NET_SIS_1v1_result{});
    } else {
        NET_SIS_3v3_result result{.won = won ? 1U : 0U, .matchesToday = matchesToday};
        // The rivals' scores, and the player's; the partners' are left out, so that the client works them out.
        for (size_t place = 0; place < kTrioRivals.size(); ++place) {
            const int rivalScore = before + static_cast<int>(place) * kWinGain;
            result.scores[place] = {kTrioRivals[place], won ? rivalScore - kLossCost : rivalScore + kWinGain};
        }
        result.scores[kTrioRivals.size()] = {playerId(), score};
        for (size_t place = kTrioRivals.size() + 1; place < result.scores.size(); ++place)
            result.scores[place] = {kNoId, 0};
        send(result);
    }
    fighting = false;
    queued = 0;
    // Makes the fight clock stale, so it cannot end a later match.
    ++queueRound_;
    ownSide_.clear();
    server().after(kReturnSeconds, [this] {
        // The exchange empties homes_ as the partners go back, so no old place is left for the
        // next match. Partners that have left the world are skipped.
        for (const auto& [id, home] : std::exchange(homes_, {})) {
            if (SampleRole* member = world().find(id)) {
                member->map = home.first;
                member->position = member->home = home.second;
            }
        }
        // A player who lost by dying gets full health before the journey to town.
        if (world().player().isDead())
            world().setHp(playerId(), world().player().maxHp);
        world().teleport(kSampleTown, kSampleStart);
        sendScore();
    });
}

// The exchange and the challenges.

void LadderAnswers::onBuy(const NET_SIC_Buy_PVP_item& request) {
    Query row("SELECT Fraction, ItemId FROM Tianti WHERE \"index\" = ?1", request.index);
    const Row* found = row.next();
    if (!found)
        return send(NET_SIS_Buy_PVP_item{.result = NET_SIS_Buy_PVP_item::kScoreTooLow});
    const int price = found->integer(0);
    if (score < price)
        return send(NET_SIS_Buy_PVP_item{.result = NET_SIS_Buy_PVP_item::kScoreTooLow});
    // The item is handed over before the score is charged, so a full bag costs nothing.
    if (!feature<SampleInventory>().give(found->unsignedInteger(1), 1, ObtainReason::Silent))
        return send(NET_SIS_Buy_PVP_item{.result = NET_SIS_Buy_PVP_item::kBagFull});
    score -= price;
    send(NET_SIS_Buy_PVP_item{.result = 0});
    sendScore();
}

// Returns the challenge with the player itself as the caller and the kind unchanged; it does not
// touch the queue or start a fight.
void LadderAnswers::onChallenge(const NET_SIC_Fight_whtih_me& request) {
    send(NET_SIS_Fight_whtih_me{.callerId = playerId(), .kind = request.kind, .result = 0});
}
