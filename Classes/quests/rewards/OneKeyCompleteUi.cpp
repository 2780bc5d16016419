/*
 * Lets the player finish a vitality task at once for a price. A reward button stores its kind in
 * the local player, and DailyQuestOneKeyFinsih reads it back after checking the slot, the player's
 * state, level and times done. setTask must come before the window opens, because the layer reads
 * the name and the counts once, when its nodes are loaded.
 */
#include "quests/rewards/OneKeyCompleteUi.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "quests/rewards/RewardTexts.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace reward_texts;

namespace {

constexpr int64_t kNormalPrice = 5;
constexpr int64_t kDoublePrice = 20;

// One purse must hold the whole normal price: 3 in baibaoGold and 4 in bagGold make 7, yet fail,
// as neither reaches 5. The double reward looks at baibaoGold alone.
bool canPay(int kind) {
    const PackageManager& money = *PackageManager::getInstance();
    switch (kind) {
    case OneKeyCompleteUi::kNormalReward:
        return money.baibaoGold() >= kNormalPrice || money.bagGold() >= kNormalPrice;
    case OneKeyCompleteUi::kDoubleReward:
        return money.baibaoGold() >= kDoublePrice;
    default:
        return false;
    }
}

bool isRewardKind(int kind) {
    return kind == OneKeyCompleteUi::kNormalReward || kind == OneKeyCompleteUi::kDoubleReward;
}

} // namespace

class OneKeyCompleteUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        const auto reward = [](int kind) {
            return [kind] {
                LocalPlayer* player = localPlayer();
                if (!player)
                    return;
                player->oneKeyRewardKind = kind;
                OneKeyCompleteUi::getInstance()->DailyQuestOneKeyFinsih();
            };
        };
        return {{"onNormalRewardBtnPressed", reward(OneKeyCompleteUi::kNormalReward)},
                {"onDoubleRewardBtnPressed", reward(OneKeyCompleteUi::kDoubleReward)},
                {"onCloseBtnPressed", [] { OneKeyCompleteUi::close(); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        const OneKeyCompleteUi& window = *OneKeyCompleteUi::getInstance();
        setLabelString(findChild(this, {0, 1}), window.task().name);
        setLabelString(findChild(this, {0, 2}), fmt::format("{}/{}", window.doneToday(), window.task().number));
        swallowTouches(kTouchWindow);
    }

    /// The recharge window.
    static void ToCharge() { UiMgr::getInstance()->openUi(kUiStoreRecharge); }
};

OneKeyCompleteUi* OneKeyCompleteUi::getInstance() {
    return UiMgr::getInstance()->getUi<OneKeyCompleteUi>();
}

Ref<Node> OneKeyCompleteUi::openUi() {
    return loadLayout<OneKeyCompleteUiLayer>("onekeycompleteui");
}

void OneKeyCompleteUi::setTask(const HuoYueData& task, int doneToday, int slot) {
    task_ = task;
    doneToday_ = doneToday;
    slot_ = slot;
}

void OneKeyCompleteUi::DailyQuestOneKeyFinsih() {
    LocalPlayer* player = localPlayer();
    if (slot_ == kNoSlot || !player)
        return;
    AutoActionMgr* autoPlay = AutoActionMgr::getInstance();
    // Auto action stops before the remaining checks, so it stays off even when one of them
    // refuses.
    if (autoPlay->isAutoAction())
        autoPlay->Set_Auto_Action(false);
    if (!HuoYueData::isFreeToAct(*player))
        return;
    if (player->getLevel() < task_.level)
        return showTip(kLevelTooLow);
    // The VIP extra raises the limit: a number of 3 with an extra of 2 allows a fifth completion
    // and refuses the sixth.
    if (doneToday_ >= task_.number + HuoYueData::getVIPExtraData(task_.ID))
        return showTipText(kTextTaskDone);
    const int kind = player->oneKeyRewardKind;
    // Without this test an unset kind would fail canPay and bring up the recharge offer.
    if (!isRewardKind(kind))
        return;
    if (canPay(kind)) {
        player->sendActivedone(slot_, kind);
    } else {
        // The box outlives this window, so its button calls nothing of the window.
        showConfirmBox(uiText(kTextAskRecharge), kNotice, kRecharge, kCancel).onOk([] {
            OneKeyCompleteUiLayer::ToCharge();
        });
    }
    // Reached after a request or a recharge offer; the refusals above return early and leave the
    // window open.
    close();
}
