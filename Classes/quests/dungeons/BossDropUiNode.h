// The small panel above a boss that shows up to three of the items it may drop; a touch on it attacks the boss.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "input/TouchDelegate.h"
#include "layout/LayoutReader.h"
#include "quests/dungeons/InstanceMgr.h"
#include "ui/layout/UiNode.h"

class BossDropUiNode : public UiNode, public engine::TouchDelegate {
public:
    static constexpr int kShownDrops = 3;

    static Ref<Node> createWidthData(const BossDrops& drops, RoleId roleId);

    void setData(const BossDrops& drops, RoleId roleId);
    /// Holds the sprite sheets of the panel's layout for as long as the panel lives.
    void setUsedSheets(const engine::SheetSet& sheets);
    const engine::SheetSet& usedSheets() const { return usedSheets_; }
    RoleId roleId() const { return roleId_; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    void initUi();

    RoleId roleId_ = kNoId;
    engine::SheetSet usedSheets_;
    bool cellsMade_ = false;
};
