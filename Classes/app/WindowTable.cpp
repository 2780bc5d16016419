#include "app/WindowTable.h"

#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "items/character/RoleAttrUi.h"
#include "items/character/RoleLookUi.h"
#include "items/character/RoleUi.h"
#include "items/warehouse/StorageUi.h"
#include "quests/talk/NPCTalkUi.h"
#include "social/chat/ChatUi.h"
#include "social/guild/GuildFrameUi.h"
#include "trade/auction/AuctionUi.h"
#include "trade/exchange/ExchangeUi.h"
#include "trade/mail/MailUi.h"
#include "trade/player/TradeUi.h"
#include "trade/stall/StallUi.h"
#include "ui/gestures/Joystick.h"
#include "ui/windows/UiBackground.h"
#include "ui/windows/UiMgr.h"
#include "world/hud/WorldMapUi.h"

namespace {

UiLink linkOf(eWroldChildTag tag) {
    switch (tag) {
    case kUiBackground:
    case kUiJoystick:
    case kUiChat:
    case kUiShortCut:
    case kUiOneKeyComplete:
    case kUiActivityButtons:
        return {eUiArea::Resident};
    case kUiHookSet:
    case kUiFriend:
        return {eUiArea::Left};
    case kUiRoleAttr:
    case kUiRoleInfo:
        return {eUiArea::Left, kUiPackage, eUiArea::Right, false};
    case kUiRecharge:
        return {eUiArea::Right};
    case kUiStorage:
    case kUiStrengthen:
    case kUiTrade:
    case kUiStall:
        return {eUiArea::Right, kUiPackage, eUiArea::Left, true};
    default:
        return {eUiArea::FullScreen};
    }
}

template <class Controller>
void add(UiMgr& registry) {
    registry.addUi<Controller>(Controller::kTag, linkOf(Controller::kTag));
}

} // namespace

void registerGameWindows(UiMgr& registry) {
    add<UiBackground>(registry);
    add<WorldMapUi>(registry);
    add<JoyStickUi>(registry);
    add<ChatUi>(registry);
    add<StorageUi>(registry);
    add<TradeUi>(registry);
    add<StallUi>(registry);
    add<RoleUi>(registry);
    add<RoleAttrUi>(registry);
    add<RoleLookUi>(registry);
    add<NPCTalkUi>(registry);
    add<ShortCutUi>(registry);
    add<SkillUi>(registry);
    add<HookSetUi>(registry);
    add<GuildFrameUi>(registry);
    add<MailUi>(registry);
    add<AuctionUi>(registry);
    add<ExchangeUi>(registry);
}
