// The column of buttons that pops up beside a team member. Any touch closes it.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/layout/UiLayer.h"

#include <array>

class GroupBtnUi : public UiLayer {
public:
    /// Null when the layout fails.
    static Ref<GroupBtnUi> create() { return make<GroupBtnUi>(); }

    bool init() override;

    /// Chooses the member, and leaves out the leader's buttons unless the local player leads.
    void setPlayerId(RoleId roleId);
    RoleId playerId() const { return playerId_; }

    bool ccTouchBegan(const Touch& touch) override;

private:
    static constexpr int kButtonCount = 6;

    RoleId playerId_ = kNoId;
    Node* buttonFrame_ = nullptr;
    std::array<Vec2, kButtonCount> slotPositions_{};
    float fullHeight_ = 0;
};
