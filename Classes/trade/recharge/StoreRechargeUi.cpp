/*
 * Builds a scrolling list from kPacks, labels each pack by the running events and by whether the
 * account has recharged before, and hands the price of a pressed pack to the payment hooks. The
 * layer creates the packs, then updateData() chooses label and badge and MyMethod() sets the
 * positions. One index ties it together: it is the row in kPacks, the pack's tag in the container
 * and its slot in the list. Pressing a button changes no label; that waits for the next
 * updateData().
 */
#include "trade/recharge/StoreRechargeUi.h"

#include "controls/ScrollView.h"
#include "items/inventory/PackageManager.h"
#include "quests/activities/ActivityYunMgr.h"
#include "text/RichLabel.h"
#include "trade/recharge/RechargeHooks.h"
#include "trade/recharge/RechargeTexts.h"
#include "ui/WindowKit.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <array>

using namespace recharge_texts;

namespace {

enum Tag : int { kTagFrame = 0, kTagList = 1, kTagDiamonds = 2 };
// The first three come from the layout. The label is created by the pack itself, at the position
// and in the size of the child tagged 1.
enum PackTag : int { kTagIcon = 0, kTagLabelPlace = 1, kTagBadge = 2, kTagLabel = 3 };

struct DiamondPack {
    int price; ///< In RMB.
    const char* title;
    const char* icon;
};

// Ascending by price, because MyMethod() stacks the packs upward by index: the last row here is
// the top one on the screen.
constexpr std::array kPacks{
    DiamondPack{10, "一小堆钻石", "storerechargeui_yixiaoduiyuanbao"},
    DiamondPack{30, "一大堆钻石", "storerechargeui_yiduiyuanbao"},
    DiamondPack{50, "一小袋钻石", "storerechargeui_yidaduiyuanbao"},
    DiamondPack{100, "一大袋钻石", "storerechargeui_tongbox"},
    DiamondPack{500, "一小箱钻石", "storerechargeui_yinbox"},
    DiamondPack{1000, "一大箱钻石", "storerechargeui_goldbox"},
};

constexpr float kPackWidth = 456;
constexpr float kPackHeight = 93;

// The pack of 30 RMB gives 300 diamonds, or 600 while recharges are doubled, and 60 amethysts
// besides while that bonus runs.
constexpr int kDiamondsPerRmb = 10;
constexpr int kDoubledDiamondsPerRmb = 20;
constexpr int kAmethystsPerRmb = 2;

constexpr int kEventDoubleRecharge = 0;
constexpr int kEventAmethystBonus = 1;
constexpr int kEventOn = 1;

/// The platform whose payments carry an order text.
constexpr int kPlatformWithOrder = 17;

enum BadgeKind : int { kBadgeEvent = 0, kBadgeFirstRecharge = 1, kBadgeNone = 2 };
constexpr auto kFrameEventBadge = "storerechargeui_huodong";
constexpr auto kFrameFirstRechargeBadge = "storerechargeui_chouchong";

constexpr int kLabelFontSize = 14;
constexpr auto kLabelColor = "#8F918F";
constexpr auto kAmethystColor = "#00FF00";
constexpr float kOrdinaryLineSpacing = 5;
// packMarkup() opens with the one and ends with the other, so each label is a single closed
// paragraph.
constexpr auto kParagraphStart = "<p style=\"text-align:center;margin:3px;padding:3px\">";
constexpr auto kParagraphEnd = "</p>";
constexpr auto kBreak = "<br/>";

std::string text(std::string_view part) {
    return quib::getHLStr_S2(part, kLabelFontSize, kLabelColor);
}

std::string number(long long value, std::string_view color = kLabelColor) {
    return quib::getHLStr_N2(value, kLabelFontSize, color);
}

// Any value other than 1 counts as not running.
bool eventRuns(int flag) {
    return ActivityYunMgr::getInstance()->get_ActyYunData(flag) == kEventOn;
}

enum class PackOffer { Ordinary, FirstRecharge, Doubled };

// Three lines: the title, the diamonds with what comes on top, and the price. The amethysts depend
// on their own event and can join any of the offers, while the gift is named only for a first
// recharge.
std::string packMarkup(const DiamondPack& pack, PackOffer offer) {
    const int diamondsPerRmb = offer == PackOffer::Doubled ? kDoubledDiamondsPerRmb : kDiamondsPerRmb;
    std::string markup = kParagraphStart + text(pack.title) + kBreak;
    // Widened to 64 bits before the multiplication, so that the product is not formed in int.
    markup += number(int64_t{pack.price} * diamondsPerRmb) + text(kDiamonds);
    if (offer == PackOffer::FirstRecharge)
        markup += text(kFirstRechargeGift);
    if (eventRuns(kEventAmethystBonus))
        markup += text(kPlus) + number(int64_t{pack.price} * kAmethystsPerRmb, kAmethystColor) + text(kAmethysts);
    return markup + kBreak + text(kRmb) + number(pack.price) + kParagraphEnd;
}

} // namespace

// Joins, in this order, the bag's gold, VIP level, level, guild id, name, player id and server
// name with underscores. With 500 gold, VIP level 3 and level 40 it begins with "500_vip3_40_".
// Without a local player it is empty.
std::string rechargeOrderText() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return {};
    return fmt::format("{}_vip{}_{}_{}_{}_{}_{}", PackageManager::getInstance()->bagGold(), player->getVIPLevel(),
                       player->getLevel(), player->getGuildId(), player->getNameUtf8(), player->getId(),
                       rechargeHooks().currentServerName());
}

/// One pack of the list: its icon, its label and its badge, and the button that pays for it.
class StoreRechargeUiItemFrame : public UiNode {
public:
    static Ref<StoreRechargeUiItemFrame> createItem() {
        return loadLayout<StoreRechargeUiItemFrame>("storerechargeuiitem");
    }

    Selectors selectors() override {
        return {{"onStoreRechargeBtnPressed", &StoreRechargeUiItemFrame::onStoreRechargeBtnPressed}};
    }

    void onNodeLoaded() override {
        // No pack yet: until set_index() is called, a press finds no row and pays nothing.
        index_ = -1;
        if (Node* place = child(kTagLabelPlace)) {
            const auto label = engine::RichLabel::create({}, place->contentSize());
            label->setAnchor({0.5F, 0.5F});
            label->setPosition(place->position());
            addChild(label, 0, kTagLabel);
            label_ = label.get();
        }
        setAllChildernButtonPriority(this, kTouchWindowButton);
    }

    void set_data(int index) { set_icon(index); }

    void set_icon(int index) {
        auto* icon = child<Sprite>(kTagIcon);
        // The sprite is tested first, so a layout without an icon passes quietly, while a bad
        // index goes through ensure().
        if (icon && ensure(index >= 0 && index < static_cast<int>(kPacks.size())))
            icon->setFrameName(kPacks[static_cast<size_t>(index)].icon);
    }

    void set_index(int index) { index_ = index; }
    int get_index() const { return index_; }

    void set_Money(int index, bool) {
        if (label_)
            label_->setLineSpacing(kOrdinaryLineSpacing);
        setLabel(index, PackOffer::Ordinary);
    }
    void set_shouchongMoney(int index) { setLabel(index, PackOffer::FirstRecharge); }
    void set_huodongMoney(int index) { setLabel(index, PackOffer::Doubled); }

    // A pack has one badge sprite for both kinds. Any other kind hides it and leaves its picture
    // alone.
    void set_huodongEx(int kind) {
        auto* badge = child<Sprite>(kTagBadge);
        if (!badge)
            return;
        badge->setVisible(kind == kBadgeEvent || kind == kBadgeFirstRecharge);
        if (kind == kBadgeEvent)
            badge->setFrameName(kFrameEventBadge);
        else if (kind == kBadgeFirstRecharge)
            badge->setFrameName(kFrameFirstRechargeBadge);
    }

private:
    // Null for an index outside the table, including the -1 of a pack that has not been given one;
    // the callers test for it.
    const DiamondPack* pack(int index) const {
        return index >= 0 && index < static_cast<int>(kPacks.size()) ? &kPacks[static_cast<size_t>(index)] : nullptr;
    }

    void setLabel(int index, PackOffer offer) {
        if (const DiamondPack* shown = pack(index); shown && label_)
            label_->setMarkup(packMarkup(*shown, offer));
    }

    void onStoreRechargeBtnPressed() {
        const DiamondPack* chosen = pack(index_);
        if (!chosen)
            return;
        // The price goes out in RMB and not in diamonds, so the third pack pays 50. Platform 17
        // gets it as text together with the order; every other answer, including the -1 of a Java
        // side that cannot be asked, takes the plain call.
        if (rechargeHooks().getPlatformType() == kPlatformWithOrder)
            rechargeHooks().payJni2(std::to_string(chosen->price), rechargeOrderText());
        else
            rechargeHooks().payJni(chosen->price);
    }

    int index_ = -1;
    engine::RichLabel* label_ = nullptr;
};

/// What builds a pack from its layout, as loadLayout() gives it.
using StoreRechargeUiItemLoader = UiNodeLoader<StoreRechargeUiItemFrame>;

class StoreRechargeUiLayer : public UiLayer {
public:
    void onNodeLoaded() override {
        centerOnScreen();
        frame_ = child<util2ui>(kTagFrame);
        if (frame_)
            frame_->set_uiTage(kUiStoreRecharge);
        if (Node* area = child(kTagList)) {
            view_ = createScrollViewWithContent(area, kScrollVertical);
            // The container has to be in place before the loop, which adds the packs to it and
            // tags them 0 to 5 for updateData() to find.
            view_->setContainer(make<Node>());
            area->addChild(view_);
        }
        // The list keeps only packs that the container holds.
        for (int index = 0; view_ && index < static_cast<int>(kPacks.size()); ++index) {
            const Ref<StoreRechargeUiItemFrame> pack = StoreRechargeUiItemFrame::createItem();
            if (!pack)
                continue;
            pack->set_data(index);
            view_->container()->addChild(pack, 0, index);
            pack->set_index(index);
            packs_.push_back(pack.get());
        }
        updateData();
        MyMethod();
        setAllChildernButtonPriority(this, kTouchWindowButton);
        setMoney(static_cast<unsigned long>(PackageManager::getInstance()->baibaoGold()));
        swallowTouches();
        coverResidentUi();
    }

    void updateData() {
        Node* container = view_ ? view_->container() : nullptr;
        // Both conditions are asked once before the loop, so that all packs show the same offer.
        const bool doubled = eventRuns(kEventDoubleRecharge);
        const bool recharged = PackageManager::getInstance()->totalChargeYuanBao() > 0;
        for (int index = 0; index < static_cast<int>(kPacks.size()); ++index) {
            auto* pack = dynamic_cast<StoreRechargeUiItemFrame*>(findChild(container, {index}));
            if (!pack)
                continue;
            // The doubling event comes before the account's history: while it runs, even an
            // account that never recharged sees the doubled amount and the event badge. Without
            // it, a total of 0 brings the first-recharge gift and anything above 0 the ordinary
            // label with no badge.
            if (doubled) {
                pack->set_huodongMoney(index);
                pack->set_huodongEx(kBadgeEvent);
            } else if (recharged) {
                pack->set_huodongEx(kBadgeNone);
                pack->set_Money(index, false);
            } else {
                pack->set_shouchongMoney(index);
                pack->set_huodongEx(kBadgeFirstRecharge);
            }
        }
    }

    /// The cheapest pack at the bottom, the dearest at the top, which shows first.
    void MyMethod() {
        if (!view_)
            return;
        Node* container = view_->container();
        // Six packs make the content 558 high, with pack 0 at height 0 and pack 5 at 465. The size
        // is set before scrollToTop(), which is to show the dearest pack.
        container->setContentSize({kPackWidth, kPackHeight * static_cast<float>(packs_.size())});
        for (StoreRechargeUiItemFrame* pack : packs_)
            pack->setPosition({0, kPackHeight * static_cast<float>(pack->get_index())});
        view_->scrollToTop();
    }

    /// Written only as the window is built.
    void setMoney(unsigned long diamonds) { setLabelString(child(kTagDiamonds), static_cast<uint32_t>(diamonds)); }

private:
    // The frame decides whether a touch is taken; without a frame none is.
    bool ccTouchBegan(const Touch& touch) override { return frame_ && frame_->onTouch(touch); }

    util2ui* frame_ = nullptr;
    Ref<engine::ScrollView> view_;
    // Borrowed pointers: the container's child list holds the packs, and view_ holds the
    // container.
    std::vector<StoreRechargeUiItemFrame*> packs_;
};

Ref<Node> StoreRechargeUi::openUi() {
    const Ref<Node> root = readUiFromCCBI("storerechargeui", loadersOf<StoreRechargeUiLayer>());
    // A root of another type is only logged, and the caller still receives it.
    if (root && !dynamic_cast<StoreRechargeUiLayer*>(root.get()))
        logError("openUi: the root of storerechargeui is no StoreRechargeUiLayer");
    return root;
}

void StoreRechargeUi::updateData() {
    // Renews labels and badges only; the positions and the diamond balance stay as they were when
    // the window was built.
    tellLayer(&StoreRechargeUiLayer::updateData);
}
