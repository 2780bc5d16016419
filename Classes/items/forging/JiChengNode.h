// The inheriting tab: moves what has been forged into one piece of equipment onto another, at a price.
#pragma once

#include "items/forging/StrengthenUiNode.h"
#include "ui/dialogs/MessageBoxUi.h"

// The source is the base class's own equipment, so inherited code that works on equipment() sees
// the source and never the target.
class JiChengNode : public StrengthenUiNode {
public:
    // The cells and the caption are created in onInit, at the places of the slots and the marker.
    enum Tag : int { kTagSourceSlot, kTagTargetSlot, kTagSourceCell, kTagTargetCell, kTagCaptionMarker, kTagCaption };
    // Multiplied by the level of the target's equipment type, not the source's.
    static constexpr int kDiamondsPerLevel = 30;
    static constexpr int kAmethystsPerDiamond = 2;

    void onInit() override;
    void onDestory() override;
    void updateUi() override;
    bool onClicked(const Touch& touch) override;
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    void onDoubleClicked(short cell) override;

    void onJIChengBtn();
    void chuancheng();
    void onServerRet(bool succeeded);
    ItemSerial targetSerial() const { return targetSerial_; }

protected:
    std::vector<ePackageItemType> acceptedKinds() const override;

private:
    void putItem(const f_item& item, int slotTag);
    int slotUnder(const Touch& touch) const;

    // Weak, since the box can close before the tab does; onDestory removes it if it is still open.
    Weak<MessageBoxUi> priceBox_;
    ItemSerial targetSerial_ = kNoSerial;
    // These two are noted by putItem and stay 0 until their slot is filled.
    int sourceLevel_ = 0;
    int targetLevel_ = 0;
};
