// The layer of the ladder window and the party portraits in it.
#pragma once

#include "ui/layout/UiLayer.h"
#include "ui/lists/ListItemBok.h"

#include <string>

namespace engine {
class ScrollView;
}

/// One member of the party: the portrait, the name, and the button that leaves the party or removes the member.
class LadderTeamNode : public FromLayout<BoxItmeNode> {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;

    /// False for kNoId, without a local player, or for a role that is not in the party.
    bool set_date(RoleId roleId);
    RoleId roleId() const { return roleId_; }
    void setName(const std::string& name);

private:
    void onControlBtn();

    RoleId roleId_ = kNoId;
};

class LadderUiLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    void updeteDuiZhanNum();
    void updateFraction();
    void showPiPeTexTime(bool show);
    void updateBtnStatue();
    void updateTeamMemderList();
    void addLadderTeamMemder(RoleId roleId);
    void dleLadderTeamMemder(RoleId roleId);
    void removeAllTeamMender();
    void onFriendName(RoleId roleId, const std::string& name);
    void updateFriendList();
    Rect danRenPiPeBtnRect() const;

    size_t partySize() const { return party_ ? party_->size() : 0; }
    LadderTeamNode* partyNode(size_t place) const { return party_ ? party_->_at(place) : nullptr; }
    /// The dots of the waiting text, or -1 while it is still.
    int dots() const { return dots_; }

private:
    void onDanRenPiPeBtn();
    void onZuDuiPiPeBtn();
    void onQuXiaoPiPeBtn();
    void nextDots();
    void fillExchangeRows();
    void addRules();

    int dots_ = -1;
    Ref<ListItemBok<LadderTeamNode>> party_;
    Vec2 partyStart_;
};
