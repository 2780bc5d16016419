// The fixture of the journeys about the player's items.
#pragma once

#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/WorldJourney.h"
#include "ui/layout/ChildLookup.h"

class ItemNode;

class ItemsJourney : public WorldJourney {
protected:
    static constexpr ItemTypeId kPotion = 1100013;
    static constexpr ItemTypeId kManaPotion = 1100007;
    static constexpr ItemTypeId kPelt = 1600003;
    static constexpr ItemTypeId kSword = 9101001;
    static constexpr ItemTypeId kFineSword = 9101002;
    static constexpr ItemTypeId kHelmet = 9014001;
    static constexpr ItemTypeId kRing = 9019001;
    static constexpr ItemTypeId kFineRing = 9019002;
    static constexpr ItemTypeId kBook = 9500101;
    static constexpr ItemTypeId kFineBook = 9500201;

    static PackageManager& client() { return *PackageManager::getInstance(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    void enterWithNothing();
    /// Has the server put a stack somewhere in silence, and waits for the client to have it.
    ItemSerial put(ItemTypeId typeId, int count, ItemCell cell, EItemConType con = EICT_Bag);
    ItemSerial put(const tagEquip& stack, ItemCell cell, EItemConType con = EICT_Bag);
    void openCharacterWindow();

    /// On the screen.
    static Vec2 bagCell(ItemCell cell);
    static Vec2 storageCell(ItemCell cell);
    static Vec2 wornSlot(int slot);
    static ItemNode* wornCell(int slot);

    /// The client's container as "cell:type*count" for each stack, with "!" after a locked one.
    static std::string contents(EItemConType con = EICT_Bag);
    /// Waits until nothing is locked and the client has exactly the server's stacks.
    void expectAgreement(Where where = Where::current());
};
