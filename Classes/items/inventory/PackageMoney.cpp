// The player's currencies, and buying more room with them.
#include "items/inventory/PackageHandlers.h"

#include "foundation/text/StringMgr.h"
#include "items/inventory/ForgingWindow.h"
#include "items/inventory/InventoryTexts.h"
#include "items/inventory/PackageHooks.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/PromptTipUi.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace inventory_texts;

namespace {

constexpr int kTextBaibaoGoldGained = 2032;
constexpr int kTextBagGoldGained = 2033;
constexpr int kTextSilverGained = 2034;
constexpr int kTextSilverSpent = 2035;
constexpr int kTextExploitsGained = 2125;
constexpr int kTextExploitsSpent = 2127;

constexpr int kPromptSeconds = 5;
constexpr int kEventDoubleRecharge = 0;

constexpr int32_t kSpendingTiers[] = {100, 500, 2000, 5000, 10000, 30000, 60000, 100000};
constexpr uint8_t kLastSpendingReward = 8;
constexpr uint32_t kScriptDataSpendingRewards = 13;

/// Unsigned, because the distance between two amounts may not fit an amount.
uint64_t distance(int64_t a, int64_t b) {
    // Converting before subtracting keeps the result right even for amounts of opposite sign at
    // the ends of the range, where a signed subtraction would overflow. For 5 and -3 it gives 8 in
    // either order.
    return static_cast<uint64_t>(std::max(a, b)) - static_cast<uint64_t>(std::min(a, b));
}

// The text carries the direction, gained or spent, so the number is shown without its sign: a
// change of -250 is written as 250. Going through distance also covers the lowest int64_t, which
// has no positive counterpart.
void reportChange(int textId, int64_t change) {
    packageHooks().showSystemLine(replaceStr(uiText(textId), kPlaceholder, distance(change, 0)));
}

// For the two gold currencies only. Silver sends its own set of signals, because it also concerns
// the talk window but not the store.
void refreshGoldWindows() {
    packageHooks().roleMoneyChanged.emit();
    packageHooks().storeMoneyChanged.emit();
    packageHooks().auctionMoneyChanged.emit();
    packageHooks().mountChanged.emit();
}

} // namespace

// Takes the new total, not an amount to add. A total above zero hides a button of the mini map,
// and nothing here shows it again if the total later goes back to zero.
void PackageManager::setTotalChargeYuanBao(int64_t total) {
    totalRecharged_ = total;
    packageHooks().rechargeChanged.emit();
    if (total > 0)
        hudHooks().miniMap.HideShouChongBtn();
}

void PackageManager::setShikongEng(int64_t energy) {
    shikongEng_ = energy;
    packageHooks().roleMoneyChanged.emit();
}

bool PackageManager::get_isShangBeiChongZhi() const {
    return packageHooks().get_ActyYunData(kEventDoubleRecharge) == 1;
}

bool PackageManager::IsConsumeEnoughYB(uint8_t tier) const {
    // The tier is an index from 0 to 7, and one beyond the table counts as not reached. A total of
    // 600 satisfies tiers 0, 1 and 2 (100, 500 and not yet 2000 leaves tier 2 out), so the answer
    // is true for tiers 0 and 1 only.
    return tier < std::size(kSpendingTiers) && totalSpent_ >= kSpendingTiers[tier];
}

bool PackageManager::IsGetRewardAlready(uint8_t tier) const {
    // Each reward is one bit, so a value of 5 means that rewards 0 and 2 are taken. A tier beyond
    // the last reward counts as taken, which also keeps the shift within the 32 bits.
    return tier > kLastSpendingReward || (takenSpendingRewards_ >> tier & 1) != 0;
}

void PackageManager::ToCharge() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

void PackageManager::offerRecharge(const std::string& lead) {
    // The lead, such as the question about a new cell, comes before the notice, so the player sees
    // what the gold was needed for.
    showConfirmBox(lead + uiText(kTextNotEnoughGold), kCaptionNotice, kCaptionRecharge)
        .closeWithWindows()
        .onOk(this, &PackageManager::ToCharge);
}

void PackageManager::doAddBlank(Extension kind) {
    // Before the items have arrived the capacity may not be the real one, and the price depends on
    // it. An open message box is left alone instead of being replaced by this question.
    if (!itemsReceived_ || isUiOpen(kUiMessageBox))
        return;

    const bool forBag = kind == Extension::Bag;
    std::string question;
    int bagGoldCost = 0;
    int baibaoGoldCost = 0;
    // Cells are priced by number counted from 1, so with a capacity of 40 the next one for sale is
    // number 41.
    if (!getUnpackMsg((forBag ? bag_ : storage_).capacity() + 1, question, bagGoldCost, baibaoGoldCost))
        return;

    // Either currency alone is enough. With prices of 50 and 30, holding 20 bag gold and 35 baibao
    // gold still leads to the question, since the second price is covered.
    if (bagGold_ < bagGoldCost && baibaoGold_ < baibaoGoldCost) {
        offerRecharge(question);
        return;
    }
    showConfirmBox(question).closeWithWindows().onOk(this, forBag ? &PackageManager::useYuanbaoToExpendPackage
                                                                  : &PackageManager::useYuanbaoToExpendStorage);
}

void PackageManager::extendPackage(ItemSerial payment, Extension kind) {
    // Only asks. The capacity stays as it is until the server answers, and a payment of kNoSerial
    // means that no item is handed over.
    sendMessage(NET_SIC_bag_extend{.serial = payment, .kind = kind});
}

unsigned PackageHandlers::onInitStateMoney(const NET_SIS_get_role_init_state_money& msg) {
    bagGold_ = msg.bagGold;
    silver_ = msg.silver;
    baibaoGold_ = msg.baibaoGold;

    refreshGoldWindows();
    packageHooks().talkMoneyChanged.emit();
    packageHooks().vipChanged.emit();
    tellForging(&ForgingWindow::Update_Feature_Tip);
    refreshHints();
    return 0;
}

unsigned PackageHandlers::onMoneyChange(const NET_SIS_bag_silver& msg) {
    // The message serves more than one purse, and the amount of the other one must not overwrite
    // the silver kept here.
    if (msg.purse == NET_SIS_bag_silver::kOtherPurse)
        return 0;

    // Compared before silver_ is overwritten, since the gain is the difference between the old
    // amount and the new one. From 100 to 130 the tip says 30.
    if (msg.silver > silver_) {
        const std::string gain = replaceStr(uiText(kTextSilverGained), kPlaceholder, distance(msg.silver, silver_));
        PromptTipUi::getInstance()->push(gain, kPromptSeconds);
    }
    silver_ = msg.silver;

    packageHooks().roleMoneyChanged.emit();
    packageHooks().auctionMoneyChanged.emit();
    packageHooks().mountChanged.emit();
    packageHooks().talkMoneyChanged.emit();
    tellForging(&ForgingWindow::Update_Feature_Tip);
    refreshHints();
    if (msg.change != 0)
        reportChange(msg.change > 0 ? kTextSilverGained : kTextSilverSpent, msg.change);
    return 0;
}

unsigned PackageHandlers::onBaibaoYuanbaoChange(const NET_SIS_baibao_yuanbao& msg) {
    // Only recharged gold adds to the recharge total. The old total is first cut to what still
    // leaves room for the change, so the sum stops at INT64_MAX and does not overflow.
    if (msg.notRecharged == 0 && msg.change > 0)
        setTotalChargeYuanBao(std::min(totalRecharged_, INT64_MAX - msg.change) + msg.change);
    baibaoGold_ = msg.gold;

    refreshGoldWindows();
    packageHooks().gambleMoneyChanged.emit();
    packageHooks().vipChanged.emit();
    // Spending is not reported here; only a gain writes a line.
    if (msg.change > 0)
        reportChange(kTextBaibaoGoldGained, msg.change);
    return 0;
}

unsigned PackageHandlers::onBagYuanbaoChanged(const NET_SIS_bag_yuanbao& msg) {
    bagGold_ = msg.gold;
    refreshGoldWindows();
    if (msg.change > 0)
        reportChange(kTextBagGoldGained, msg.change);
    return 0;
}

unsigned PackageHandlers::onRongYuChange(const NET_SIS_exploits& msg) {
    // The honour is kept on the player, not in this class, so without a local player the value is
    // not stored.
    if (LocalPlayer* player = localPlayer())
        player->setAttribute(kAttrHonour, msg.exploits);
    packageHooks().storeExploitsChanged.emit();
    reportChange(msg.change < 0 ? kTextExploitsSpent : kTextExploitsGained, msg.change);
    return 0;
}

unsigned PackageHandlers::onTotalYBConsume(const NET_SIS_totalconsume_yuanbao& msg) {
    totalSpent_ = msg.totalSpent;
    packageHooks().spendingChanged.emit();
    return 0;
}

unsigned PackageHandlers::onConsumeYBReplyData(const NET_SIS_update_role_script_data& msg) {
    const LocalPlayer* player = localPlayer();
    // The message can concern other roles and other data slots; only this player's slot for
    // spending rewards is taken over.
    if (player && msg.roleId == player->getId() && msg.index == kScriptDataSpendingRewards)
        takenSpendingRewards_ = msg.value;
    return 0;
}

unsigned PackageHandlers::onDouble_ChongZhi(const NET_SIS_Double_ChongZhi& msg) {
    doubleRechargeFlag_ = msg.flag;
    packageHooks().rechargeChanged.emit();
    return 0;
}
