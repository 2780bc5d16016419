// The window in which an NPC talks, offers quests and sells.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class NPCTalkUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiNpcTalk;

    Ref<Node> openUi() override;
    void onJinbiChanged();
};
