/*
 * Builds and fills the pop-up for a piece of equipment. EquipTipUi is the face to the outside:
 * open() creates the layer, setBtnState() stores the button flags in it, and a showUi() overload
 * reads its argument into the layer's data and calls showAt(). From there setData() hands the data
 * to the top part, the attribute rows and the bottom part and stacks them; then the tip is placed
 * and announced through tipHooks(). The layer's serial tells whether the piece is the inventory's
 * own, and the button handlers act on it. Without a layer the other calls change nothing, so
 * open() has to come first.
 */
#include "items/tips/EquipTipUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/goods/StallGoodsInfo.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipRows.h"
#include "items/tips/TipHooks.h"
#include "items/tips/TipLayer.h"
#include "items/tips/TipTexts.h"
#include "ui/WindowKit.h"
#include "ui/helpers/Quality.h"
#include "ui/text/CommonTexts.h"
#include "world/roles/ClassNames.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace tip_texts;

namespace {

constexpr int kTextAttack = 10015;
constexpr int kTextDefence = 10016;

constexpr float kStarGap = 1.5F;
constexpr auto kFrameStarOn = "tipui_star_h";
constexpr auto kFrameStarOff = "tipui_star_n";

// Both ends of the range count. For these slots the tip hides the stars and shows ∞ in place of a
// durability.
bool isTrinket(const EquipTypeData& type) {
    return type.slot >= kEquipFirstTrinket && type.slot <= kEquipLastTrinket;
}

class EquipTipTop : public UiNode {
public:
    void onNodeLoaded() override {
        Node* placeholder = child(kTagPlaceholder);
        cell_ = ItemNode::addAt(placeholder, kTagCell);
        if (cell_)
            placeholder->setZOrder(cell_->zOrder() + 1);
        if (Node* row = child(kTagStars))
            addStars(*row);
    }

    void show(const EquipTipData& data, const EquipTypeData& type) {
        if (cell_)
            cell_->setDataId(data.typeId);
        setLabelString(child(kTagCaption), uiText(type.slot == kEquipWeapon ? kTextAttack : kTextDefence));
        setLabelString(child(kTagPosition), type.positionName);
        setLabelString(child(kTagMainValue), data.mainValue);
        showClass(type.profession);
        // The tags of the stars run from 0, so a star level of 3 lights tags 0, 1 and 2.
        // Visibility and frame are set on each call, because the same sprites serve the next piece
        // shown.
        for (Sprite* star : stars_) {
            star->setVisible(!isTrinket(type));
            star->setFrameName(star->tag() < data.starLevel ? kFrameStarOn : kFrameStarOff);
        }
    }

    void showName(const std::string& name, uint8_t quality) {
        if (auto* label = child<MarkupLabel>(kTagName)) {
            label->setString(name);
            label->setColor(getQualityColor(quality));
        }
    }

private:
    enum Tag : int {
        kTagPlaceholder,
        kTagName,
        kTagPosition,
        kTagClass,
        kTagMainValue,
        kTagStars,
        kTagCaption,
        kTagCell
    };

    void addStars(Node& row) {
        float x = 0;
        for (int i = 0; i < tagEquipSpec::kMaxStarLevel; ++i) {
            const Ref<Sprite> star = Sprite::create();
            // The frame goes in before the width is read, as the width comes from it. With sprites
            // 20 wide, x runs 0, 21.5, 43 and so on. The tag i is what show() compares with the
            // star level.
            star->setFrameName(kFrameStarOff);
            star->setPositionX(x);
            x += star->contentSize().width + kStarGap;
            row.addChild(star, 0, i);
            stars_.push_back(star);
        }
    }

    // Hides the label where the class has no text. Otherwise it is green if the local player's
    // class matches, and red if it does not or if there is no local player.
    void showClass(int profession) {
        auto* label = child<MarkupLabel>(kTagClass);
        const std::string text = classText(profession);
        setNodeVisible(label, !text.empty());
        if (!label || text.empty())
            return;
        const LocalPlayer* player = localPlayer();
        label->setString(text);
        label->setColor(player && player->getAttribute(kAttrClass) == profession ? engine::kGreen : engine::kRed);
    }

    ItemNode* cell_ = nullptr;
    std::vector<Sprite*> stars_;
};

class EquipTipBottom : public UiNode {
public:
    enum Tag : int { kTagLevel = 0, kTagPrice = 2, kTagDurability, kTagSell, kTagShow, kTagEquip, kTagSmelt };

    void show(const EquipTipData& data, const EquipTypeData& type, bool owned) {
        if (auto* level = child<MarkupLabel>(kTagLevel)) {
            const LocalPlayer* player = localPlayer();
            setLabelString(level, type.level);
            // Red needs a player below the level: for level 30, a player at 29 sees red and one at
            // 30 white. With no player it stays white, unlike the class label above.
            level->setColor(player && player->getLevel() < type.level ? engine::kRed : engine::kWhite);
        }
        setLabelString(child(kTagPrice), type.price);
        const int64_t remaining = remainingDurability(type.durability, data.wear, type.slot);
        setLabelString(child(kTagDurability), isTrinket(type) ? "∞" : fmt::format("{}/{}", remaining, type.durability));
        showButtons(data, owned);
    }

private:
    // One button serves for putting on and taking off, so at most one of equip and unequip may be
    // set. The smelt button ignores the flags and follows ownership alone.
    void showButtons(const EquipTipData& data, bool owned) {
        ensure(!(data.equip && data.unequip));
        setNodeVisible(child(kTagSell), data.sell);
        setNodeVisible(child(kTagShow), data.show);
        setNodeVisible(child(kTagEquip), data.equip || data.unequip);
        setBtnTitle(child<Button>(kTagEquip), data.equip ? kEquip : kTakeOff);
        setNodeVisible(child(kTagSmelt), owned);
        setBtnEnabled(child<Button>(kTagSmelt), owned);
    }
};

} // namespace

class EquipTipUiLayer : public TipLayer {
public:
    EquipTipData data;
    ItemSerial serial = kNoSerial;

    Selectors selectors() override {
        return {{"onSellBtn", &EquipTipUiLayer::close},
                {"onShowBtn", &EquipTipUiLayer::onShowBtn},
                {"onEquipBtn", &EquipTipUiLayer::onEquipBtn},
                {"onRongLianBtn", &EquipTipUiLayer::onRongLianBtn}};
    }

    void onNodeLoaded() override {
        top_ = child<EquipTipTop>(kTagTop);
        bottom_ = child<EquipTipBottom>(kTagBottom);
        rows_.viewSize = {EquipTipAttrItem::kWidth, 0};
        addChild(rows_.container());
        makeModal(kTouchDragDrop, kTouchWindowButton);
    }

    void setData(const EquipTipData& shown) {
        // showAt() passes the layer's own data, so this can be a self-assignment.
        data = shown;
        if (!top_ || !bottom_)
            return;
        const EquipTypeData& type = PackageManager::getInstance()->getEquipTypeData(data.typeId);
        const std::optional<RuneSet> set = RuneSet::formedBy(data.runeIds);
        top_->show(data, type);
        // A piece named Sword whose runes form a set named Storm is shown as Sword[Storm].
        top_->showName(set ? type.name + "[" + set->name + "]" : type.name, data.quality);
        bottom_->show(data, type, serial != kNoSerial);
        // Must come before the stacking, which takes the middle height from the filled container.
        fillEquipTipRows(rows_, data, set);
        rows_.container()->setPosition({0, bottom_->contentSize().height});
        stackParts(top_, rows_.container()->contentSize().height, bottom_);
    }

    // Filling comes before placing, because setData() changes the content size from which
    // setPosition() works out the place.
    void showAt(Vec2 point) {
        setData(data);
        setPosition(point);
        tipHooks().onEquipTipOpen();
    }

    /// Stands beside the point.
    void setPosition(Vec2 point) override { TipLayer::setPosition(placeBeside(point, contentSize(), kGap)); }

    EquipTipTop* top() const { return top_; }
    Node* equipButton() const { return childOf(bottom_, EquipTipBottom::kTagEquip); }

private:
    // The value 2 is taken by the background that TipLayer::stackParts() looks up.
    enum Tag : int { kTagTop, kTagBottom };

    void close() override { EquipTipUi::getInstance()->close(); }

    void onShowBtn() {
        if (const f_item* item = PackageManager::getInstance()->getItem(serial))
            tipHooks().showEquipInChat(item->container(), serial);
        close();
    }

    void onEquipBtn() {
        if (data.equip)
            PackageManager::getInstance()->putonEquip(serial);
        else
            PackageManager::getInstance()->putdownEquip(serial);
        close();
    }

    // delete_item() closes the tip itself when it asks; the close() after it covers the cases in
    // which it returns early.
    void onRongLianBtn() {
        EquipTipUi::getInstance()->delete_item(serial);
        close();
    }

    EquipTipTop* top_ = nullptr;
    EquipTipBottom* bottom_ = nullptr;
    VerticalList<EquipTipAttrItem> rows_;
};

bool EquipTipUi::isOpen() {
    return WorldDialog::isOpen();
}

void EquipTipUi::open() {
    if (isOpen())
        return;
    forgetSmelting();
    openLayer<EquipTipTop, EquipTipBottom>("equiptipui");
}

// Unlike ItemTip::close(), this keeps the pending serial: onRongLianBtn() closes once more after
// delete_item() has stored it, and clearing it here would leave OK without an item.
void EquipTipUi::close() {
    closeLayer();
}

void EquipTipUi::setBtnState(bool sell, bool show, bool equip, bool unequip) {
    if (EquipTipUiLayer* layer = getUiLayer()) {
        // The flags are just stored here; the buttons change when setData() next runs.
        layer->data.sell = sell;
        layer->data.show = show;
        layer->data.equip = equip;
        layer->data.unequip = unequip;
    }
}

void EquipTipUi::showUi(Vec2 point, ItemTypeId typeId) {
    if (EquipTipUiLayer* layer = getUiLayer()) {
        layer->data.read(typeId, PackageManager::getInstance()->getEquipTypeData(typeId));
        layer->showAt(point);
    }
}

void EquipTipUi::showUi(Vec2 point, const f_equipment* equipment) {
    EquipTipUiLayer* layer = getUiLayer();
    if (!layer || !ensure(equipment))
        return;
    // Set before showAt(), since setData() derives the smelt button from it. A piece that the
    // inventory does not own gets kNoSerial, and with it no smelt button.
    layer->serial = PackageManager::getInstance()->owns(*equipment) ? equipment->serial() : kNoSerial;
    layer->data.read(*equipment);
    layer->showAt(point);
}

void EquipTipUi::showUi(Vec2 point, const tagEquipViewInfo* equipment) {
    EquipTipUiLayer* layer = getUiLayer();
    if (!layer || !ensure(equipment))
        return;
    layer->serial = kNoSerial;
    layer->data.read(*equipment);
    layer->showAt(point);
}

void EquipTipUi::showUi(Vec2 point, const tagStallGoodsInfo& goods) {
    // A temporary, gone when this returns. That works because the overload reads it into the
    // layer's data and keeps no pointer to it.
    const f_equipment equipment = goods.toEquipment();
    showUi(point, &equipment);
}

EquipTipData EquipTipUi::get_EquipTipData() const {
    const EquipTipUiLayer* layer = getUiLayer();
    return layer ? layer->data : EquipTipData();
}

void EquipTipUi::set_data(const EquipTipData& data) {
    // Replaces the flags along with the rest, but leaves the serial and the position as they are
    // and does not call the open hook.
    if (EquipTipUiLayer* layer = getUiLayer())
        layer->setData(data);
}

void EquipTipUi::set_Equip_name(const std::string& name, uint8_t quality) {
    if (const EquipTipUiLayer* layer = getUiLayer(); layer && layer->top())
        layer->top()->showName(name, quality);
}

Node* EquipTipUi::get_EquipTipTop() const {
    const EquipTipUiLayer* layer = getUiLayer();
    return layer ? layer->top() : nullptr;
}

Rect EquipTipUi::getEquipbtnPos() const {
    const EquipTipUiLayer* layer = getUiLayer();
    return getNodeRect(layer ? layer->equipButton() : nullptr);
}
