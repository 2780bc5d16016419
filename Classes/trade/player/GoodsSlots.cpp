#include "trade/player/GoodsSlots.h"

#include "items/bag/PackageUiLayer.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/goods/StallGoodsInfo.h"
#include "ui/layout/UiLayouts.h"

namespace {

constexpr int kZCell = 1;
constexpr int kZBag = -1;

class TradeBagLayer : public UiLayer {
public:
    void onNodeLoaded() override {
        swallowTouches(kTouchWindow, child(kTagPanel));
        if (auto* grid = child<PackageUiLayer>(kTagPanel, kTagGrid)) {
            grid->setConType(EICT_Bag);
            grid->setButtonPosType(PackageUiLayer::kButtonsCentredBelow);
        }
    }

private:
    static constexpr int kTagPanel = 0;
    static constexpr int kTagGrid = 0;
};

} // namespace

void GoodsSlots::build(Node* panel, int count, int firstCellTag) {
    for (int slot = 0; slot < count; ++slot) {
        ItemNode* added = ItemNode::addAt(childOf(panel, slot), firstCellTag + slot);
        if (added)
            added->setZOrder(kZCell);
        cells_.push_back(added);
    }
}

ItemNode* GoodsSlots::cell(int slot) const {
    return slot >= 0 && slot < std::ssize(cells_) ? cells_[slot] : nullptr;
}

int GoodsSlots::slotUnder(Vec2 point) const {
    const auto found =
        std::ranges::find_if(cells_, [&](const ItemNode* node) { return node && node->touchArea().contains(point); });
    return found == cells_.end() ? kNoSlot : static_cast<int>(found - cells_.begin());
}

void GoodsSlots::show(int slot, ItemTypeId typeId, int count) const {
    ItemNode* node = cell(slot);
    if (!node)
        return;
    node->setBlank();
    if (count < 1)
        return;
    node->setDataId(typeId);
    node->setNum(count, false);
}

void GoodsSlots::show(int slot, const tagStallGoodsInfo& goods) const {
    show(slot, goods.typeId, goods.count);
    if (ItemNode* node = cell(slot); node && !goods.isEmpty())
        showQualityFrame(*node, goods.quality);
}

void addBagTo(Node& window) {
    if (const auto bag = loadLayout<TradeBagLayer, PackageUiLayer>("tradebagui"))
        window.addChild(bag, kZBag);
}
