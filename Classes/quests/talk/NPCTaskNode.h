// The talk window's page for one quest: its text, its rewards, and the button that accepts it or hands it in.
#pragma once

#include "quests/log/QuestTypes.h"
#include "quests/talk/NPCUiNode.h"
#include "world/roles/NpcTalkNodeData.h"

class NPCTaskNode : public NPCUiNode {
public:
    void initNode() override;
    /// Opens the tip of a reward.
    void onTouch(const engine::Touch& touch) override;

    void setData(const NpcTaskNodeData& data);
    /// What the button does.
    void act() const;
    /// On the screen.
    Rect getButtonRect() const;

private:
    void showStep(const std::string& text, const std::string& action, bool enabled);
    void appendReward(Node& row, const QuestReward& reward);

    NpcSpeech speech_;
    QuestId qid_ = kNoQuest;
    std::vector<QuestReward> rewards_;
};
