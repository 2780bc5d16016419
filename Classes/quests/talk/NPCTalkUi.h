// The window in which an NPC shows its menu, a quest or its goods. A manager opens it and then gives it a page.
#pragma once

#include "ui/windows/Window.h"
#include "world/roles/NpcTalkNodeData.h"

class NPCTalkUiLayer;
struct NpcShopData;

/// All but openUi() do nothing while the window is closed.
class NPCTalkUi : public Window<kUiNpcTalk, NPCTalkUiLayer> {
public:
    Ref<Node> openUi() override;

    static void setData(const NpcTalkNodeData& menu);
    static void setData(const NpcTaskNodeData& quest);
    static void setData(const NpcShopData& shop);
    void onJinbiChanged();

    /// Where an option of the menu and the button of the quest's page are on the screen; empty when they are not.
    static Rect getTalkItemRect(int index);
    static Rect getTaskBtnPos();
};
