// Finishes one of the day's vitality tasks at once, for a price: the normal reward for a little, the double for more.
// The opener says which task it is, how often it was done today, and its slot in the request.
#pragma once

#include "quests/rewards/HuoYueData.h"
#include "ui/windows/Window.h"

class OneKeyCompleteUiLayer;

class OneKeyCompleteUi : public Window<kUiOneKeyComplete, OneKeyCompleteUiLayer> {
public:
    static constexpr int kNoSlot = -1;
    static constexpr int kNormalReward = 1;
    static constexpr int kDoubleReward = 2;

    static OneKeyCompleteUi* getInstance();

    Ref<Node> openUi() override;

    /// What the window is about; set before it opens.
    void setTask(const HuoYueData& task, int doneToday, int slot);

    /// Checks the player and the price, sends the completion or offers a recharge, and closes the window.
    void DailyQuestOneKeyFinsih();

    const HuoYueData& task() const { return task_; }
    int doneToday() const { return doneToday_; }
    int slot() const { return slot_; }

private:
    HuoYueData task_;
    int doneToday_ = 0;
    int slot_ = kNoSlot;
};
