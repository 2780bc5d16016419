/*
 * Fills the friend list and the exchange rows of the ladder window. The friend list asks the hooks
 * for all friends, keeps those online, sorts them and stacks one row for each in a scroll view; a
 * tap on a row's invite label goes back out through the hooks. An exchange row shows one entry of
 * the score shop and passes a purchase to LadderMgr once score and bag space suffice. Both kinds
 * of row look up their controls by tag when the layout is loaded, and get their data afterwards
 * through set_date().
 */
#include "quests/ladder/LadderLists.h"

#include "controls/Button.h"
#include "controls/ScrollView.h"
#include "foundation/text/CutText.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "quests/ladder/LadderTexts.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"

#include <algorithm>

using namespace ladder_texts;

namespace {

enum FriendTag : int { kTagFriendName = 0, kTagFriendClass = 1, kTagFriendInvite = 2 };
enum ExchangeTag : int { kTagItemName = 0, kTagItemPlace = 1, kTagBuyButton = 2, kTagItemCell = 3 };
constexpr size_t kFriendNameBytes = 128;

} // namespace

// A friend.

void LadderFriendItem::onNodeLoaded() {
    roleId_ = kNoId;
    if (auto* label = child<TouchLabel>(kTagFriendInvite))
        label->touchSignal.connect(this, [this](TouchLabel*, bool tapped) {
            if (tapped)
                invite();
        });
}

void LadderFriendItem::set_date(const LadderFriend& entry) {
    roleId_ = entry.roleId;
    setName(entry.name);
    // Class texts follow kTextClassBefore directly, so class 1 is the text after it.
    setLabelString(child(kTagFriendClass), uiText(entry.classType + kTextClassBefore));
}

void LadderFriendItem::setName(const std::string& name) {
    setLabelString(child(kTagFriendName), cutToBytes(name, kFriendNameBytes));
}

void LadderFriendItem::invite() {
    // Partners for three on three come through the party.
    if (roleId_ != kNoId)
        ladderHooks().MakeTeammate(roleId_);
}

// The friends.

void LadderFriendUiNode::onNodeLoaded() {
    const Ref<engine::ScrollView> view = createScrollViewWithContent(this, kScrollVertical);
    // Without a view, view_ stays null, container() returns null and the later updates do nothing.
    if (!view)
        return;
    const Ref<Node> container = make<Node>();
    container->setContentSize(contentSize());
    view->setContainer(container);
    addChild(view);
    view_ = view.get();
    updataFrindInfo();
}

Node* LadderFriendUiNode::container() const {
    return view_ ? view_->container() : nullptr;
}

void LadderFriendUiNode::sortfrindLv(std::vector<LadderFriend>& friends) {
    std::ranges::stable_sort(
        friends, [](const LadderFriend& left, const LadderFriend& right) { return left.level > right.level; });
}

void LadderFriendUiNode::updataFrindInfo() {
    Node* rows = container();
    if (!rows)
        return;
    rows->removeAllChildren();
    listed_.clear();
    // The hook returns the list by value, so its entries can be moved out without touching the
    // friends' own data.
    for (LadderFriend& entry : ladderHooks().friends()) {
        if (entry.online)
            listed_.push_back(std::move(entry));
    }
    // The sort is stable: friends of equal level keep the order in which the hook gave them.
    sortfrindLv(listed_);
    const float viewHeight = view_->viewSize().height;
    // The container is at least as high as the view, so that a short list still starts at the top.
    // In a view 300 high, three friends need 102 and get 300, while ten get 340.
    const float height = std::max(LadderFriendItem::kRowHeight * static_cast<float>(listed_.size()), viewHeight);
    rows->setContentSize({contentSize().width, height});
    float y = height;
    for (const LadderFriend& entry : listed_) {
        const Ref<LadderFriendItem> row = loadLayout<LadderFriendItem>("ladderfrienditemui");
        // A layout that fails to load would fail for the next friend too, so the filling stops
        // here.
        if (!row)
            break;
        row->set_date(entry);
        // Each row hangs from the one above it.
        y -= row->contentSize().height;
        row->setPosition({0, y});
        // The role id is the row's tag, by which onFriendName() finds the row again.
        rows->addChild(row, 0, static_cast<int>(entry.roleId));
    }
    view_->setContainer(rows);
    view_->scrollToTop();
}

void LadderFriendUiNode::onFriendName(RoleId roleId, const std::string& name) {
    if (Node* rows = container()) {
        if (auto* row = dynamic_cast<LadderFriendItem*>(rows->childByTag(static_cast<int>(roleId))))
            row->setName(name);
    }
}

// An exchange row.

Ref<LadderExchangeItem> LadderExchangeItem::openUi() {
    return loadLayout<LadderExchangeItem>("ladderexchangeitemui");
}

void LadderExchangeItem::onNodeLoaded() {
    if (auto* buy = child<Button>(kTagBuyButton)) {
        // The title from the layout holds the placeholder for the price. It is saved before
        // set_date() overwrites it, so that a row can be given new data repeatedly.
        priceTemplate_ = buy->title();
        buy->setOnClick([this] { onBuyBtn(); });
    }
    if (auto* place = child<TouchSprite>(kTagItemPlace)) {
        place->touchSignal.connect(this, [this](TouchSprite*, bool tapped) {
            if (tapped)
                showTip();
        });
        // The cell takes the position of the place sprite and lies one layer above it; set_date()
        // finds it by its tag.
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setPosition(place->position());
        addChild(cell, place->zOrder() + 1, kTagItemCell);
    }
}

void LadderExchangeItem::set_date(const ladderExchangeDate& row) {
    row_ = row;
    const auto typeId = static_cast<ItemTypeId>(row.ItemId);
    if (auto* cell = dynamic_cast<ItemNode*>(childByTag(kTagItemCell)))
        cell->setDataId(typeId);
    setLabelString(child(kTagItemName), PackageManager::getInstance()->getItemTypeData(typeId).name);
    setBtnTitle(child<Button>(kTagBuyButton), replaceStr(priceTemplate_, kPlaceholder, row.Fraction), kFontSmall);
}

void LadderExchangeItem::onBuyBtn() {
    // The global showTip() must be qualified, as the row's own method of that name hides it. These
    // two checks spare a request that the server would refuse for the same reasons.
    if (LadderMgr::getInstance()->ownScore < row_.Fraction)
        return ::showTip(kScoreTooLow);
    if (PackageManager::getInstance()->getBlankCount(EICT_Bag) <= 0)
        return showTipText(kTextBagFull);
    LadderMgr::getInstance()->on_Buy_PVP_item(row_.index);
}

void LadderExchangeItem::showTip() {
    // The place's position is relative to this row, while the tip is opened at a point of the
    // world.
    if (const Node* place = childByTag(kTagItemPlace))
        openItemTip_32(toWorldSpace(place->position()), static_cast<ItemTypeId>(row_.ItemId));
}
