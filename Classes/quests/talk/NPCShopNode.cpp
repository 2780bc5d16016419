/*
 * Turns a shop's goods into cells of a horizontal list and a press on a cell's buy button into a
 * purchase. The page finds its list in initNode() and rebuilds the cells in setData(). From then
 * on each cell works by itself: it opens the item's tip, opens the keypad with itself as delegate,
 * and hands the chosen count to ShopMgr.
 */
#include "quests/talk/NPCShopNode.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "trade/shop/ShopMgr.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/lists/HorizonList.h"

namespace {

enum PageTag : int { kTagMoney, kTagList };
enum CellTag : int { kTagIconFrame, kTagName, kTagPrice, kTagBuyButton, kTagItem };

constexpr int kGoodsPerPage = 4;
/// What the keypad shows when it opens for buying.
constexpr int kFirstCountOffered = 1;

/// One of the goods. Its buy button asks for the count on the keypad.
class NPCShopItemNode : public UiNode, public NumKeyPadDelegate, public engine::TouchDelegate {
public:
    /// The list on the screen. A cell that has been paged out of it cannot be touched.
    Rect visibleRect;

    static Ref<NPCShopItemNode> createWidthData(const tagShopItemProto& goods) {
        auto cell = loadLayout<NPCShopItemNode>("npcshopitem");
        if (cell)
            cell->setData(goods);
        return cell;
    }

    Selectors selectors() override { return {{"onBuyBtn", &NPCShopItemNode::onBuyBtn}}; }

    void onNodeLoaded() override { item_ = ItemNode::addAt(child(kTagIconFrame), kTagItem); }

    void onEnter() override {
        listenForTouches(kTouchDragDrop);
        UiNode::onEnter();
    }

    void onExit() override {
        stopListeningForTouches();
        // openFor() gave the keypad this cell as its delegate, so the pad is closed before the
        // cell leaves the screen.
        if (keypad())
            NumKeypad::getInstance()->close();
        UiNode::onExit();
    }

    bool ccTouchBegan(const Touch& touch) override {
        const Node* icon = child(kTagIconFrame);
        if (!isTouchOnNodeContent(icon, touch) || !isNodeInRect(icon, visibleRect))
            return false;
        openItemTip_32(touch.location, goods_.typeId);
        return true;
    }

    int onAttach() override { return kFirstCountOffered; }
    void onNumChange(int) override {}
    void onCancel(int) override {}
    void onFinished(int number, int) override {
        // The pointer leads to the cell's own copy of the goods, so it is good for no longer than
        // the cell lives.
        ShopMgr::getInstance()->buyItem(&goods_, static_cast<int16_t>(number));
    }

private:
    const ItemTypeData& type() const { return PackageManager::getInstance()->getItemTypeData(goods_.typeId); }

    void setData(const tagShopItemProto& goods) {
        goods_ = goods;
        if (item_)
            item_->setDataId(goods.typeId);
        setLabelString(child(kTagName), type().name);
        setLabelString(child(kTagPrice), goods.price);
    }

    void onBuyBtn() {
        // A press on the button does not pass through ccTouchBegan(), so the visible area has to
        // be tested here as well.
        if (!isNodeInRect(child(kTagBuyButton), visibleRect))
            return;
        // Forgeable goods are bought one at a time, others up to one stack: a stackNumber of 20
        // makes 20 the limit.
        const int most = type().category == ItemCategory::Forgeable ? 1 : type().stackNumber;
        NumKeypad::getInstance()->openFor(this, this, most);
    }

    tagShopItemProto goods_;
    ItemNode* item_ = nullptr;
};

} // namespace

void NPCShopNode::initNode() {
    NPCUiNode::initNode();
    list_ = child<HorizonList>(kTagList);
    if (!list_)
        return;
    list_->itemsPerPage = kGoodsPerPage;
    list_->pageWidth = list_->contentSize().width;
}

void NPCShopNode::setData(const NpcShopData& data) {
    // Comes before the test of the list, so the silver is shown even if the layout has no list.
    updateMoney();
    if (!list_)
        return;
    list_->clear();
    for (const tagShopItemProto& goods : data.shop.goods) {
        // An empty slot gets no cell, so the goods after it move up.
        if (goods.isEmpty())
            continue;
        if (const auto cell = NPCShopItemNode::createWidthData(goods)) {
            // Measured once, when the cell is made. The page must already stand in its designed
            // place, because a hidden page would give a rectangle one screen height too high.
            cell->visibleRect = getNodeRect(list_);
            list_->addItem(cell);
        }
    }
}

void NPCShopNode::updateMoney() {
    setLabelString(child(kTagMoney), PackageManager::getInstance()->silver());
}

void NPCShopNode::goPrePage() {
    if (list_)
        list_->goPrePage();
}

void NPCShopNode::goNextPage() {
    if (list_)
        list_->goNextPage();
}
