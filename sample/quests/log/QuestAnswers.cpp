/*
 * Answers the quest requests from one quest table and a record of open and finished quests for
 * each role. The table is read when the player enters the world, so until then no quest is found.
 * Accepting opens a quest at count 0, the player's kills raise that count, and both ways to
 * complete, at an NPC or with a token, end in finish, which moves the quest from open to finished
 * and pays. A transfer uses the same progress to choose a map and then takes the posthouse's path.
 */
#include "quests/log/QuestAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "quests/log/QuestMgr.h"
#include "world/SampleWorld.h"

namespace {

const RegisterAnswers<QuestAnswers> registration;

/// The item that each creature of a quest yields; 0 for none.
ItemTypeId findOf(QuestId qid) {
    Query query("SELECT sampleFind FROM QuestInfo WHERE qid = ?1", qid);
    const Row* row = query.next();
    // A quest without a row is treated like one without an item, so its kills are counted
    // directly.
    return row ? row->unsignedInteger(0) : 0;
}

} // namespace

QuestAnswers::QuestAnswers(StandInServer& server)
    : Answers(server), world_(feature<SampleWorld>()), inventory_(feature<SampleInventory>()) {
    answer(&QuestAnswers::onStateRequest, &QuestAnswers::onAccept, &QuestAnswers::onComplete, &QuestAnswers::onOneKey,
           &QuestAnswers::onTransfer, &QuestAnswers::onPosthouse);
    world_.entered.connect([this] {
        const PlayerState& player = world_.player();
        // Tables come in pairs by class, with the female one second: the warrior's are 0 and 1,
        // the next class has 2 and 3.
        quests_ = readQuestTable((player.roleClass - kClassWarrior) * 2 + (player.sex == kSexFemale));
    });
    world_.killed.connect([this](const SampleRole& victim, RoleId killerId) {
        // Kills by other roles don't advance the player's quests.
        if (killerId == world_.player().id)
            count(victim.typeId);
    });
}

// The lookup creates an empty record for a role seen for the first time, so callers need no check.
// It follows the current player, so another role gets its own progress.
QuestAnswers::Progress& QuestAnswers::current() {
    return progress[world_.player().id];
}

// The pointer leads into quests_ and is valid until the table is read again.
const s_quest_detail* QuestAnswers::find(uint32_t qid) const {
    const auto found = std::ranges::find(quests_, qid, &s_quest_detail::qid);
    return found == quests_.end() ? nullptr : &*found;
}

// Sharing the map is enough; the position on it is not compared.
bool QuestAnswers::isOnPlayersMap(RoleId npcId, uint32_t npcTypeId) {
    const SampleRole* npc = world_.find(npcId);
    return npc && npc->typeId == npcTypeId && npc->map == world_.player().map;
}

// An automatic quest is ready as soon as it is open; others need their full count. The test also
// stops count, so a quest that requires 5 stays at 5 however many more are killed.
bool QuestAnswers::isReady(const s_quest_detail& quest) {
    const auto open = current().open.find(quest.qid);
    return open != current().open.end() && (quest.isAuto || open->second >= quest.requiredCount());
}

void QuestAnswers::onStateRequest(const NET_SIC_get_role_init_state& request) {
    if (request.kind == InitialState::FinishedQuests) {
        const auto count = static_cast<uint32_t>(current().finished.size());
        MessageWriter list(NET_SIS_get_role_init_state_complete_quest{.count = count});
        for (const QuestId qid : current().finished)
            list.append(CompleteQuestEntry{.questId = qid});
        send(list);
    } else if (request.kind == InitialState::OpenQuests) {
        const auto count = static_cast<uint32_t>(current().open.size());
        MessageWriter list(NET_SIS_get_role_init_state_incomplete_quest{.count = count});
        for (const auto& [qid, reached] : current().open)
            list.append(IncompleteQuestEntry{.questId = qid, .creatureCount = static_cast<int16_t>(reached)});
        send(list);
    }
}

// The order of the checks decides which refusal the client sees. The last check is also the one
// that opens the quest, so a refusal leaves the progress as it was.
QuestResult QuestAnswers::accept(const s_quest_detail* quest, RoleId npcId) {
    if (!quest)
        return QuestResult::NoSuchQuest;
    // A token accepts a daily quest from anywhere.
    if (!quest->isRing() && !isOnPlayersMap(npcId, quest->accept_id))
        return QuestResult::TooFar;
    if (world_.player().level < quest->level)
        return QuestResult::LevelTooLow;
    // A quest that is already open keeps its count, because try_emplace doesn't overwrite an
    // entry.
    if (current().finished.contains(quest->qid) || !current().open.try_emplace(quest->qid, 0).second)
        return QuestResult::CannotAccept;
    return QuestResult::Success;
}

void QuestAnswers::onAccept(const NET_SIC_npc_accept_quest& request) {
    send(NET_SIS_accept_quest{.questId = request.questId, .result = accept(find(request.questId), request.npcRoleId)});
}

// One kill can advance several open quests that ask for the same creature.
void QuestAnswers::count(uint32_t creatureTypeId) {
    for (auto& [qid, reached] : current().open) {
        const s_quest_detail* quest = find(qid);
        if (!quest || quest->attack_id != creatureTypeId || isReady(*quest))
            continue;
        // The increment sits inside the message, so the client gets the new count. For a quest
        // with an item it happens after the item was given; if the inventory refuses it, the kill
        // isn't counted.
        if (const ItemTypeId item = findOf(qid); item == 0)
            send(NET_SIS_quest_update_kill_creature{.questId = qid, .count = static_cast<uint16_t>(++reached)});
        else if (inventory_.give(item))
            send(NET_SIS_quest_update_item{.questId = qid, .count = static_cast<uint16_t>(++reached)});
    }
}

// The caller must have checked that the quest is open. Room is tested before anything changes,
// with one free cell for each item reward: two such rewards and one free cell give a refusal.
QuestResult QuestAnswers::finish(const s_quest_detail& quest) {
    if (std::ranges::count_if(quest.rewards, &QuestReward::isItem) > inventory_.freeCells())
        return QuestResult::NoRoomForRewards;
    // Takes no more than the player still holds: with 5 counted and 3 left, 3 go. This must come
    // before the erase, since afterwards the lookup would make a new open entry with count 0.
    if (const ItemTypeId item = findOf(quest.qid); item != 0)
        inventory_.take(item, std::min(inventory_.count(item), current().open[quest.qid]));
    current().open.erase(quest.qid);
    current().finished.insert(quest.qid);
    for (const QuestReward& reward : quest.rewards) {
        if (reward.id == QuestReward::kExperience)
            world_.giveExp(reward.count);
        else if (reward.id == QuestReward::kGold)
            inventory_.changeMoney(Currency::Silver, reward.count);
        else
            inventory_.give(reward.id, reward.count, ObtainReason::QuestReward);
    }
    return QuestResult::Success;
}

void QuestAnswers::onComplete(const NET_SIC_complete_quest& request) {
    const s_quest_detail* quest = find(request.questId);
    // This answer also stands for a quest that is not open or not ready yet.
    QuestResult result = QuestResult::NoSuchQuest;
    if (quest && isReady(*quest))
        result = isOnPlayersMap(request.npcRoleId, quest->complete_id) ? finish(*quest) : QuestResult::TooFar;
    send(NET_SIS_complete_quest{.questId = request.questId, .result = result});
}

void QuestAnswers::onOneKey(const NET_SIC_quest_oneKey_complete& request) {
    const s_quest_detail* quest = find(request.questId);
    const tagEquip* token = inventory_.find(request.token);
    QuestResult result = QuestResult::NoSuchQuest;
    // The count isn't tested here: a token completes a ring quest at any stage.
    if (quest && quest->isRing() && current().open.contains(quest->qid) && token &&
        token->item.typeId == QuestMgr::kOneKeyToken)
        result = finish(*quest);
    // The token is spent only on success, and by its serial, as finish may have changed the
    // inventory that the pointer leads into.
    if (result == QuestResult::Success)
        inventory_.takeFromStack(request.token, 1);
    send(NET_SIS_complete_quest{.questId = static_cast<QuestId>(request.questId), .result = result});
}

void QuestAnswers::onTransfer(const NET_SIC_Quest_transform& request) {
    const s_quest_detail* quest = find(request.questId);
    if (!quest || !current().open.contains(quest->qid))
        return;
    // A ready quest leads to the map of the NPC who completes it, an unready one to the map of its
    // creature.
    const uint32_t target = isReady(*quest) ? quest->complete_id : quest->attack_id;
    Query query("SELECT map FROM CreatureInfo WHERE AnimaterId = ?1", target);
    if (const Row* row = query.next())
        onPosthouse({.destination = row->integer(0)});
}

void QuestAnswers::onPosthouse(const NET_SIC_posthouse& request) {
    Query gates("SELECT x, y FROM SampleGate WHERE toMap = ?1", +request.destination);
    const Row* gate = gates.next();
    // The player arrives at the coordinates of a gate that leads to the map. Without such a gate,
    // or when already there, nothing is sent.
    if (gate && world_.player().map != MapNumber{request.destination})
        world_.teleport(MapNumber{request.destination}, {gate->real("x"), gate->real("y")});
}
