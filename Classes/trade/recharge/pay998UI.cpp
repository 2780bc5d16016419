/*
 * Shows the contents of the premium pack as looping item cells and leads from the buy button to
 * the mall or the recharge window. Once the layout has loaded, the layer puts a cell on the places
 * it finds in three groups and tags it with a number above those of the places; a later tap finds
 * the cell by that tag and opens its tip. A purchase goes from the question to the diamond check
 * and then to MallMgr. The player's class decides both the equipment shown and the pack bought.
 */
#include "trade/recharge/pay998UI.h"

#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "trade/mall/MallMgr.h"
#include "trade/recharge/RechargeTexts.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <array>

using namespace recharge_texts;

namespace {

enum Tag : int { kTagPanel = 0, kTagEquipment = 1, kTagConsumables = 2, kTagItems = 3 };

constexpr int kEquipmentCount = 8;
// The places of this group have the tags 0 to 7 and the cells 8 to 15, so this must not fall below
// kEquipmentCount. The other two groups follow the same rule with 3 and 4.
constexpr int kFirstEquipmentCell = 8;
constexpr ItemTypeId kFirstEquipment = 9000005;
constexpr ItemTypeId kEquipmentPerClass = 1000;
// One step per piece: class 2 and piece 3 give 9000005 + 2000 + 30000 = 9032005.
constexpr ItemTypeId kEquipmentPerPiece = 10000;

struct Consumable {
    ItemTypeId typeId;
    int count;
};
constexpr std::array<Consumable, 3> kConsumables{{{1300037, 9}, {1300038, 9}, {1300039, 8}}};
constexpr int kFirstConsumableCell = 3;
constexpr std::array<ItemTypeId, 4> kItems{3000113, 3000213, 3000313, 3000413};
constexpr int kFirstItemCell = 4;

/// The pack that the mall sells to each class: warriors, mages, assassins.
constexpr std::array<ItemTypeId, 3> kPackGoods{1500152, 1500156, 1500160};
constexpr int kPackSheet = 0;

constexpr uint8_t kShownStars = 15;
constexpr uint8_t kShownQuality = 4;
constexpr auto kCellEffect = "zidongshifang";

// 0 means that there is no local player, so a caller that subtracts one must expect a negative
// result.
int playerClass() {
    const LocalPlayer* player = localPlayer();
    return player ? player->getAttribute(kAttrClass) : 0;
}

/// A looping cell at the place of the group's child of the same index.
ItemNode* addCell(Node* group, int index, int tag) {
    // If the group or the place is missing the result is null, and the callers skip that cell but
    // go on with the next.
    Node* place = findChild(group, {index});
    if (!group || !place)
        return nullptr;
    const Ref<ItemNode> cell = ItemNode::create();
    cell->setPosition(place->position());
    group->addChild(cell, 0, tag);
    cell->runAnimation(kCellEffect, 1, 0, true);
    return cell.get();
}

// "3,12,7" becomes 3, 12 and 7. A part that does not start with a number becomes 0 and keeps its
// position, so two parallel lists still match by index.
std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& part : splitStr(text, ','))
        numbers.push_back(std::atoi(part.c_str()));
    return numbers;
}

/// The equipment tip with the pack's own values: fifteen stars, the table's attack and attributes.
void showPackEquipment(Vec2 point, ItemTypeId typeId) {
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(false, false, false, false);
    tip->showUi(point, typeId);
    // This is a copy of what the tip holds after showUi(), so the changes below reach the tip
    // through set_data() at the end.
    EquipTipData data = tip->get_EquipTipData();
    data.identifiedAttributes.clear();
    data.starLevel = kShownStars;
    // Without a row the tip keeps its main value, quality and base attributes; the star level and
    // the emptied identified attributes apply all the same.
    for (const Row& row : Query("SELECT * FROM pay998info WHERE itemid = ?1", typeId)) {
        data.mainValue = row.integer("arrtValue1");
        data.quality = kShownQuality;
        // Keeps the kind of the first base attribute, replaces its value and drops the rest.
        // front() needs a list that is not empty.
        if (!data.baseAttributes.empty())
            data.baseAttributes = {EquipAttribute{data.baseAttributes.front().kind, row.integer("arrtValue2")}};
        const std::vector<int> kinds =
            row.integer("arrType3") != 0 ? numbersOf(row.text("arrType3")) : std::vector<int>{};
        const std::vector<int> values =
            row.integer("arrtValue3") != 0 ? numbersOf(row.text("arrtValue3")) : std::vector<int>{};
        // Pairs the lists up to the end of the shorter one: three kinds and two values give two
        // attributes.
        for (size_t index = 0; index < std::min(kinds.size(), values.size()); ++index)
            data.identifiedAttributes.push_back({static_cast<ERoleAttribute>(kinds[index]), values[index]});
    }
    tip->set_data(data);
}

} // namespace

class pay998UILayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtn", [] { UiMgr::getInstance()->closeUi(kUiPay998); }},
                {"onBuyProductBtn", [] {
                     if (auto* window = UiMgr::getInstance()->getUi<pay998UI>())
                         window->onBuyProductBtn();
                 }}};
    }

    void onNodeLoaded() override {
        Node* equipment = findChild(this, {kTagEquipment});
        // The class is part of the type id, so without a local player the equipment is left out,
        // while the other two groups are still filled.
        if (localPlayer() && equipment) {
            // The type advances with every piece, whether or not the layout has a place for it.
            for (int piece = 0; piece < kEquipmentCount; ++piece) {
                const ItemTypeId typeId = kFirstEquipment +
                                          static_cast<ItemTypeId>(playerClass()) * kEquipmentPerClass +
                                          static_cast<ItemTypeId>(piece) * kEquipmentPerPiece;
                if (ItemNode* cell = addCell(equipment, piece, kFirstEquipmentCell + piece))
                    cell->setDataId(typeId);
            }
        }
        for (int index = 0; index < static_cast<int>(kConsumables.size()); ++index) {
            if (ItemNode* cell = addCell(findChild(this, {kTagConsumables}), index, kFirstConsumableCell + index)) {
                cell->setDataId(kConsumables[static_cast<size_t>(index)].typeId);
                cell->setNum(kConsumables[static_cast<size_t>(index)].count, false);
            }
        }
        for (int index = 0; index < static_cast<int>(kItems.size()); ++index) {
            if (ItemNode* cell = addCell(findChild(this, {kTagItems}), index, kFirstItemCell + index))
                cell->setDataId(kItems[static_cast<size_t>(index)]);
        }
        centerOnScreen();
        setAllChildernButtonPriority(this, kTouchWindowButton);
        swallowTouches(kTouchWindow, child(kTagPanel));
        coverResidentUi();
    }

private:
    void onTap(const Touch& touch) override {
        if (openTip(kTagConsumables, static_cast<int>(kConsumables.size()), kFirstConsumableCell, touch) ||
            openTip(kTagItems, static_cast<int>(kItems.size()), kFirstItemCell, touch))
            return;
        Node* equipment = findChild(this, {kTagEquipment});
        for (int piece = 0; piece < kEquipmentCount; ++piece) {
            auto* cell = dynamic_cast<ItemNode*>(findChild(equipment, {kFirstEquipmentCell + piece}));
            // The touch is tested against the place in the layout; the position and the type come
            // from the cell that lies on it.
            if (cell && isTouchOnNodeContent(findChild(equipment, {piece}), touch))
                return showPackEquipment(equipment->toWorldSpace(cell->position()), cell->getDataId());
        }
    }

    bool openTip(int group, int count, int firstCell, const Touch& touch) {
        Node* cells = findChild(this, {group});
        for (int index = 0; index < count; ++index) {
            auto* cell = dynamic_cast<ItemNode*>(findChild(cells, {firstCell + index}));
            if (!cell || !isTouchOnNodeContent(findChild(cells, {index}), touch))
                continue;
            ItemTip* tip = ItemTip::getInstace();
            tip->open();
            tip->setBtnShowState(false, false, false, false);
            // The cell's position is relative to its group, so the group has to convert it for the
            // tip.
            tip->showUi(cells->toWorldSpace(cell->position()), cell->getDataId());
            return true;
        }
        return false;
    }
};

Ref<Node> pay998UI::openUi() {
    return loadLayout<pay998UILayer>("pay998");
}

void pay998UI::onBuyProductBtn() {
    showConfirmBox(kAskSupremePack, kCaptionNotice, kBuy).onOk(this, &pay998UI::BuyProduct);
}

void pay998UI::BuyProduct() {
    // Exactly 998 diamonds are enough.
    if (PackageManager::getInstance()->baibaoGold() < kPrice) {
        showConfirmBox(kShortOfDiamonds, kCaptionNotice, kRecharge).onOk(this, &pay998UI::ChongZhi);
        return;
    }
    // Class 1 gives index 0. Class 0, as without a local player, wraps round to the largest
    // size_t, so the one comparison below rejects values at both ends.
    const auto packIndex = static_cast<size_t>(playerClass() - 1);
    if (packIndex >= kPackGoods.size())
        return;
    Tag_MallItemInfo goods;
    // Nothing is bought unless the mall finds the pack, because the sheet and the id for the
    // purchase come from its entry.
    if (MallMgr::getInstance()->getMallItemInfo(goods, kPackSheet, kPackGoods[packIndex]))
        MallMgr::getInstance()->BuyProduct(goods.homeSheet, goods.goodsId, 1);
}

/// This window goes first, so that the heads-up display that it hid is not shown again under the recharge window.
void pay998UI::ChongZhi() {
    UiMgr::getInstance()->closeUi(kUiPay998);
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}
