// The small panel above a boss that shows up to three of the items it may drop; a touch on it attacks the boss.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "input/TouchDelegate.h"
#include "quests/dungeons/InstanceMgr.h"
#include "ui/layout/UiNode.h"

class BossDropUiNode : public UiNode, public engine::TouchDelegate {
public:
    static constexpr int kShownDrops = 3;

    static Ref<Node> createWidthData(const BossDrops& drops, RoleId roleId);

    void setData(const BossDrops& drops, RoleId roleId);
    RoleId roleId() const { return roleId_; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    void initUi();

    RoleId roleId_ = kNoId;
    bool cellsMade_ = false;
};
