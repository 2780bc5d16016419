// The two lists of the ladder window: the online friends, from whom the player picks partners, and the rows of the
// score exchange.
#pragma once

#include "quests/ladder/LadderHooks.h"
#include "quests/ladder/LadderMgr.h"
#include "ui/layout/UiNode.h"

#include <string>
#include <vector>

namespace engine {
class ScrollView;
}

class LadderFriendItem : public UiNode {
public:
    static constexpr float kRowHeight = 34;

    void onNodeLoaded() override;
    void set_date(const LadderFriend& entry);
    RoleId roleId() const { return roleId_; }
    void setName(const std::string& name);

private:
    void invite();

    RoleId roleId_ = kNoId;
};

class LadderFriendUiNode : public UiNode {
public:
    void onNodeLoaded() override;
    /// Lists the friends who are online, the highest level first.
    void updataFrindInfo();
    void onFriendName(RoleId roleId, const std::string& name);
    static void sortfrindLv(std::vector<LadderFriend>& friends);

    const std::vector<LadderFriend>& listed() const { return listed_; }
    Node* container() const;

private:
    engine::ScrollView* view_ = nullptr;
    std::vector<LadderFriend> listed_;
};

class LadderExchangeItem : public UiNode {
public:
    /// A row on its own, from the layout that the window includes for each of its rows; null when it is missing.
    static Ref<LadderExchangeItem> openUi();

    void onNodeLoaded() override;
    void set_date(const ladderExchangeDate& row);
    const ladderExchangeDate& row() const { return row_; }

private:
    void onBuyBtn();
    void showTip();

    ladderExchangeDate row_;
    std::string priceTemplate_;
};
