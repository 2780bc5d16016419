// Two small dialogs of rewards: one that shows up to five rewards of one source under a title and claims them, and
// the calendar of seven days of signing in, which claims today's gift.
#pragma once

#include "foundation/GameTypes.h"
#include "quests/rewards/RewardMessages.h"
#include "ui/windows/Window.h"

#include <string>

class RewardUiLayer;
class SignInUiLayer;

class RewardUi : public Window<kUiReward, RewardUiLayer> {
public:
    static constexpr int kCells = 5;

    Ref<Node> openUi() override;
    void setTitle(const std::string& text);
    /// A type of 0 empties the cell.
    void setItemData(short index, ItemTypeId itemType, int count);
    /// The source that the claim asks for; 0 until set.
    void setSource(E_REWARDFROM source);
};

class SignInUi : public Window<kUiSignIn, SignInUiLayer> {
public:
    static constexpr int kDays = 7;

    Ref<Node> openUi() override;
    void setItemData(short day, ItemTypeId itemType, int count);
    /// Marks a day from 0 to 6; others change nothing.
    void setSelectItem(short day);
};
