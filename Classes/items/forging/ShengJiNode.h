// The upgrading tab: one piece of equipment, the materials that its upgrade takes, and the piece it becomes.
#pragma once

#include "items/forging/StrengthenUiNode.h"

class ShengJiNode : public StrengthenUiNode {
public:
    enum Tag : int {
        kTagEquipSlot,
        kTagMaterial1Slot,
        kTagMaterial2Slot,
        kTagResultSlot,
        kTagButton,
        kTagEquipCell,
        kTagMaterial1Cell,
        kTagMaterial2Cell,
        kTagResultCell,
        kTagMaterial1Count = 100,
        kTagMaterial2Count,
    };

    void onInit() override;
    void updateUi() override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    void onDoubleClicked(short cell) override;

    void onShengjiBtn();
    void onServerRet(bool succeeded);

protected:
    std::vector<ePackageItemType> acceptedKinds() const override;

private:
    void putEquipment(const f_item& item);
    /// Takes the materials and the result from the equipment's row; false when it has none.
    bool readUpgrade(const f_equipment& equipment);
    void forget();
    void set_lable(int tag, int have, int need);
    void previewResult();

    ItemTypeId material1_ = kNoId;
    ItemTypeId material2_ = kNoId;
    ItemTypeId result_ = kNoId;
};
