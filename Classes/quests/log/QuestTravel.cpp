// Walking the player to where a quest goes on, and completing a daily quest with a token instead.
#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/log/QuestLogHooks.h"
#include "quests/log/QuestLogTexts.h"
#include "quests/log/QuestMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace quest_log_texts;

namespace {

// Measured in the units of role positions; a player who stands exactly 70 away has already
// arrived.
constexpr float kArrivalDistance = 70;
constexpr MapNumber kMapWithoutPosthouse{111};

/// The guide teaches automatic play in the first, and the second is fought by hand.
constexpr QuestId kAutoPlayLesson = 1001;
constexpr QuestId kManualFight = 1031;

constexpr int kTextNoTravelHere = 180;
constexpr int kTextNoToken = 2217;
constexpr int kTextOfferOneKey = 2218;

// The state decides who is worth walking to: the giver while the quest is on offer, the objective
// while it runs, the receiver once it is done. Other states yield 0, which the caller puts through
// the same lookup and validity check as a real type.
uint32_t targetOf(const s_quest_detail& quest, QuestState state) {
    switch (state) {
    case QuestState::Acceptable:
        return quest.accept_id;
    case QuestState::InProgress:
        return quest.attack_id;
    case QuestState::Completable:
        return quest.complete_id;
    default:
        return 0;
    }
}

const CreatureRow& creature(uint32_t typeId) {
    return RoleManager::getInstance()->getCreatureInfo(typeId);
}

bool isFought(const CreatureRow& row) {
    return row.type == kUseFight || row.type == kUseFightBoss;
}

MapNumber currentMap() {
    return MapManager::getInstance()->getCurMapNumber();
}

const f_item* findToken() {
    return PackageManager::getInstance()->getItemOfType(EICT_Bag, QuestMgr::kOneKeyToken);
}

} // namespace

// Picks the creature for the quest's present state, records it as the automatic target, then
// offers the token or sets off. Nothing is recorded for an unknown quest or one above the player's
// level. The rest of the trip is finished by onPathFinished, or by onIsGotoMapQuest when the
// target map is reached first.
void QuestMgr::onQuestTraceSelect(QuestId qid) {
    const s_quest_detail* quest = findQuest(qid);
    if (!quest || playerLevel() < quest->level)
        return;
    const QuestState state = getQuestState(qid);
    const uint32_t targetType = targetOf(*quest, state);
    const CreatureRow& target = creature(targetType);
    if (!target.isValid()) {
        // With no creature to walk to, a short ring quest can still be finished by token. The
        // automatic quest is cleared here so that declining the box does not send the player to a
        // target left from an earlier quest.
        if (quest->type == eQuestType::ShortDailyRing && offerOneKey(*quest)) {
            autoQuest_ = kNoQuest;
            autoTargetMap_ = kNoTargetMap;
        }
        return;
    }

    oneKeyQuest_ = autoQuest_ = qid;
    lastAutoQuest_ = kNoQuest;
    // The target is stored before the token is offered, because MeRiRenWuNo walks to it when the
    // player declines.
    autoTargetPos_ = Vec2(target.x, target.y);
    autoTargetMap_ = MapNumber{target.map};
    autoTargetType_ = targetType;
    ensure(target.map != 0);
    NewPlayerGuider::getInstance()->onTasktraceSelectItem();

    // While the box is open the trip waits; its two buttons decide how it goes on.
    if (offerOneKey(*quest))
        return;
    // The posthouse serves a daily ring quest whose creature has a destination, and just for
    // crossing maps after the quest is accepted. With the target on map 5 and the player on map 3,
    // an accepted quest rides; one still to be accepted, or a player already on map 5, goes on
    // foot.
    const bool hasPosthouse = quest->type == eQuestType::DailyRing && target.gotoId > 0;
    if (hasPosthouse && currentMap() != autoTargetMap_ && state != QuestState::Acceptable)
        travelByPosthouse(target.gotoId);
    else
        walkToTarget();
}

void QuestMgr::walkToTarget() {
    if (LocalPlayer* player = localPlayer(); player && autoTargetMap_ != kNoTargetMap)
        player->runPathTo(autoTargetPos_, autoTargetMap_);
}

// Refusals come in order: a battle or the map without a posthouse also ends the guide, a role in a
// static state just gets a tip, and without a local player nothing happens. A refusal leaves the
// automatic target as it was.
void QuestMgr::travelByPosthouse(int destination) {
    if (LadderMgr::getInstance()->isVsBattle() || currentMap() == kMapWithoutPosthouse) {
        NewPlayerGuider::getInstance()->stopGuide();
        showTipText(kTextNoTravelHere);
    } else if (const LocalPlayer* player = localPlayer(); player && player->isRoleInStaticState()) {
        showTipText(kTextCannotMoveNow);
    } else if (player) {
        sendMessage(NET_SIC_posthouse{.destination = destination});
    }
}

// Leaves the objective for the quest's next stop, but just when that objective is fought or
// gathered. The player is made to stand first; onQuestTraceSelect then chooses the new target from
// the state the quest has by now.
void QuestMgr::returnFromObjective(QuestId qid) {
    const CreatureRow& objective = creature(getQuestDetailData(qid).attack_id);
    LocalPlayer* player = localPlayer();
    if (!player || !objective.isValid() || !(isFought(objective) || objective.type == kUseGather))
        return;
    player->forceStand();
    onQuestTraceSelect(qid);
}

bool QuestMgr::isAtTarget() const {
    return localPlayer() && glm::distance(localPlayer()->getPosition(), autoTargetPos_) <= kArrivalDistance;
}

// Acts on the target once the player stands on its map, within reach, for a quest that is still
// traced. Otherwise the automatic quest is kept, so a path that ended on the way can be taken up
// again.
void QuestMgr::onPathFinished() {
    // Acting on a role to which no path leads reports another arrival, from within this one.
    if (autoTargetType_ == kNoId)
        return;
    if (!isAtTarget() || currentMap() != autoTargetMap_ || !traced_.contains(autoQuest_))
        return;
    const CreatureRow& target = creature(autoTargetType_);
    if (isFought(target))
        arriveAtMonsters();
    else if (const Role* role = RoleManager::getInstance()->getRoleByTypeId(autoTargetType_))
        arriveAtRole(*role, target.type);
    // Cleared after the arrival calls, since both of them read autoQuest_. The finished quest
    // stays known as lastAutoQuest_ until the next selection or stop.
    lastAutoQuest_ = std::exchange(autoQuest_, kNoQuest);
    oneKeyQuest_ = kNoQuest;
}

// Fights start automatic play, with two exceptions: the lesson closes the open windows and lets
// the guide take over, and the manual fight starts nothing.
void QuestMgr::arriveAtMonsters() {
    if (autoQuest_ == kAutoPlayLesson) {
        UiMgr::getInstance()->closeAllOpendUi();
        questLogHooks().resetShowState();
        NewPlayerGuider::getInstance()->onAutoAction();
    } else if (autoQuest_ != kManualFight) {
        AutoActionMgr::getInstance()->BeginOrEnd();
    }
}

void QuestMgr::arriveAtRole(const Role& role, int use) {
    // Must precede attackTo: a nested onPathFinished then finds kNoId and returns instead of
    // acting on the same role twice.
    autoTargetType_ = kNoId;
    // Gathering returns here, so the guide is not told that the path has ended, unlike in the
    // other cases.
    if (use == kUseGather && canSerach(role.getTypeId()))
        return localPlayer()->attackTo(role.getId(), true);

    if (use == kUseOperate) {
        localPlayer()->attackTo(role.getId(), false);
    } else if (use == kUseTalk && getQuestState(autoQuest_) == QuestState::InProgress) {
        // While the quest runs, the person is its objective and joins the talk list; in other
        // states the talk window opens with this quest selected, to accept it or hand it in.
        questLogHooks().talk.doAppendItem(role.getTypeId(), role.getId());
    } else if (use == kUseTalk) {
        npcRoleId_ = role.getId();
        npcTypeId_ = role.getTypeId();
        questLogHooks().talk.open();
        onSelect(autoQuest_);
    }
    NewPlayerGuider::getInstance()->onQuestFindpathEnd(autoQuest_);
}

// Takes up the walk after a change of map: a posthouse ride brings the player to the map, not to
// the creature.
void QuestMgr::onIsGotoMapQuest() {
    if (currentMap() == autoTargetMap_ && autoQuest_ != kNoQuest && !isAtTarget())
        walkToTarget();
}

void QuestMgr::stopAutoQuest() {
    autoQuest_ = lastAutoQuest_ = oneKeyQuest_ = kNoQuest;
}

/// True when the box has been shown.
bool QuestMgr::offerOneKey(const s_quest_detail& quest) {
    // A completable quest gets no offer, as only handing it in is left; the ring type and a token
    // in the bag are needed too.
    const QuestState state = getQuestState(quest.qid);
    const bool isOpen = state == QuestState::InProgress || state == QuestState::Acceptable;
    if (!quest.isRing() || !isOpen || !findToken())
        return false;
    oneKeyQuest_ = quest.qid;
    // The touch that offered the box may switch automatic play off, which forgets the quest.
    showConfirmBox(uiText(kTextOfferOneKey), kCaptionNotice, kCompleteNow)
        .onOk([this, qid = quest.qid] {
            oneKeyQuest_ = qid;
            MeRiRenWu();
        })
        .onCancel([this] { MeRiRenWuNo(); });
    return true;
}

// The token is looked up again because the bag may have changed while the box was open. A quest
// not yet in progress is accepted first, and oneKeyPending_ marks that its completion request is
// still to be sent.
void QuestMgr::MeRiRenWu() {
    if (!findToken())
        return showTipText(kTextNoToken);
    if (!findQuest(oneKeyQuest_))
        return;
    oneKeyPending_ = getQuestState(oneKeyQuest_) != QuestState::InProgress;
    if (oneKeyPending_)
        acceptQuest(oneKeyQuest_);
    else
        sendMeRiRenWu();
}

void QuestMgr::MeRiRenWuNo() {
    if (autoQuest_ != kNoQuest)
        walkToTarget();
    oneKeyQuest_ = kNoQuest;
    oneKeyPending_ = false;
}

// The serial is read at the moment of sending, so the request names a token that is in the bag
// now.
void QuestMgr::sendMeRiRenWu() {
    if (const f_item* token = findToken())
        sendMessage(NET_SIC_quest_oneKey_complete{.questId = oneKeyQuest_, .token = token->serial()});
    else
        showTipText(kTextNoToken);
}
