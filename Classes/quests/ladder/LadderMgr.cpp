/*
 * Keeps the client's state of the ladder arena and turns the server's messages into screens. A
 * granted application sets queued and vsType; the message with the fighters then starts the match
 * and sets matchReady, and update() opens the versus screen once the arena map is there. The
 * result message ends the match, merges the new scores into the fighters, shows the result screen
 * and empties the lists. From then on a change of map can be stored, until endMapChangeHold()
 * carries it out. Requests leave queued and vsType alone: the answers set them.
 */
#include "quests/ladder/LadderMgr.h"

#include "foundation/audio/AudioPlayer.h"
#include "foundation/db/Query.h"
#include "foundation/text/CutText.h"
#include "foundation/text/StringMgr.h"
#include "quests/ladder/LadderHooks.h"
#include "quests/ladder/LadderMessages.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "quests/ladder/LadderSettlemenUiLayer.h"
#include "quests/ladder/LadderTexts.h"
#include "quests/ladder/LadderUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/helpers/GameLookups.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldMessages.h"
#include "world/display/HudHooks.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

using namespace ladder_texts;

namespace {

constexpr int kVersusZOrder = 170;
constexpr int kResultZOrder = 10005;
constexpr float kChallengeInterval = 5;
/// A result that lacks a fighter's new score costs that fighter so much, down to nothing.
constexpr int kMissingScorePenalty = 20;
/// Those at this level or below hear nobody's challenge, unless their attribute 114 is above 0. A role keeps only 45
/// attributes, so that one reads 0 and the level alone decides.
constexpr int kChallengeHearingLevel = 15;
constexpr auto kAttrHearsChallenges = static_cast<eRoleAttribute>(114);
constexpr size_t kSoloNameBytes = 512;
constexpr size_t kTrioNameBytes = 64;

// The lowest level of each band after the first; get_level_index() needs them in ascending order.
constexpr std::array<int, 3> kBandLevels{30, 40, 50};
constexpr size_t kClassCount = 3;
/// The portraits by class and sex, male first: those of the versus screen, then those of the result.
constexpr std::array kRoleFrames{"Ladder_zhan_m_begin", "Ladder_zhan_w_begin", "Ladder_fa_m_begin", "Ladder_fa_w_begin",
                                 "Ladder_ci_m_begin",   "Ladder_ci_w_begin",   "Ladder_zhan_m_end", "Ladder_zhan_w_end",
                                 "Ladder_fa_m_end",     "Ladder_fa_w_end",     "Ladder_ci_m_end",   "Ladder_ci_w_end"};
constexpr std::array kClassIcons{"Ladder_zhan_text", "Ladder_fa_text", "Ladder_ci_text"};
constexpr uint32_t kMale = 1;

bool onArenaMap() {
    return MapManager::getInstance()->isLadderMap();
}

// Classes count from 1, so 0 is no class. The tables of portraits and icons are indexed only after
// this check.
bool isClass(uint32_t classType) {
    return classType >= 1 && classType <= kClassCount;
}

// Only reports a bad record; the fighter is still used, and the portrait lookups return an empty
// name for an unknown class.
void checkRecord(const ladderRoleDate& fighter) {
    if (!isClass(fighter.classType) || fighter.sex > kMale || fighter.name.empty())
        logError("the ladder fighter {} has class {}, sex {} and name \"{}\"", fighter.roleId, fighter.classType,
                 fighter.sex, fighter.name);
}

HudHooks::MiniMap& miniMap() {
    return hudHooks().miniMap;
}

} // namespace

LadderMgr* LadderMgr::getInstance() {
    return &singleton<LadderMgr>();
}

LadderMgr::LadderMgr() {
    // This handler is kept apart from handlers_, so that it survives the clearing in init() and
    // destroy().
    lifelong_.add(this, &LadderMgr::onScoreInfo);
}

void LadderMgr::init() {
    matchLimit = kDailyMatches;
    matchesToday = 0;
    inBattle = queued = matchReady = holdMapChange = false;
    vsType = kNoMatch;
    ownScore = 0;
    challengeTimer = 0;
    challengeAllowed = true;
    heldMapChange.reset();
    // Cleared first, so that a second init() does not register the handlers twice.
    handlers_.clear();
    handlers_.add(this, &LadderMgr::onApply1v1, &LadderMgr::onLeaveQueue1v1, &LadderMgr::onResult1v1,
                  &LadderMgr::onGetInfo1v1, &LadderMgr::onScoreResult1v1, &LadderMgr::onApply3v3,
                  &LadderMgr::onLeaveQueue3v3, &LadderMgr::onGetInfo3v3, &LadderMgr::onResult3v3,
                  &LadderMgr::onBuyPvpItem, &LadderMgr::onMapKill, &LadderMgr::on_SIS_Fight_whtih_me);
    readExchangeList();
}

void LadderMgr::destroy() {
    vsType = kNoMatch;
    inBattle = queued = matchReady = holdMapChange = false;
    matchesToday = 0;
    ownScore = 0;
    heldMapChange.reset();
    handlers_.clear();
}

void LadderMgr::readExchangeList() {
    exchangeList.clear();
    for (const Row& row : Query("SELECT * FROM Tianti"))
        exchangeList.push_back(
            {.index = row.integer("index"), .Fraction = row.integer("Fraction"), .ItemId = row.integer("ItemId")});
}

void LadderMgr::update(float seconds) {
    challengeTimer += seconds;
    if (challengeTimer > kChallengeInterval) {
        challengeTimer = 0;
        challengeAllowed = true;
    }
    // The fighters may be announced before the arena map is loaded, so matchReady waits here until
    // the map is right and no versus screen is open.
    if (!matchReady || !onArenaMap() || LadderQueueUiLayer::isopen())
        return;
    // Tried once: a screen that cannot be built is not tried again every frame.
    matchReady = false;
    const Ref<LadderQueueUiLayer> versus = LadderQueueUiLayer::openUi();
    Node* scene = UiMgr::getCurScene();
    if (!versus || !ensure(scene))
        return;
    // The screen learns the kind of match before it enters the scene, and its animation starts
    // only once it is there.
    versus->set_LadderVSType(vsType);
    scene->addChild(versus, kVersusZOrder, LadderQueueUiLayer::kTag);
    versus->runAnim();
    if (vsType == kThreeOnThree)
        miniMap().showLadderCountUi(true);
}

bool LadderMgr::isVsBattle() const {
    return inBattle && onArenaMap();
}

void LadderMgr::get_pipeSaiNum(int& used, int& limit) const {
    used = matchesToday;
    limit = matchLimit;
}

// Requests.

void LadderMgr::on1v1Apply() {
    // queued is set by the server's answer, not here, so it refuses an application only after an
    // earlier one was granted.
    if (queued)
        return showTipText(kTextQueuedAlready);
    if (matchesToday >= matchLimit)
        return showTip(kNoMatchesLeft);
    sendMessage(NET_SIC_1v1_apply{});
}

void LadderMgr::on3v3_apply() {
    if (queued)
        return showTipText(kTextQueuedAlready);
    if (matchesToday >= matchLimit)
        return showTip(kNoMatchesLeft);
    // The hook lists the others without the local player. A side has 6 / 2 = 3 fighters, so two
    // others pass and three, a party of four, are refused.
    if (ladderHooks().members().size() >= kTrioFighters / 2)
        return showTipText(kTextTeamTooLarge);
    sendMessage(NET_SIC_3V3_apply{});
}

void LadderMgr::onLeave_Queue() {
    // The waiting display goes at once, but queued and vsType stay until the server grants the
    // leave in onLeftQueue().
    showWaiting(false);
    sendMessage(NET_SIC_1v1_leave_queue{});
}

void LadderMgr::on3v3_leave_queue() {
    showWaiting(false);
    sendMessage(NET_SIC_3v3_leave_queue{});
}

void LadderMgr::onFight_whtih_me(int kind) {
    if (!challengeAllowed)
        return;
    // Closes the gate until update() has counted more than five seconds; the timer restarts here,
    // since it also runs while challenges are allowed.
    challengeAllowed = false;
    challengeTimer = 0;
    sendMessage(NET_SIC_Fight_whtih_me{.kind = static_cast<ELadderChallenge>(kind)});
}

void LadderMgr::on_Buy_PVP_item(int index) {
    // The request has a byte for the row: a larger index would buy another row.
    if (index >= 0 && index <= std::numeric_limits<uint8_t>::max())
        sendMessage(NET_SIC_Buy_PVP_item{.index = static_cast<uint8_t>(index)});
}

void LadderMgr::addLocalDeathNum() {
    ++ownDeaths;
    miniMap().scheduleDeathTime();
}

// The window and the bands.

void LadderMgr::showWaiting(bool show) {
    notifyUi(&LadderUi::showPiPeTexTime, show);
}

void LadderMgr::refreshCounters() {
    notifyUi(&LadderUi::updateFraction);
    notifyUi(&LadderUi::updeteDuiZhanNum);
}

// Counts the bounds that are not above the level: 29 gives band 0, 30 gives 1, 49 gives 2, and 50
// or more gives 3.
int LadderMgr::get_level_index(int level) {
    return static_cast<int>(std::ranges::upper_bound(kBandLevels, level) - kBandLevels.begin());
}

// Names the first member whose band differs from the local player's. A leader of level 42 is in
// band 2; a member of level 35 is in band 1 and is reported as lower. When all share a band,
// nothing is shown.
void LadderMgr::checkLevelBands() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    const int band = get_level_index(player->getLevel());
    const std::vector<LadderPartyMember> members = ladderHooks().members();
    const auto differs = std::ranges::find_if(
        members, [band](const LadderPartyMember& member) { return get_level_index(member.level) != band; });
    if (differs == members.end())
        return;
    const int textId = get_level_index(differs->level) < band ? kTextMemberBandLower : kTextMemberBandHigher;
    showMessageBox(replaceStr(uiText(textId), kPlaceholder, differs->name));
}

// Portraits.

std::string LadderMgr::get_RoleFrame(uint32_t classType, uint32_t sex, bool begin) {
    if (!isClass(classType))
        return {};
    // Two portraits for each class, male first, and the result's six after the versus screen's
    // six. Class 2, female, gives (2 - 1) * 2 + 1 = 3, "Ladder_fa_w_begin", and 3 + 6 = 9,
    // "Ladder_fa_w_end", for the result.
    const size_t portrait = (classType - 1) * 2 + (sex == kMale ? 0 : 1);
    return kRoleFrames[begin ? portrait : portrait + kClassCount * 2];
}

std::string LadderMgr::get_classIcon(uint32_t classType) {
    return isClass(classType) ? kClassIcons[classType - 1] : "";
}

// Leaves the score unset, which the caller fills in; without a local player the record stays at
// its defaults.
ladderRoleDate LadderMgr::ownRecord() {
    ladderRoleDate own;
    const LocalPlayer* player = localPlayer();
    if (!player)
        return own;
    int classType = 0;
    int sex = 0;
    get_roleTypeToClass_Sex(player->getRoleType(), classType, sex);
    own.roleId = player->getId();
    own.classType = static_cast<uint32_t>(classType);
    own.sex = static_cast<uint32_t>(sex);
    own.name = player->getNameUtf8();
    return own;
}

// Handlers.

unsigned LadderMgr::onScoreInfo(const NET_SIS_1v1_score_info& msg) {
    ownScore = msg.score;
    matchesToday = msg.matchesToday;
    matchLimit = kDailyMatches;
    notifyUi(&LadderUi::updeteDuiZhanNum);
    notifyUi(&LadderUi::updateFraction);
    return 0;
}

unsigned LadderMgr::onApply1v1(const NET_SIS_1v1_apply& msg) {
    // A refusal also resets vsType, so queued and vsType agree after each answer.
    queued = msg.result == 0;
    vsType = queued ? kOneOnOne : kNoMatch;
    showWaiting(queued);
    if (!queued)
        runMsgError(kMessageName<NET_SIS_1v1_apply>, static_cast<int>(msg.result));
    return 0;
}

unsigned LadderMgr::onApply3v3(const NET_SIS_3V3_apply& msg) {
    queued = msg.result == 0;
    vsType = queued ? kThreeOnThree : kNoMatch;
    showWaiting(queued);
    if (queued)
        return 0;
    const LocalPlayer* player = localPlayer();
    // Only the leader is told which member is out of band; other members, and other errors, get
    // the general message for the result.
    if (msg.result == NET_SIS_3V3_apply::kLevelsApart && player && player->getId() == ladderHooks().leaderId())
        checkLevelBands();
    else
        runMsgError(kMessageName<NET_SIS_3V3_apply>, static_cast<int>(msg.result));
    return 0;
}

void LadderMgr::onLeftQueue(const LadderAnswer& msg, std::string_view name) {
    // A refused leave changes neither queued nor vsType: the player still counts as queued.
    if (msg.result != 0)
        return runMsgError(name, static_cast<int>(msg.result));
    queued = false;
    showWaiting(false);
    vsType = kNoMatch;
}

unsigned LadderMgr::onLeaveQueue1v1(const NET_SIS_1v1_leave_queue& msg) {
    onLeftQueue(msg, kMessageName<NET_SIS_1v1_leave_queue>);
    return 0;
}

unsigned LadderMgr::onLeaveQueue3v3(const NET_SIS_3v3_leave_queue& msg) {
    onLeftQueue(msg, kMessageName<NET_SIS_3v3_leave_queue>);
    return 0;
}

void LadderMgr::startMatch(int type) {
    // The list is emptied here, so the handlers must fill in the fighters after this call.
    fighters.clear();
    inBattle = true;
    vsType = type;
    matchReady = true;
    queued = false;
    ownDeaths = 0;
}

unsigned LadderMgr::onGetInfo1v1(const NET_SIS_1v1_get_info& msg, MessageReader& tail) {
    const std::string name = tail.readTerminatedUtf16();
    LocalPlayer* player = localPlayer();
    if (player)
        player->tell(kMsgStop);
    startMatch(kOneOnOne);

    const ladderRoleDate opponent{.roleId = msg.roleId,
                                  .score = msg.score,
                                  .classType = msg.classType,
                                  .sex = msg.sex,
                                  .name = cutToBytes(name, kSoloNameBytes)};
    ladderRoleDate own = ownRecord();
    own.score = ownScore;
    checkRecord(opponent);
    checkRecord(own);
    // The local player comes first and the opponent second; onScoreResult1v1() assigns the new
    // scores by these positions.
    fighters = {own, opponent};

    // A one-on-one match is fought alone.
    if (ladderHooks().isInTeam())
        ladderHooks().onSignalLeaveTeamConfirm();
    return 0;
}

unsigned LadderMgr::onGetInfo3v3(const NET_SIS_3v3_get_info&, MessageReader& tail) {
    const std::vector<LadderFighterRecord> records = tail.readList<LadderFighterRecord>(kTrioFighters);
    // Checked before startMatch(), so that a message cut short leaves the state as it was.
    if (!tail.ok())
        return 0;
    startMatch(kThreeOnThree);
    const LocalPlayer* player = localPlayer();
    const RoleId ownId = player ? player->getId() : kNoId;
    std::vector<ladderRoleDate> ownSide;
    std::vector<ladderRoleDate> otherSide;
    for (const LadderFighterRecord& record : records) {
        const ladderRoleDate fighter{.roleId = record.roleId,
                                     .score = record.score,
                                     .classType = record.classType,
                                     .sex = record.sex,
                                     .name = cutToBytes(record.name.str(), kTrioNameBytes)};
        checkRecord(fighter);
        // The server's record is taken as the newer value of the local player's score.
        if (fighter.roleId == ownId)
            ownScore = fighter.score;
        // The local player is tested by id as well as through the teammate hook, to land on the
        // own side whatever the hook says of him.
        if (fighter.roleId == ownId || roleHooks().is_teammate(fighter.roleId))
            ownSide.push_back(fighter);
        else
            otherSide.push_back(fighter);
    }
    // The own side goes first, then the other; within each side the server's order is kept.
    fighters = std::move(ownSide);
    fighters.insert(fighters.end(), otherSide.begin(), otherSide.end());
    if (LocalPlayer* local = localPlayer())
        local->forceStand();
    return 0;
}

// Resets the match but keeps the fighters, from which the result handlers still have to build the
// results. They empty that list themselves once the screen is open.
void LadderMgr::endMatch() {
    results.clear();
    queued = false;
    inBattle = false;
    vsType = kNoMatch;
    ownDeaths = 0;
    holdMapChange = true;
}

void LadderMgr::openResult(int type, bool won) {
    // The match may end while the versus screen is still shown, or before it was opened; clearing
    // matchReady keeps update() from opening it afterwards.
    if (Node* versus = LadderQueueUiLayer::get_ui())
        versus->removeFromParent();
    matchReady = false;
    // The handlers store the new score and match count before they call openResult(), so the
    // window shows the new values here.
    refreshCounters();
    if (const Ref<LadderSettlemenUiLayer> result = LadderSettlemenUiLayer::openUi()) {
        // The screen copies the scores now: the lists are emptied below.
        result->set_LadderVSType(type, won);
        if (Node* scene = UiMgr::getCurScene(); ensure(scene))
            scene->addChild(result, kResultZOrder);
    }
    hudHooks().portrait.onBattleBtnPressed(kBattlePeace);
}

unsigned LadderMgr::onScoreResult1v1(const NET_SIS_1v1_score_result& msg) {
    endMatch();
    ownScore = msg.ownScore;
    matchesToday = msg.matchesToday;
    // If the match's start was not received, there are no fighters to pair with the scores:
    // results stays empty, but the result screen opens all the same.
    if (fighters.size() == 2) {
        results = fighters;
        results[0].score = msg.ownScore;
        results[1].score = msg.opponentScore;
    }
    openResult(kOneOnOne, msg.won != 0);
    results.clear();
    fighters.clear();
    return 0;
}

unsigned LadderMgr::onResult3v3(const NET_SIS_3v3_result& msg) {
    endMatch();
    matchesToday = msg.matchesToday;
    const LocalPlayer* player = localPlayer();
    const RoleId ownId = player ? player->getId() : kNoId;
    for (size_t k = 0; k < fighters.size(); ++k) {
        ladderRoleDate fighter = fighters[k];
        // Paired by role id, not by position, because onGetInfo3v3() has regrouped the fighters by
        // side. A fighter without a new score falls from 1500 to 1480, or from 15 to 0.
        const auto pair = std::ranges::find(msg.scores, fighter.roleId, &LadderNewScore::roleId);
        fighter.score = pair != msg.scores.end() ? pair->score : std::max(0, fighter.score - kMissingScorePenalty);
        results.push_back(fighter);
        // This index follows the order of the message, not that of the fighters. With all six
        // fighters listed, the loop passes each of its entries and so meets the local player's.
        if (k < msg.scores.size() && msg.scores[k].roleId == ownId)
            ownScore = msg.scores[k].score;
    }
    openResult(kThreeOnThree, msg.won != 0);
    miniMap().showLadderCountUi(false);
    results.clear();
    fighters.clear();
    return 0;
}

unsigned LadderMgr::onResult1v1(const NET_SIS_1v1_result&) {
    return 0;
}

unsigned LadderMgr::onMapKill(const NET_SIS_PVP_Map_Kill& msg) {
    // Deaths are counted on the mini-map in three-on-three matches only.
    if (vsType != kThreeOnThree)
        return 0;
    const LocalPlayer* player = localPlayer();
    const bool ownSide = roleHooks().is_teammate(msg.roleId) || (player && player->getId() == msg.roleId);
    // A death on the own side is a kill for the enemy, and the other way round.
    miniMap().add_battleRoleDeath(msg.roleId, ownSide ? kSideEnemyKill : kSideOwnKill);
    return 0;
}

unsigned LadderMgr::onBuyPvpItem(const NET_SIS_Buy_PVP_item& msg) {
    // Only these two refusals are reported; any other result passes silently.
    if (msg.result == NET_SIS_Buy_PVP_item::kBagFull)
        showTipText(kTextBagFull);
    else if (msg.result == NET_SIS_Buy_PVP_item::kScoreTooLow)
        showTip(kScoreTooLow);
    return 0;
}

unsigned LadderMgr::on_SIS_Fight_whtih_me(const NET_SIS_Fight_whtih_me& msg) {
    const LocalPlayer* player = localPlayer();
    if (msg.result != 0) {
        // A failed challenge concerns nobody but the one who shouted it.
        if (player && player->getId() == msg.callerId)
            runMsgError(kMessageName<NET_SIS_Fight_whtih_me>, static_cast<int>(msg.result));
        return 0;
    }
    // At level 15 the challenge is dropped, at 16 it is shown.
    if (!player || (player->getLevel() <= kChallengeHearingLevel && player->getAttribute(kAttrHearsChallenges) <= 0))
        return 0;
    std::string text;
    if (msg.kind == kChallengeSolo)
        text = uiText(kTextSoloChallenge);
    else if (msg.kind == kChallengeTrio)
        text = uiText(kTextTrioChallenge);
    ladderHooks().pushChallengeLine(msg.callerId, msg.kind, text);
    return 0;
}

// The held change of map.

void LadderMgr::storeMapChange(ByteView message) {
    // Holds one message at most: a later one replaces it.
    heldMapChange.emplace(message.begin(), message.end());
}

void LadderMgr::endMapChangeHold() {
    holdMapChange = false;
    // The message is taken out before it is used, so that it cannot be carried out a second time.
    std::optional<std::vector<uint8_t>> held = std::exchange(heldMapChange, std::nullopt);
    // A world that is closing has no map to change to.
    if (!held || !World::getInstance()->isOpen())
        return;
    NET_SIS_goto_new_map change{};
    // A message that is too short is dropped; of a longer one, just the leading bytes that make up
    // the structure are used.
    if (!ensure(held->size() >= sizeof(change)))
        return;
    // Copied into a real structure, since the stored bytes are only a byte array.
    std::memcpy(&change, held->data(), sizeof(change));
    World::getInstance()->onGotoNewMap(change);
    AudioPlayer::getSigletonPtr()->resumeMusic();
}
