// The activity buttons beside the mini map, which take turns in one place.
#pragma once

#include "ui/layout/UiNode.h"

#include <map>
#include <vector>

class HuoDingNode : public UiNode {
public:
    static constexpr int kButtonFirstRecharge = 0;
    static constexpr int kButtonSevenDays = 1;
    static constexpr int kButtonSpecialOffer = 2;

    void onNodeLoaded() override;

    /// Let a button take turns, or no longer. Either is harmless when repeated.
    void addShowBtn(int tag);
    void popShowBtn(int tag);
    void updateDate(float seconds);
    /// -1 while no button is displayed.
    int displayedTag() const { return displayedTag_; }

    // A column for the labels of timed buffs. No buff has a text yet, so none is ever listed.
    void addBUFF(int id, float seconds);
    void popBUFF(int id);

private:
    void rotate();

    /// In the order of adding.
    std::vector<int> tags_;
    size_t nextIndex_ = 0;
    int displayedTag_ = engine::kNoTag;
    float secondsSinceTurn_ = 0;
    Ref<Node> glow_;
    std::map<int, Ref<Node>> buffLabels_;
};
