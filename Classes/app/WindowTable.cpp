/*
 * Registers the game's window controllers with the UiMgr it is given, each under its own tag and
 * with the screen area in which it opens. The areas are decided in one switch over the tags, so a
 * controller does not state its own place. The same pass fills the callbacks through which the
 * forging window reaches the inventory and the new player's guide. Nothing is opened here.
 */
#include "app/WindowTable.h"

#include "app/hud/WorldMapUi.h"
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "items/character/RoleAttrUi.h"
#include "items/character/RoleLookUi.h"
#include "items/character/RoleUi.h"
#include "items/forging/ForgingGuide.h"
#include "items/forging/StrengthenUi.h"
#include "items/warehouse/StorageUi.h"
#include "quests/activities/ActivityBtnUi.h"
#include "quests/activities/DayActivityUi.h"
#include "quests/activities/NewGuildBibleUi.h"
#include "quests/activities/OffLineExpUi.h"
#include "quests/activities/ServerActivityUi.h"
#include "quests/activities/SevenDaysMusicUi.h"
#include "quests/dungeons/ClearingUi.h"
#include "quests/dungeons/DuplicateUi.h"
#include "quests/dungeons/InstanceUi.h"
#include "quests/gamble/TianmingUi.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "quests/ladder/LadderUi.h"
#include "quests/mercenaries/MercenaryAttUi.h"
#include "quests/mercenaries/MercenaryUi.h"
#include "quests/mounts/MountUi.h"
#include "quests/rewards/OneKeyCompleteUi.h"
#include "quests/rewards/RewardUi.h"
#include "quests/rewards/WelfareUi.h"
#include "quests/talk/NPCTalkUi.h"
#include "social/chat/ChatUi.h"
#include "social/friends/FriendUi.h"
#include "social/friends/SonghuaUi.h"
#include "social/guild/GuildFrameUi.h"
#include "social/profile/RoleInfoUi.h"
#include "social/ranking/RankUi.h"
#include "trade/auction/AuctionUi.h"
#include "trade/exchange/ExchangeUi.h"
#include "trade/mail/MailUi.h"
#include "trade/mall/StoreUi.h"
#include "trade/player/TradeUi.h"
#include "trade/recharge/ConsumptionUi.h"
#include "trade/recharge/RechargeUi.h"
#include "trade/recharge/RefillPacksUi.h"
#include "trade/recharge/ShouChongUi.h"
#include "trade/recharge/StoreRechargeUi.h"
#include "trade/recharge/pay998UI.h"
#include "trade/stall/StallUi.h"
#include "trade/vip/VIPUi.h"
#include "ui/gestures/Joystick.h"
#include "ui/windows/UiBackground.h"
#include "ui/windows/UiMgr.h"

namespace {

// Gives the area of a window and, for those that open beside the inventory, the partner window and
// the partner's area. A link with one value leaves the rest to the defaults of UiLink.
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
        // The inventory takes the side that the window leaves free. kUiRoleAttr is on the left, so
        // kUiPackage goes to the right; for kUiStorage below it is the other way round, and the
        // last value differs too.
        return {eUiArea::Left, kUiPackage, eUiArea::Right, false};
    case kUiRecharge:
        return {eUiArea::Right};
    case kUiStorage:
    case kUiStrengthen:
    case kUiTrade:
    case kUiStall:
        return {eUiArea::Right, kUiPackage, eUiArea::Left, true};
    // A tag without a case of its own fills the screen, so a new window needs a case only if it
    // should open elsewhere.
    default:
        return {eUiArea::FullScreen};
    }
}

// The controller type must have a static kTag, which serves both as its key and as the choice of
// its area. With a kTag of kUiStall, for example, it is registered on the right, with the
// inventory on the left.
template <class Controller>
void add(UiMgr& registry) {
    registry.addUi<Controller>(Controller::kTag, linkOf(Controller::kTag));
}

/// The forging window reaches the inventory beside it and the guide above it only through these.
void linkForging() {
    StrengthenUi::connectToInventory();
    // Turns a member function of the guide into a callback without arguments. Only the member
    // pointer is captured; the guide itself is looked up at each call, so wiring does not create
    // it.
    const auto step = [](void (NewPlayerGuider::*hook)()) {
        return [hook] { (NewPlayerGuider::getInstance()->*hook)(); };
    };
    // This must be a reference: the callbacks are set on the shared object, and a copy would lose
    // them.
    ForgingGuide& guide = forgingGuide();
    guide.onStrengthuiTabChanged = step(&NewPlayerGuider::onStrengthuiTabChanged);
    guide.onQianghuaEquipPut = step(&NewPlayerGuider::onQianghuaEquipPut);
    guide.onQianghuaSuccess = step(&NewPlayerGuider::onQianghuaSuccess);
    guide.onXiangqianPutEquip = step(&NewPlayerGuider::onXiangqianPutEquip);
    guide.onXiangqianPutStone = step(&NewPlayerGuider::onXiangqianPutStone);
    guide.onJiandingEquipPut = step(&NewPlayerGuider::onJiandingEquipPut);
    guide.onJiandingStuffPut = step(&NewPlayerGuider::onJiandingStuffPut);
    guide.onJiandingSuccess = step(&NewPlayerGuider::onJiandingSuccess);
    guide.onEquipLevelupEquipPut = step(&NewPlayerGuider::onEquipLevelupEquipPut);
    guide.onEquipLevelupSuccess = step(&NewPlayerGuider::onEquipLevelupSuccess);
    // These last two are written out because step covers only hooks that take nothing and return
    // nothing.
    guide.onAcceptQuest = [](int questId) { NewPlayerGuider::getInstance()->onAcceptQuest(questId); };
    guide.tracedQuest = [] { return NewPlayerGuider::getInstance()->tracedQuest(); };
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
    add<StrengthenUi>(registry);
    linkForging();
    add<RoleUi>(registry);
    add<RoleAttrUi>(registry);
    add<RoleLookUi>(registry);
    add<NPCTalkUi>(registry);
    add<ShortCutUi>(registry);
    add<SkillUi>(registry);
    add<HookSetUi>(registry);
    add<FriendUi>(registry);
    add<RoleInfoUi>(registry);
    add<SonghuaUi>(registry);
    add<RankUi>(registry);
    add<MercenaryUi>(registry);
    add<MercenaryAttUi>(registry);
    add<TianmingUi>(registry);
    add<InstanceUi>(registry);
    add<ClearingUi>(registry);
    add<DuplicateUi>(registry);
    add<DayActivityUi>(registry);
    add<ServerActivityUi>(registry);
    add<LadderUi>(registry);
    add<LadderQueueUi>(registry);
    add<MountUi>(registry);
    add<GuildFrameUi>(registry);
    add<MailUi>(registry);
    add<AuctionUi>(registry);
    add<ExchangeUi>(registry);
    add<WelfareUi>(registry);
    add<RewardUi>(registry);
    add<SignInUi>(registry);
    add<OneKeyCompleteUi>(registry);
    add<ActivityBtnUi>(registry);
    add<OffLineExpUi>(registry);
    add<SevenDaysMusicUi>(registry);
    add<NewGuildBibleUi>(registry);
    add<StoreUi>(registry);
    add<StoreRechargeUi>(registry);
    add<RechargeUi>(registry);
    add<ShouChongUi>(registry);
    add<RefillPacksUi>(registry);
    add<pay998UI>(registry);
    add<ConsumptionUi>(registry);
    add<VIPUi>(registry);
}
