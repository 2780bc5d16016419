// The marriage NPC's options: the proposal, the divorce and the couple's reward.
#pragma once

#include "foundation/GameTypes.h"

struct NpcTalkNodeData;

class MarryMgr {
public:
    static constexpr uint32_t kMarriageScript = 1218001;

    static MarryMgr* getInstance();

    /// Offers the three options at the marriage NPC, and forgets it at any other.
    void doTransScript(uint32_t scriptId, RoleId npcId, NpcTalkNodeData& menu);
    /// Only while the marriage NPC's menu is the last one offered.
    void onSelect(uint32_t optionId);

private:
    uint32_t scriptId_ = 0;
    RoleId npcId_ = kNoId;
};
