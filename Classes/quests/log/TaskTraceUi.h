// The panel at the left edge of the heads-up display: one tab follows the player's quests, the other the team.
#pragma once

#include "quests/log/GroupPlayerList.h"
#include "quests/log/TaskTraceItem.h"
#include "scene/Layer.h"
#include "ui/lists/VerticalList.h"

class TouchSprite;

class TaskTraceUi : public engine::Layer {
public:
    enum class eTraceUiState { Quests, Team };

    static constexpr int kNoCount = -1;

    /// Null when the layout fails.
    static Ref<TaskTraceUi> create() { return make<TaskTraceUi>(); }

    bool init() override;

    // The quest tab.
    /// Adds a quest's line, or fills it anew. A quest without an objective is one that is offered.
    void appendTask(QuestId qid, const std::string& title, const std::optional<std::string>& objective, int count);
    void updateTaskInfo(bool ready, QuestId qid, int count);
    void modifyTaskInfo(QuestId qid, int count, bool ready);
    void erase(QuestId qid);
    TaskTraceItem* findTaskTraceItem(QuestId qid) const;
    /// Scrolls a quest's line into view and gives its place on the screen; false when it has no line.
    bool getGuidePos(QuestId qid, Rect& rect);

    // The team tab.
    /// Also asks a member who is neither a friend nor blacklisted to become a friend.
    void addGroupMember(RoleId roleId);
    void modifyMemberData(const tagTeammateData* member) { team_.refill(member); }
    void removeGroupMember(RoleId roleId) { team_.remove(roleId); }
    void removeAllMember() { team_.clear(); }
    void updateGroupList() { team_.layOut(); }

    // The panel.
    /// Slides in or out, but stays out while the player has put it away.
    void showUi(bool show);
    /// The same, and the tabs disappear with it.
    void MainShowUi(bool show);
    /// Overrides the player's choice, and returns to the quest tab.
    void froceShowUi(bool show);
    void setUiState(eTraceUiState tab);
    /// What the hide and show buttons do.
    void chooseShown(bool shown);

    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

private:
    void connectTab(TouchSprite& sprite, eTraceUiState tab);
    void tapQuests(const engine::Touch& touch);
    void tapTeam(const engine::Touch& touch);
    float lineWidth() const { return quests_.viewSize.width; }

    Node* panel_ = nullptr;
    Node* tabRow_ = nullptr;
    Node* listArea_ = nullptr;
    TouchSprite* questTab_ = nullptr;
    TouchSprite* teamTab_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    VerticalList<TaskTraceItem> quests_;
    GroupPlayerList team_;
    eTraceUiState tab_ = eTraceUiState::Quests;
    bool shown_ = true;
};
