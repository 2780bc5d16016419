#include "trade/player/ExchangeBusinessMgr.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "trade/player/TradeUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"
#include "world/roles/names/NameMgr2.h"

namespace {

constexpr int kLeastLevel = 10;
constexpr float kGreatestDistance = 144;

constexpr int kTextLevelTooLow = 153;
constexpr int kTextSelfBusy = 154;
constexpr int kTextTooFar = 155;
constexpr int kTextCannotInvite = 156;
constexpr int kTextNotAllowed = 157;
constexpr int kTextInvitesYou = 158;
constexpr int kTextBadItem = 159;
constexpr int kTextDone = 160;
constexpr int kTextCancelled = 162;
constexpr int kTextRefused = 2036;
constexpr int kTextUnavailable = 2038;
constexpr int kTextOtherBusy = 2145;
constexpr int kTextNotAccepting = 2148;

constexpr CodeText kInvitationTips[] = {{kTradeNoSuchPlayer, kTextCannotInvite},
                                        {kTradeRefused, kTextRefused},
                                        {kTradeTooFar, kTextTooFar},
                                        {kTradeNotTrading, kTextNotAllowed},
                                        {kTradePartnerGone, kTextNotAllowed},
                                        {kTradeUnavailable, kTextUnavailable}};
constexpr CodeText kInviterTips[] = {{kTradeNotAccepting, kTextNotAccepting}, {kTradeBusy, kTextOtherBusy}};
constexpr CodeText kInvitedTips[] = {{kTradeBusy, kTextSelfBusy}};
constexpr CodeText kItemTips[] = {
    {kTradeNotTrading, kTextNotAllowed}, {kTradePartnerGone, kTextNotAllowed}, {kTradeBadItem, kTextBadItem}};
constexpr CodeText kLockTips[] = {{kTradeNotTrading, kTextNotAllowed}, {kTradePartnerGone, kTextNotAllowed}};
constexpr CodeText kFinishTips[] = {{kTradeOk, kTextDone},
                                    {kTradeBagFull, kTextBagFull},
                                    {kTradeTooFar, kTextTooFar},
                                    {kTradeNotTrading, kTextNotAllowed},
                                    {kTradePartnerGone, kTextNotAllowed},
                                    {kTradeUnavailable, kTextUnavailable}};

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

void stopAutoPlay() {
    AutoActionMgr::getInstance()->stop();
}

void refreshWindow() {
    notifyUi(&TradeUi::updateData);
}

} // namespace

void ExchangeBusinessMgr::Init() {
    using Self = ExchangeBusinessMgr;
    handlers_.add(this, &Self::OnServerExchangeRequestResult, &Self::OnServerExchangeRequest,
                  &Self::OnServerAddExchangeItem_Src, &Self::OnServerAddExchangeItem_Dest,
                  &Self::OnServerCancelExchangeItemAny, &Self::OnServerExchangeLock, &Self::OnServerCancelExchange,
                  &Self::OnServerExchangeFinish);
}

void ExchangeBusinessMgr::Destroy() {
    Reset();
    handlers_.clear();
}

void ExchangeBusinessMgr::Reset() {
    partnerId_ = kNoId;
    trading_ = false;
    own_ = {};
    partner_ = {};
}

void ExchangeBusinessMgr::InvitePlayerExchange(RoleId roleId) {
    stopAutoPlay();
    const LocalPlayer* player = localPlayer();
    if (roleId == kNoId || !player || roleId == player->getId())
        return;
    if (player->getLevel() < kLeastLevel)
        return showTipText(kTextLevelTooLow);
    const Role* invited = RoleManager::getInstance()->findRole(roleId);
    if (!invited)
        return;
    if (invited->getLevel() < kLeastLevel)
        return showTipText(kTextLevelTooLow);
    if (player->isInRoleStateAny(kAttrStall) || player->isInRoleStateAny(kAttrPractice))
        return showTipText(kTextSelfBusy);
    if (glm::distance(player->getPosition(), invited->getPosition()) > kGreatestDistance)
        return showTipText(kTextTooFar);
    sendMessage(NET_SIC_exchange_request{.invitedId = roleId});
}

void ExchangeBusinessMgr::AgreeExchange(RoleId inviterId) {
    sendMessage(NET_SIC_exchange_request_result{.answer = TradeAnswer::Accept, .inviterId = inviterId});
    stopAutoPlay();
}

void ExchangeBusinessMgr::DisagreeExchange(RoleId inviterId) {
    sendMessage(NET_SIC_exchange_request_result{.answer = TradeAnswer::Refuse, .inviterId = inviterId});
}

void ExchangeBusinessMgr::AddExchangeItem(ItemSerial serial) {
    if (!own_.locked && serial != kNoSerial)
        sendMessage(NET_SIC_add_exchange{.serial = serial});
}

void ExchangeBusinessMgr::CancelExchangeItemAny(uint8_t slot) {
    if (slot < kTradeSlots && !own_.locked && own_.goods[slot].serial != kNoSerial)
        sendMessage(NET_SIC_cancel_exchange_item{.serial = own_.goods[slot].serial});
}

void ExchangeBusinessMgr::ExchangeItemLock() {
    sendMessage(NET_SIC_exchange_item_lock{});
}

void ExchangeBusinessMgr::ExchangeVertify() {
    sendMessage(NET_SIC_exchange_verify{});
}

void ExchangeBusinessMgr::CancleExchange() {
    sendMessage(NET_SIC_exchange_cancel{});
}

unsigned ExchangeBusinessMgr::OnServerExchangeRequest(const NET_SIS_exchange_request& msg) {
    const RoleId inviterId = msg.inviterId;
    if (isLocal(inviterId)) {
        showTip(kTextInvitationSent);
        return 0;
    }
    std::string name;
    if (!NameMgr2::getInstance()->queryName(inviterId, name))
        return 0;
    if (!trading_)
        partnerId_ = inviterId;
    showConfirmBox(name + uiText(kTextInvitesYou))
        .onOk([this, inviterId] { AgreeExchange(inviterId); })
        .onCancel([this, inviterId] { DisagreeExchange(inviterId); });
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerExchangeRequestResult(const NET_SIS_exchange_request_result& msg) {
    const bool isInviter = isLocal(msg.inviterId);
    if (msg.result == kTradeOk) {
        partnerId_ = isInviter ? msg.invitedId : msg.inviterId;
        trading_ = true;
        TradeUi::open();
        return 0;
    }
    showCodeTip(kInvitationTips, msg.result);
    if (isInviter)
        showCodeTip(kInviterTips, msg.result);
    else
        showCodeTip(kInvitedTips, msg.result);
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerAddExchangeItem_Src(const NET_SIS_add_exchange_to_src& msg) {
    showCodeTip(kItemTips, msg.result);
    const f_item* item = tagStallGoodsInfo::findInBag(msg.serial);
    tagStallGoodsInfo* place = msg.slot.in(own_.goods);
    if (msg.result != kTradeOk || !place || !item)
        return 0;
    *place = tagStallGoodsInfo::of(*item, static_cast<uint8_t>(msg.slot));
    // Whoever had locked has to look at the changed offer again.
    partner_.locked = false;
    refreshWindow();
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerAddExchangeItem_Dest(const NET_SIS_add_exchange_to_dest& msg,
                                                           MessageReader& tail) {
    tagStallGoodsInfo* place = msg.slot.in(partner_.goods);
    if (msg.partnerId != partnerId_ || !place)
        return 0;
    const std::unique_ptr<f_item> item = readItem(tail);
    if (!tail.ok())
        return 0;
    *place = tagStallGoodsInfo::of(*item, msg.slot);
    own_.locked = false;
    refreshWindow();
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerCancelExchangeItemAny(const NET_SIS_cancel_exchange_item& msg) {
    showCodeTip(kItemTips, msg.result);
    if (msg.result != kTradeOk)
        return 0;
    for (TradeOffer* offer : {&own_, &partner_}) {
        for (tagStallGoodsInfo& goods : offer->goods) {
            if (goods.serial == msg.serial)
                goods.withdraw();
        }
        offer->locked = false;
    }
    refreshWindow();
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerExchangeLock(const NET_SIS_exchange_item_lock& msg) {
    showCodeTip(kLockTips, msg.result);
    if (msg.result != kTradeOk)
        return 0;
    if (msg.roleId == partnerId_)
        partner_.locked = true;
    else if (isLocal(msg.roleId))
        own_.locked = true;
    refreshWindow();
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerCancelExchange(const NET_SIS_exchange_cancel&) {
    showTipText(kTextCancelled);
    TradeUi::close();
    Reset();
    return 0;
}

unsigned ExchangeBusinessMgr::OnServerExchangeFinish(const NET_SIS_exchange_finish& msg) {
    showCodeTip(kFinishTips, msg.result);
    if (msg.result == kTradeBagFull) {
        (own_.locked ? own_ : partner_).locked = false;
        refreshWindow();
    } else {
        Reset();
        TradeUi::close();
    }
    return 0;
}
