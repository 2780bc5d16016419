// What the journeys of trades and stalls share: the bag, the slots, and a change of role.
#pragma once

#include "items/SampleInventory.h"
#include "items/bag/Package.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "ui/layout/ChildLookup.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/names/NameMgr2.h"

// Items are addressed by type: inBag() finds the client's item, whose cell gives the place to drag
// from, and typeIn() reads what a slot shows.
class GoodsJourney : public WorldJourney {
protected:
    static constexpr ItemTypeId kLifePotion = 1100013;
    static constexpr ItemTypeId kPill = 1100003;
    static constexpr ItemTypeId kSword = 9101002;

    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    static f_item& inBag(ItemTypeId typeId) {
        // Stands in when the item is missing, so the failed expectation is reported without a null
        // dereference. It is shared between calls, so do not write to the result.
        static f_item none;
        f_item* item = PackageManager::getInstance()->getItemOfType(EICT_Bag, typeId);
        EXPECT_TRUE(item) << typeId << " is not in the bag";
        return item ? *item : none;
    }

    void dragFromBag(ItemTypeId typeId, Vec2 target) {
        drag(Package::getInstance()->getItemRect(inBag(typeId).cell()).center(), target);
    }

    // A node's position is relative to its parent, so the parent does the conversion.
    static Vec2 placeOf(const Node* node) { return node ? node->parent()->toWorldSpace(node->position()) : Vec2(0); }

    /// kNoId for a blank cell.
    static ItemTypeId typeIn(const ItemNode* cell) { return cell && cell->isBlaank() ? cell->getDataId() : kNoId; }

    void waitForName(RoleId id) {
        std::string name;
        waitUntil([&] { return NameMgr2::getInstance()->queryName(id, name); }, "the name");
    }

    // Waits for the role selection before playing on, because the role can only be entered from
    // there.
    void leaveAndEnterAgain() {
        World::getInstance()->returnToSelectRole();
        waitText("选择角色");
        playSelectedRole();
    }
};
