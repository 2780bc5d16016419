/*
 * Shows one quest with its text and rewards, and accepts it or hands it in when the button is
 * pressed. The quest's state chooses the text and the button in setData(), and act() asks for the
 * state again at the press. The rewards are kept twice, as cells in the layout's row and as
 * records in rewards_, joined by their index.
 */
#include "quests/talk/NPCTaskNode.h"

#include "items/cells/ItemNode.h"
#include "items/model/ItemRecords.h"
#include "items/tips/TipOpening.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestMgr.h"
#include "quests/talk/TalkTexts.h"
#include "ui/WindowKit.h"

using namespace talk_texts;

namespace {

enum Tag : int { kTagText, kTagRewards, kTagButton };
// A tag inside the ItemNode, not one of this page's own.
constexpr int kTagItemCount = 4;

constexpr Size kRewardSize{39, 38};
/// Leaves room for the count beside each reward.
constexpr float kRewardGap = 50;
constexpr float kCountGap = 5;

/// What the guide is told that the button did.
enum ButtonUse : int { kAccepted, kHandedIn };

} // namespace

void NPCTaskNode::initNode() {
    NPCUiNode::initNode();
    speech_.showIn(child(kTagText));
}

void NPCTaskNode::setData(const NpcTaskNodeData& data) {
    const s_quest_detail quest = QuestMgr::getInstance()->getQuestDetailData(data.questId);
    const QuestState state = QuestMgr::getInstance()->getQuestState(data.questId);
    // A quest in progress shows the same description as one that can be accepted; what differs is
    // the button, which then reads kNotDone and is disabled.
    if (state == QuestState::Acceptable)
        showStep(quest.description, kAccept, true);
    else if (state == QuestState::Completable)
        showStep(quest.complete_talk, kComplete, true);
    else if (state == QuestState::InProgress)
        showStep(quest.description, kNotDone, false);

    qid_ = data.questId;
    // The records and the cells are emptied together, since a cell's tag is the index of its
    // record.
    rewards_.clear();
    if (Node* row = child(kTagRewards)) {
        row->removeAllChildren();
        for (const QuestReward& reward : quest.rewards)
            appendReward(*row, reward);
    }
}

void NPCTaskNode::showStep(const std::string& text, const std::string& action, bool enabled) {
    speech_.setText(text);
    setBtnTitle(child<Button>(kTagButton), action);
    setBtnEnabled(child<Button>(kTagButton), enabled);
}

void NPCTaskNode::appendReward(Node& row, const QuestReward& reward) {
    const auto item = ItemNode::create();
    item->setPosition(kRewardSize.center());
    item->setDataId(reward.id);
    if (reward.id == QuestReward::kExperience)
        item->setIcon("npctalk_exp");
    else if (reward.id == QuestReward::kGold)
        item->setIcon("npctalk_glod");
    item->setNum(reward.count, !isEquipType(reward.id));
    if (Node* count = childOf(item, kTagItemCount)) {
        count->setAnchor(engine::kAnchorBottomLeft);
        // In the item's own coordinates this is 39 / 2 + 5 = 24.5 to the right and 19 down.
        count->setPosition({kRewardSize.width / 2 + kCountGap, -kRewardSize.height / 2});
    }

    // The size before the push_back() below is the index that the new record will get, so
    // onTouch() can go from a cell to its reward.
    const auto index = static_cast<int>(rewards_.size());
    const auto cell = Node::create();
    cell->setContentSize(kRewardSize);
    cell->setAnchor(engine::kAnchorCenter);
    // The cells stand 39 + 50 = 89 apart: at 0, 89, 178 and so on.
    cell->setPositionX((kRewardSize.width + kRewardGap) * static_cast<float>(index));
    cell->addChild(item);
    row.addChild(cell, 0, index);
    rewards_.push_back(reward);
}

void NPCTaskNode::onTouch(const Touch& touch) {
    for (int index = 0; index < std::ssize(rewards_); ++index) {
        const Node* cell = child(kTagRewards, index);
        if (isTouchOnNodeContent(cell, touch) && rewards_[index].isItem())
            return openItemTip_32(cell->toWorldSpace(kRewardSize.center()), rewards_[index].id);
    }
}

void NPCTaskNode::act() const {
    QuestMgr* quests = QuestMgr::getInstance();
    // The state may have changed since the page was filled, so it is read afresh. In a state other
    // than these two the press does nothing to the quest.
    const QuestState state = quests->getQuestState(qid_);
    if (state == QuestState::Acceptable) {
        quests->acceptQuest(qid_);
        NewPlayerGuider::getInstance()->onNpcTaskTalkBtn(kAccepted, qid_);
    } else if (state == QuestState::Completable) {
        quests->finishQuest(qid_);
        NewPlayerGuider::getInstance()->onNpcTaskTalkBtn(kHandedIn, qid_);
    }
}

Rect NPCTaskNode::getButtonRect() const {
    return getNodeRect(child(kTagButton));
}
