/*
 * Joins the item system to the hooks of the roles, the world, the inspection of players, the
 * package and the ground. The filled hooks answer a question or carry out a request, mostly
 * through PackageManager, while the connected ones pass a change on to the windows and grids that
 * show it. The connections go into the caller's list, and the filled hooks leave nothing there.
 * The callbacks look their target up when they run, so none of them holds a pointer to a window.
 */
#include "items/ItemsHooks.h"

#include "items/bag/Package.h"
#include "items/bag/Storage.h"
#include "items/character/RoleAttrUi.h"
#include "items/character/RoleLookUi.h"
#include "items/character/RoleUi.h"
#include "items/forging/SelectItemUi.h"
#include "items/inspect/InspectHooks.h"
#include "items/inventory/PackageHooks.h"
#include "items/inventory/PackageManager.h"
#include "items/popups/ImmediateEquipUi.h"
#include "items/warehouse/StoreMgr.h"
#include "scene/Director.h"
#include "ui/windows/UiMgr.h"
#include "world/WorldFeatureHooks.h"
#include "world/effects/EquipmentEffctUi.h"
#include "world/ground/GroundHooks.h"
#include "world/roles/RoleHooks.h"

void fillItemsHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    // Asks PackageManager at each call, so the hook gives the current amount and not the one at
    // the time of filling.
    roles.baibaoGold.fill([] { return PackageManager::getInstance()->baibaoGold(); });

    connections.push_back(roles.attributesChanged.connect([] { notifyUi(&RoleAttrUi::updateAttr); }));
    // The screen's centre is also worked out when the event comes, not when the hook is connected.
    connections.push_back(roles.mountRaised.connect(
        [] { EquipmentEffctUi::getInstance()->openUi(GainKind::Defence, engine::screenSize().center()); }));

    WorldFeatureHooks& world = worldFeatureHooks();
    world.setShikongEng.fill([](int64_t energy) { PackageManager::getInstance()->setShikongEng(energy); });
    world.getIconFrameByName.fill(&PackageManager::getIconFrameByName);
    connections.push_back(world.titleChanged.connect([] { notifyUi(&RoleAttrUi::setupTitle); }));

    InspectHooks& inspect = inspectHooks();
    inspect.itemWorth.fill(
        [](ItemTypeId typeId) { return PackageManager::getInstance()->getItemTypeData(typeId).value; });
    connections.push_back(inspect.roleAttrShown.connect([](RoleId id) {
        // The id goes to RoleLookUi before its equipment and attributes are updated for that same
        // role. RoleAttrUi's update takes no id.
        notifyUi(&RoleLookUi::setPlayerId, id);
        notifyUi(&RoleAttrUi::updateAttr);
        notifyUi(&RoleLookUi::updataEquip, id);
        notifyUi(&RoleLookUi::updataAttr, id);
    }));
    connections.push_back(inspect.roleEquipShown.connect([](RoleId id) {
        // The event may be about another role than the one in the open window. The window is
        // refreshed only if the ids match, and without a window nothing happens.
        if (RoleUi* character = findUi<RoleUi>(); character && character->getPlayerId() == id)
            character->updateEquipment();
    }));

    PackageHooks& package = packageHooks();
    package.npcRoleId.fill([] { return StoreMgr::getInstance()->npcRoleId(); });
    package.isopenNewItem.fill(&ImmediateEquipUi::isopenNewItem);
    package.is_ReplaceEquipToIndex.fill(&ImmediateEquipUi::is_ReplaceEquipToIndex);
    package.offerAtOnce.fill([](ItemSerial serial) {
        // The window is opened first and then given the item, the same order as the tips of
        // PackageUiLayer use.
        ImmediateEquipUi::getInstance()->open();
        ImmediateEquipUi::getInstance()->setData(serial);
    });

    connections.push_back(package.roleMoneyChanged.connect([] { notifyUi(&RoleUi::updateMoney); }));
    // Unlike the role windows, the bag and the storage are reached through their links, which drop
    // the update when no grid is attached.
    connections.push_back(package.bagChanged.connect([] { Package::getInstance()->updateData(); }));
    connections.push_back(package.storageChanged.connect([] { Storage::getInstance()->updateData(); }));
    // A cooldown belongs to an item type and not to a container, so both links are told.
    connections.push_back(package.cooldownChanged.connect([](ItemTypeId typeId, float share) {
        Package::getInstance()->updateItemCd(typeId, share);
        Storage::getInstance()->updateItemCd(typeId, share);
    }));
    connections.push_back(package.equipmentChanged.connect([] { notifyUi(&RoleUi::updateEquipment); }));
    connections.push_back(
        package.pickerBagChanged.connect([] { SelectItemUi::getInstance()->updateSelectItemPack(); }));
    connections.push_back(
        package.pickerEquipmentChanged.connect([] { SelectItemUi::getInstance()->updateEquipPack(); }));

    GroundHooks& ground = groundHooks();
    ground.getItemLook.fill([](ItemTypeId typeId) {
        const PackageManager* inventory = PackageManager::getInstance();
        const ItemTypeData& type = inventory->getItemTypeData(typeId);
        // Gathers what the ground shows of an item into one value, so the ground code needs
        // neither PackageManager nor the type table.
        return GroundItemLook{type.name, inventory->getIconFrameName(typeId), type.itemTypeReserved};
    });
    ground.itemTypeReserved.fill(
        [](ItemTypeId typeId) { return PackageManager::getInstance()->getItemTypeData(typeId).itemTypeReserved; });
    // Full means that no blank cell is left. Room on a stack that is already there isn't
    // considered.
    ground.isBagFull.fill([] { return PackageManager::getInstance()->getBlankCount(EICT_Bag) <= 0; });
}
