// The activity buttons beside the mini map, which take turns in one place.
#pragma once

#include "quests/activities/ActivityRow.h"

#include <map>
#include <vector>

class HuoDingNode : public ActivityRow {
public:
    void onNodeLoaded() override;

    void addShowBtn(int tag) override;
    void popShowBtn(int tag) override;
    void updateDate(float seconds) override;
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
