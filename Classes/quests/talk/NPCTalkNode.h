// The talk window's first page: the NPC's greeting and its menu.
#pragma once

#include "quests/talk/NPCUiNode.h"
#include "ui/lists/VerticalList.h"
#include "world/roles/NpcTalkNodeData.h"

class NpcTalkListItem : public ListItem {
public:
    NpcTalkListItem();

    void setData(const NpcTalkNodeData::FuncData& option);
    /// Tells the manager whose option this is.
    void runItemFunc() const;

    Size getContentSize() const override;
    /// On the screen.
    Rect getItemRect() const;

private:
    NpcTalkNodeData::FuncData option_;
    Ref<Node> label_;
    Ref<Sprite> background_;
};

class NPCTalkNode : public NPCUiNode {
public:
    void initNode() override;
    void onTouch(const engine::Touch& touch) override;

    void setData(const NpcTalkNodeData& menu);
    /// Empty for an index outside the menu.
    Rect getItemRect(int index) const;

private:
    NpcSpeech greeting_;
    VerticalList<NpcTalkListItem> options_;
};
