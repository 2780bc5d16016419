// The vitality page of the welfare window: the day's points, the gifts that they buy, and the day's tasks with a way
// to each.
#pragma once

#include "quests/rewards/HuoYueData.h"
#include "quests/rewards/WelfarePages.h"

namespace engine {
class RichLabel;
}
class DrawNode;

/// A gift for vitality points.
class ActiveUiItme : public BoxItmeNode {
public:
    static constexpr float kHeight = 80;

    static Ref<ActiveUiItme> create(const xHuoYueProto& gift, float width);

    int giftId() const { return gift_.id; }
    engine::Button* claimButton() const { return claim_.button(); }
    void setBtnEnt();
    BoxItmeNode* onTouch(const Touch& touch) override;
    void Select(bool) {}

private:
    void claim() const;

    xHuoYueProto gift_;
    ItemNode* cell_ = nullptr;
    ClaimBox claim_;
};

/// A task that gives vitality points, with the times that it was done today.
class ObtainVitalityItem : public BoxItmeNode {
public:
    static constexpr float kHeight = 32;

    static Ref<ObtainVitalityItem> create(const tagActiveProto& task, int doneToday, float width);

    const HuoYueData& task() const { return task_; }
    Node* actionLabel() const { return action_; }
    BoxItmeNode* onTouch(const Touch& touch) override;
    void onControlBtn();
    void Select(bool) {}

private:
    void goToTask() const;

    HuoYueData task_;
    int doneToday_ = 0;
    Node* action_ = nullptr;
};

class ActiveUiNode : public WelfareUiNode {
public:
    void Xinit() override;
    bool onTouchBegan(const Touch& touch) override;
    void updateDate() override;

    void setMyHuoYueDu(uint32_t points);
    ActiveUiItme* gift(int id) const {
        return gifts_.find([id](const ActiveUiItme& row) { return row.giftId() == id; });
    }
    ObtainVitalityItem* task(int id) const {
        return tasks_.find([id](const ObtainVitalityItem& row) { return row.task().ID == id; });
    }

private:
    void drawTaskGrid();

    engine::RichLabel* points_ = nullptr;
    ScrollingCells<ActiveUiItme> gifts_;
    ScrollingCells<ObtainVitalityItem> tasks_;
    Ref<DrawNode> grid_;
};
