/*
 * Fills and places the pop-up for a plain item. open() makes the layer, setBtnShowState() stores
 * the button flags, and showUi() hands over an item or a type id. Both ways end in updateData(),
 * which shows the database row together with the item type and stacks the parts. Placing follows,
 * as it needs the new size. Ids below kFirstItemType and null items close the tip instead.
 */
#include "items/tips/ItemTip.h"

#include "foundation/db/Query.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipHooks.h"
#include "items/tips/TipLayer.h"
#include "ui/WindowKit.h"

namespace {

/// Smaller ids stand for money and experience.
constexpr ItemTypeId kFirstItemType = 10000;

struct TipButtons {
    bool sell = false;
    bool show = false;
    bool use = false;
};

std::string descriptionOf(const ItemTipData& data) {
    std::string markup = "<p style=\"text-align:left;margin:3px; padding:3px\">\n";
    // The line break belongs to sdesc, so an item without one starts with desc and no blank line.
    // Both go in unescaped, because they are markup themselves.
    if (!data.sdesc.empty())
        markup += R"(<font face="font14" color="#ffffff">)" + data.sdesc + "</font><br/>";
    if (!data.desc.empty())
        markup += R"(<font face="font14" color="#c99119">)" + data.desc + "</font>";
    return markup + "</p>";
}

class ItemTipTop : public UiNode {
public:
    void onNodeLoaded() override { cell_ = ItemNode::addAt(child(kTagPlaceholder), kTagCell); }

    void show(ItemTypeId typeId, const ItemTypeData& type) {
        if (cell_)
            cell_->setDataId(typeId);
        setLabelString(child(kTagName), type.name);
    }

private:
    enum Tag : int { kTagPlaceholder, kTagName, kTagCell };

    ItemNode* cell_ = nullptr;
};

class ItemTipBottom : public UiNode {
public:
    enum Tag : int { kTagLevel, kTagPrice, kTagSell, kTagShow, kTagUse, kTagSmelt, kTagPriceCaption = 10 };

    void show(int level, int price, TipButtons buttons, bool owned) {
        setNodeVisible(child(kTagSell), buttons.sell);
        setNodeVisible(child(kTagShow), buttons.show);
        setNodeVisible(child(kTagUse), buttons.use);
        setNodeVisible(child(kTagSmelt), owned);
        setBtnEnabled(child<Button>(kTagSmelt), owned);
        // The price and its caption come and go with the sell button.
        setNodeVisible(child(kTagPrice), buttons.sell);
        setNodeVisible(child(kTagPriceCaption), buttons.sell);
        setLabelString(child(kTagLevel), level);
        setLabelString(child(kTagPrice), price);
    }
};

} // namespace

class ItemTipLayer : public TipLayer {
public:
    TipButtons buttons;

    // Smelting needs no close() of its own here: delete_item() closes the tip before it stores the
    // serial, and a later ItemTip::close() would clear that serial again.
    Selectors selectors() override {
        return {{"onUseBtn", &ItemTipLayer::onUseBtn},
                {"onShowBtn", [] {}},
                {"onSellBtn", [] {}},
                {"onRongLianBtn", [this] { ItemTip::getInstace()->delete_item(serial_); }}};
    }

    void onNodeLoaded() override {
        top_ = child<ItemTipTop>(kTagTop);
        bottom_ = child<ItemTipBottom>(kTagBottom);
        description_ = RichLabel::create({}, {contentSize().width, 0});
        // Anchored by its lower left corner to the top edge of the bottom part, the text grows
        // upwards into the space that stackParts() makes.
        description_->setAnchor(engine::kAnchorBottomLeft);
        description_->setPosition({0, bottom_ ? bottom_->contentSize().height : 0});
        addChild(description_, 0, kTagDescription);
        makeModal(kTouchDragDrop, kTouchWindowButton);
    }

    void setData(const f_item& item) {
        // The serial is set first, because setData(typeId) redraws at once and shows the smelt
        // button by it.
        serial_ = PackageManager::getInstance()->owns(item) ? item.serial() : kNoSerial;
        setData(item.typeId());
    }

    void setData(ItemTypeId typeId) {
        typeId_ = typeId;
        updateData();
    }

    Node* useButton() const { return childOf(bottom_, ItemTipBottom::kTagUse); }

private:
    // The value 2 is left out, since TipLayer looks up the background under it.
    enum Tag : int { kTagBottom = 0, kTagTop = 1, kTagDescription = 3 };

    void close() override { ItemTip::getInstace()->close(); }

    void updateData() {
        if (!top_ || !bottom_)
            return;
        const ItemTipData data = ItemTip::getItemTipData(typeId_);
        const ItemTypeData& type = PackageManager::getInstance()->getItemTypeData(typeId_);
        // Must come before stackParts(), which is given the height of the new text.
        description_->setMarkup(descriptionOf(data));
        bottom_->show(type.useLevel, data.price, buttons, serial_ != kNoSerial);
        top_->show(typeId_, type);
        stackParts(top_, description_->contentSize().height, bottom_);
    }

    void onUseBtn() {
        PackageManager::getInstance()->useBagItem(serial_);
        close();
    }

    ItemSerial serial_ = kNoSerial;
    ItemTypeId typeId_ = 0;
    ItemTipTop* top_ = nullptr;
    ItemTipBottom* bottom_ = nullptr;
    Ref<RichLabel> description_;
};

bool ItemTip::isOpen() {
    return WorldDialog::isOpen();
}

void ItemTip::open() {
    if (isOpen())
        return;
    forgetSmelting();
    openLayer<ItemTipTop, ItemTipBottom>("itemtip");
}

void ItemTip::close() {
    // The hook runs if closeLayer() reports a closed layer, but the pending smelting is dropped
    // either way.
    if (closeLayer())
        tipHooks().onItemTipClose();
    forgetSmelting();
}

// The last argument is ignored. The flags show up at the next showUi().
void ItemTip::setBtnShowState(bool sell, bool show, bool use, bool) {
    if (ItemTipLayer* layer = getUiLayer())
        layer->buttons = {sell, show, use};
}

void ItemTip::showUi(Vec2 point, ItemTypeId typeId) {
    ItemTipLayer* layer = getUiLayer();
    if (!layer)
        return;
    // An id of 9999 closes the tip, 10000 is shown.
    if (typeId < kFirstItemType) {
        close();
        return;
    }
    layer->setData(typeId);
    present(point);
}

void ItemTip::showUi(Vec2 point, const f_item* item) {
    ItemTipLayer* layer = getUiLayer();
    if (!layer)
        return;
    if (!item || item->typeId() < kFirstItemType) {
        close();
        return;
    }
    layer->setData(*item);
    present(point);
}

void ItemTip::present(Vec2 point) {
    setPosition(point);
    tipHooks().onItemTipOpen();
}

void ItemTip::setPosition(Vec2 point) {
    if (ItemTipLayer* layer = getUiLayer())
        layer->setPosition(placeBeside(point, layer->contentSize(), TipLayer::kGap));
}

Rect ItemTip::getUseBtnPos() const {
    const ItemTipLayer* layer = getUiLayer();
    return getNodeRect(layer ? layer->useButton() : nullptr);
}

ItemTipData ItemTip::getItemTipData(ItemTypeId typeId) {
    ItemTipData data;
    // The values must keep the field order of ItemTipData. Without a row the result has empty
    // texts and a price of 0; with several rows the last would win.
    for (const Row& row : Query("SELECT * FROM ItemTipData WHERE id = ?", typeId))
        data = {row.text("name"), row.text("desc"), row.text("sdesc"), row.integer("price")};
    return data;
}
