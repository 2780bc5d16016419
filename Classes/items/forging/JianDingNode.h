// The identifying tab: one piece of equipment, the material that identifies it, and the attributes found so far.
#pragma once

#include "items/forging/StrengthenUiNode.h"

class JianDingNode : public StrengthenUiNode {
public:
    enum Tag : int {
        kTagEquipSlot,
        kTagMaterialSlot,
        kTagTextMarker,
        kTagButton,
        kTagEquipCell,
        kTagMaterialCell,
        kTagText
    };

    void onInit() override;
    void updateUi() override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    void onDoubleClicked(short cell) override;

    void onJiandingBtn();
    void set_conterEnabled(bool enabled);
    void onServerRet(ItemSerial serial, bool succeeded);
    ItemSerial materialSerial() const { return materialSerial_; }

protected:
    std::vector<ePackageItemType> acceptedKinds() const override;

private:
    void dropEquipment(const f_item& item);
    void dropMaterial(const f_item& item);
    void takeMaterial(const f_item& item);
    int identifyLevel() const;
    void tapMaterial();

    ItemSerial materialSerial_ = kNoSerial;
};

/// The identified attributes of an equipment as a table of two columns.
std::string identifiedAttributesMarkup(const tagEquipSpec& spec);
