/*
 * Adds the marriage options to an NPC's talk menu and passes the chosen one on to SocialMgr.
 * doTransScript must have seen the marriage script last for onSelect to act, since the remembered
 * script id is the gate between them.
 */
#include "social/marriage/MarryMgr.h"

#include "foundation/EngineNames.h"
#include "social/friends/RomanceTexts.h"
#include "social/friends/SocialMgr.h"
#include "world/roles/NpcTalkNodeData.h"

namespace {

enum MarriageOption : uint16_t { kOptionPropose, kOptionDivorce, kOptionReward };

} // namespace

MarryMgr* MarryMgr::getInstance() {
    return &singleton<MarryMgr>();
}

void MarryMgr::doTransScript(uint32_t scriptId, RoleId npcId, NpcTalkNodeData& menu) {
    if (scriptId != kMarriageScript) {
        // Zero differs from kMarriageScript, so a later onSelect does nothing.
        scriptId_ = 0;
        return;
    }
    scriptId_ = scriptId;
    npcId_ = npcId;
    using Kind = NpcTalkNodeData::Kind;
    // The second field is the number that onSelect has to get back for this option.
    menu.options.push_back({Kind::Function, kOptionPropose, romance_texts::kOptionPropose});
    menu.options.push_back({Kind::Function, kOptionDivorce, romance_texts::kOptionDivorce});
    menu.options.push_back({Kind::Function, kOptionReward, romance_texts::kOptionReward});
}

void MarryMgr::onSelect(uint32_t optionId) {
    if (scriptId_ != kMarriageScript)
        return;
    SocialMgr* social = SocialMgr::getInstance();
    switch (optionId) {
    case kOptionPropose:
        return social->MalePropose();
    case kOptionDivorce:
        return social->PlayerDivorce();
    case kOptionReward:
        return social->GetQbjjReward();
    default:
        return;
    }
}
