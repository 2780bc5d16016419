/*
 * Draws the tiers and the rewards of one tier in a single frame, both as cells of one RewardCells
 * whose places are numbered through. Loading builds the cells, marks and bar and then calls
 * updateDisplay(), which a tap on a tier and updateData() call again. A tap on a tier replaces
 * selected_, and the description, the reward cells and the tips are all taken from it. The
 * account's total is asked of PackageManager at each redraw.
 */
#include "trade/recharge/RechargeUi.h"

#include "controls/Button.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/model/ItemRecords.h"
#include "items/tips/TipOpening.h"
#include "trade/recharge/ChargeInfo.h"
#include "trade/recharge/RewardCells.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ProgressBar.h"
#include "world/animation/EffectSprite.h"

namespace {

// With twelve tiers and eight rewards the runs are 30 to 41 for the covers, 100 to 119 for the
// cells and 300 to 311 for the marks. A larger count must not let one run reach into the next.
enum Tag : int {
    kTagDescription = 21,
    kTagBar = 22,
    kTagFirstCover = 30,
    kTagRechargeButton = 50,
    kTagFirstCell = 100,
    kTagFirstMark = 300,
};

constexpr int kTierCount = ChargeInfo::kTierCount;
constexpr int kPlaceCount = kTierCount + ChargeInfo::kRewardCount;
// Places 0 to 11 are the tiers and 12 to 19 the rewards, so place 15 is reward 3.
constexpr int kFirstRewardPlace = kTierCount;
/// The tier that the bar measures against where the table has no row.
constexpr int kFallbackTier = 10;

constexpr int kZCells = 1;
constexpr int kZCovers = 3;
constexpr int kBarFontSize = 16;
constexpr Color kBarFontColor = kDialogTextColor;
/// The glow hangs from the button's corner, a little inside it.
constexpr Vec2 kGlowOffset{3, -5};

// The zero is literal and no padding: tier 0 takes rechargeui_01 and tier 11 takes rechargeui_012.
constexpr auto kTierFrameFormat = "rechargeui_0{}";
constexpr auto kFrameReached = "rechargeui_lingqu";
constexpr auto kFrameSelection = "rechargeui_selectrect";
constexpr auto kButtonGlow = "chongzhi";

} // namespace

class RechargeUiFrame : public UiSprite, public engine::TouchDelegate {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", &RechargeUiFrame::onCloseBtnPressed},
                {"onChongZhiBtnPressed", [] { UiMgr::getInstance()->openUi(kUiStoreRecharge); }}};
    }

    void onNodeLoaded() override {
        // The cells come first, because place() answers from the positions that build() records,
        // and the pictures and marks below are set by it.
        cells_.build(*this, kPlaceCount, kTagFirstCell, kZCells);
        selected_ = readChargeInfo(0);
        for (int tier = 0; tier < kTierCount; ++tier) {
            const Ref<Sprite> picture = Sprite::createWithFrameName(fmt::format(kTierFrameFormat, tier + 1));
            picture->setPosition(cells_.place(tier));
            addChild(picture, kZCells);
            const Ref<Sprite> mark = Sprite::create();
            mark->setPosition(cells_.place(tier));
            mark->setVisible(false);
            addChild(mark, kZCells, kTagFirstMark + tier);
        }
        for (int tier = 0; tier < kTierCount; ++tier) {
            if (Node* cover = child(kTagFirstCover + tier)) {
                cover->setVisible(false);
                cover->setZOrder(kZCovers);
            }
        }
        if (auto* barSprite = child<Sprite>(kTagBar)) {
            bar_.emplace().replaceSprite(barSprite, /*withLabel=*/true);
            bar_->setFontSize(kBarFontSize);
            bar_->setFontColor(kBarFontColor.r, kBarFontColor.g, kBarFontColor.b);
        }
        // Looked up before runAnimation(), which hangs the glow by this button's position and does
        // nothing without it.
        button_ = child<engine::Button>(kTagRechargeButton);
        runAnimation();
        updateDisplay();
        cells_.addSelection(*this, kFrameSelection);
    }

    /// Before the buttons, which then come first among equals.
    void onEnter() override {
        listenForTouches(kTouchWindow);
        UiSprite::onEnter();
    }

    void onExit() override {
        stopListeningForTouches();
        UiSprite::onExit();
    }

    void updateDisplay() {
        const auto total = static_cast<int32_t>(PackageManager::getInstance()->totalChargeYuanBao());
        // The tiers are walked upward and the first one not reached ends the walk, so the rows
        // have to ascend by gold. With rows at 100 and 500 and a total of 300, tier 0 is marked
        // and the bar shows 300 of 500.
        for (int tier = 0; tier < kTierCount; ++tier) {
            const ChargeInfo info = readChargeInfo(tier);
            // A gold of -1 means that the table has no row for the tier; the walk goes on to the
            // next one.
            if (info.gold == -1) {
                setMoneyPross(total, readChargeInfo(kFallbackTier).gold);
                cells_.blank(kFirstRewardPlace, ChargeInfo::kRewardCount);
                continue;
            }
            if (total < info.gold) {
                setMoneyPross(total, info.gold);
                break;
            }
            showLingQu(tier);
        }
        setDesc(selected_.description);
        cells_.show(selected_, kFirstRewardPlace);
    }

    /// A maximum of 0 or less, as where the table has no rows, draws an empty bar.
    void setMoneyPross(int current, int maximum) {
        if (ensure(bar_.has_value()))
            bar_->setProgress(current, maximum);
    }

    void setDesc(const std::string& text) { setLabelString(child(kTagDescription), text); }

    // Repeating it for a tier already marked changes nothing, so each redraw may start again from
    // tier 0.
    void showLingQu(int tier) {
        if (auto* mark = child<Sprite>(kTagFirstMark + tier)) {
            mark->setFrameName(kFrameReached);
            mark->setVisible(true);
        }
    }

    int setItemSelect(int cell) { return cells_.select(cell); }
    int getItemUnderPoint(Vec2 point) const { return cells_.placeUnder(point); }
    ItemNode* getItemNode(int cell) const { return cells_.cell(cell); }
    int getCurChargeLevelIndex() const { return currentChargeTier(); }
    ChargeInfo getChargeInfoByIndex(int tier) const { return readChargeInfo(tier); }

    void runAnimation() {
        // At most one glow hangs at a time. stopAnimation() clears the pointer, so that a later
        // call can make a new one.
        if (glow_ || !button_)
            return;
        glow_ = EffectSprite::create(kButtonGlow);
        glow_->setAnchor({0, 1});
        glow_->setPosition(button_->position() + kGlowOffset);
        addChild(glow_);
    }

    void stopAnimation() {
        if (glow_)
            glow_->removeFromParent();
        glow_ = nullptr;
    }

private:
    bool ccTouchBegan(const Touch& touch) override {
        // A touch outside the frame is refused; one inside is taken even where no cell lies.
        if (!isTouchOnNodeContent(this, touch))
            return false;
        const Vec2 point = toNodeSpace(touch.location);
        const int place = getItemUnderPoint(point);
        if (place < 0)
            return true;
        setItemSelect(place);
        if (place < kFirstRewardPlace) {
            selected_ = readChargeInfo(place);
            updateDisplay();
        } else {
            // The tips open in the frame's own coordinates.
            const int typeId = selected_.items[static_cast<size_t>(place - kFirstRewardPlace)];
            // A type id of 0 is an empty reward and opens nothing. Equipment opens its tip at the
            // finger, other items at the cell's own place.
            if (typeId != 0)
                openItemTip_32(isEquipType(static_cast<ItemTypeId>(typeId)) ? point : cells_.place(place),
                               static_cast<ItemTypeId>(typeId));
        }
        return true;
    }

    void onCloseBtnPressed() {
        // The glow goes while the frame is still open; after closeUi() nothing of the frame is
        // used.
        stopAnimation();
        UiMgr::getInstance()->closeUi(kUiRecharge);
    }

    RewardCells cells_;
    ChargeInfo selected_;
    // Empty when the layout has no bar sprite, which setMoneyPross() checks before drawing.
    std::optional<ProgressBar> bar_;
    Ref<EffectSprite> glow_;
    engine::Button* button_ = nullptr;
};

Ref<Node> RechargeUi::openUi() {
    // A failed load gives a null root, which is returned as it is. On a screen of 960 by 640 the
    // frame stands at (480, 345).
    const Ref<RechargeUiFrame> root = loadLayout<RechargeUiFrame>("rechargeui");
    if (root)
        root->setPosition((engine::screenSize() * 0.5F).toVec2() + Vec2{0, 25});
    return root;
}

void RechargeUi::updateData() {
    // The frame redraws from the tier already chosen, so a new total does not move the player's
    // selection.
    tellLayer(&RechargeUiFrame::updateDisplay);
}
