// Items that come into the inventory or leave it.
#include "items/inventory/PackageManager.h"

#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "items/bag/Package.h"
#include "items/character/RoleUi.h"
#include "items/inventory/ForgingWindow.h"
#include "items/inventory/InventoryTexts.h"
#include "items/popups/ImmediateEquipUi.h"
#include "quests/log/QuestMgr.h"
#include "quests/mercenaries/MercenaryAttUi.h"
#include "social/chat/ChatMgr.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/hud/RoleHeadUi.h"

#include <algorithm>

using namespace inventory_texts;

namespace {

/// The materials of the two skills that all classes share.
constexpr ItemTypeId kSharedSkillMaterials[] = {1500082, 1500083};

/// While one of these waits to be accepted, the beginner's guide is about to explain the new item itself.
constexpr int kTutorialQuests[] = {106, 109};

/// From this "UseTime" up, the server counts an item's uses instead of its pieces.
constexpr int kSeveralUses = 2;

// Without a portrait no icon flies, and the caller goes on as usual.
void flyIconToBag(const f_item& item) {
    if (RoleHeadUi* portrait = World::getInstance()->getRoleHeadUi())
        portrait->addObtainGoodsItem(&item);
}

void offerAtOnce(const f_item& item) {
    ImmediateEquipUi::getInstance()->open();
    ImmediateEquipUi::getInstance()->setData(item.serial());
}

// Accepts gifts and loot of a type that the offer window lets through, as long as neither tutorial
// quest is Acceptable. If quest 106 is waiting, the answer is false even for a suitable gift.
bool isWorthUsingNow(const f_item& item, ObtainReason reason) {
    const auto isWaiting = [](int quest) {
        return QuestMgr::getInstance()->getQuestState(quest) == QuestState::Acceptable;
    };
    return (reason == ObtainReason::Gift || reason == ObtainReason::Loot) &&
           ImmediateEquipUi::getInstance()->isopenNewItem(item.typeId()) &&
           std::ranges::none_of(kTutorialQuests, isWaiting);
}

// Quest rewards are left out because receiveItem deals with them earlier. A rewarded piece that
// canAutoEquip refuses is therefore announced in the chat but not offered.
bool isWorthWearingNow(const f_item& item, ObtainReason reason) {
    return reason != ObtainReason::QuestReward &&
           ImmediateEquipUi::getInstance()->is_ReplaceEquipToIndex(item.typeId());
}

} // namespace

void PackageManager::addNewItem(std::unique_ptr<f_item> item) {
    // A serial is one item: a record that comes again takes the place of the earlier one, wherever that lay.
    if (const f_item* earlier = getItem(item->serial()))
        container(earlier->container())->take(earlier->cell());
    // If the record names a container that does not exist here, the item is not put anywhere and
    // is destroyed when this method returns. An earlier item with the same serial is gone by then.
    if (ItemContainer* items = container(item->container()))
        items->put(std::move(item));
    updateTempItemCon();
}

// The same line goes to the chat and to a tip. The count is the number gained, not the size of the
// stack: receiveItem passes the whole count of a new item, onAddStackItem the difference.
void PackageManager::announceGain(ItemTypeId typeId, int count) const {
    const std::string line = fmt::format(kGotItem, getItemTypeData(typeId).name, count);
    ChatMgr::getInstance()->showSystemLine(line);
    showTip(line);
}

/// The container gets a copy, so that the announcement also works for a container that keeps nothing.
void PackageManager::receiveItem(const f_item& item) {
    addNewItem(item.clone());
    flyIconToBag(item);
    // The bag's grid and the forging picker show bag items, so an arrival in another container
    // leaves them alone.
    if (item.container() == EICT_Bag) {
        Package::getInstance()->updateData();
        tellForging(&ForgingWindow::updateSelectItemPack);
    }

    const ObtainReason reason = item.record().reason;
    // A silent arrival is stored and its icon flies, but there is no announcement, no offer and no
    // refresh of the hints.
    if (reason == ObtainReason::Silent)
        return;
    // An equippable quest reward is offered without a chat line or tip. This has to come before
    // the general branch, where isWorthWearingNow turns quest rewards down.
    if (item.asEquipment() && reason == ObtainReason::QuestReward && canAutoEquip(item.typeId())) {
        offerAtOnce(item);
        return;
    }

    announceGain(item.typeId(), item.count());
    // Equipment is judged by whether it should replace what is worn, other items by whether they
    // can be used now.
    if (item.asEquipment() ? isWorthWearingNow(item, reason) : isWorthUsingNow(item, reason))
        offerAtOnce(item);
    refreshHints();
}

// Fills the inventory from a list of records that follows the message. All records are read before
// the first one is applied, so a message that is cut short changes neither the capacities nor the
// items.
unsigned PackageManager::onInitLocalPlayerItem(const NET_SIS_get_role_init_state_item& msg, MessageReader& tail) {
    // The announced count is checked against the tail before it sizes the vector; a count that
    // does not fit gives an empty vector instead of a large allocation.
    std::vector<std::unique_ptr<f_item>> items(tail.expect(msg.itemCount, sizeof(tagItem)) ? msg.itemCount : 0);
    for (auto& item : items)
        item = readItem(tail);
    if (!tail.ok())
        return 0;

    bag_.setCapacity(msg.bagCapacity);
    storage_.setCapacity(msg.storageCapacity);
    for (auto& item : items)
        addNewItem(std::move(item));
    // Set after the last item is in, so the flag does not announce a half-filled inventory.
    itemsReceived_ = true;

    refreshGrids();
    notifyUi(&ShortCutUi::updateMedicineAndRandtran);
    notifyUi(&RoleUi::updateEquipment);
    tellForging(&ForgingWindow::updateEquipPack);
    refreshHints();
    sendMessage(NET_SIC_key_info{});
    return 0;
}

unsigned PackageManager::onAddNewItem(const NET_SIS_new_item_add& msg) {
    receiveItem(f_item(msg.item));
    return 0;
}

unsigned PackageManager::onAddNewEquitItem(const NET_SIS_new_equip_add& msg) {
    receiveItem(f_equipment(msg.equip));
    return 0;
}

// The message carries the new total of the stack, not the amount added. An empty cell changes
// nothing but still refreshes the hints.
unsigned PackageManager::onAddStackItem(const NET_SIS_item_add& msg) {
    if (f_item* item = getItemAt(msg.container, msg.cell)) {
        // Has to be worked out before the record is overwritten: a stack of 9 with a message of 12
        // is a gain of 3.
        const int gain = msg.count - item->count();
        flyIconToBag(*item);
        item->record().count = msg.count;
        if (msg.container == EICT_Bag)
            Package::getInstance()->updateData();
        // A total that stayed equal or fell is stored without being announced as a gain.
        if (gain <= 0 || msg.reason == ObtainReason::Silent)
            return 0;

        announceGain(item->typeId(), gain);
        if (isWorthUsingNow(*item, msg.reason))
            offerAtOnce(*item);
    }
    refreshHints();
    return 0;
}

// Takes away an item or lowers what is left of it. If the cell is empty or holds another serial,
// the item data stays as it is, but the windows are still refreshed.
unsigned PackageManager::onItemRemove(const NET_SIS_item_remove& msg) {
    f_item* item = getItemAt(msg.container, msg.cell);
    if (item && item->serial() == msg.serial) {
        // Copied first, because the item may no longer be used once take() has removed it from its
        // container, and the type is needed again below.
        const ItemTypeId typeId = item->typeId();
        if (msg.countLeft <= 0) {
            container(msg.container)->take(msg.cell);
            updateTempItemCon();
        } else if (getItemTypeData(typeId).useTime < kSeveralUses) {
            // With a "UseTime" of 1, a countLeft of 4 means four pieces left in the stack.
            item->record().count = msg.countLeft;
        } else {
            // With a "UseTime" of 2 or more, the same 4 goes into the wear field and the count of
            // pieces stays unchanged.
            item->record().wear = msg.countLeft;
        }
        if (std::ranges::count(kSharedSkillMaterials, typeId) > 0)
            notifyUi(&SkillUi::updateDataText);
    }

    if (msg.container == EICT_Bag) {
        Package::getInstance()->updateData();
        notifyUi(&ShortCutUi::updateUsedItem);
        tellForging(&ForgingWindow::updateSelectItemPack);
    } else if (msg.container == EICT_Equipment) {
        notifyUi(&RoleUi::updateEquipment);
        tellForging(&ForgingWindow::updateEquipPack);
    } else {
        updateUiWithConType(msg.container);
    }
    refreshHints();
    notifyUi(&MercenaryAttUi::updateDate);
    return 0;
}

unsigned PackageManager::onBagExtend(const NET_SIS_bag_extend& msg) {
    // Other kinds must be dropped here, since the choice below takes everything that is not Bag
    // for Storage.
    if (msg.kind != Extension::Bag && msg.kind != Extension::Storage)
        return 0;
    const EItemConType con = msg.kind == Extension::Bag ? EICT_Bag : EICT_Storage;
    container(con)->setCapacity(msg.capacity);
    updateUiWithConType(con);
    return 0;
}
