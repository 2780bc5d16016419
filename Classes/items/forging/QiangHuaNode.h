// The strengthening tab: the stars of one piece of equipment, what the next costs, and the attributes before and after.
#pragma once

#include "items/forging/StrengthenUiNode.h"

class CheckButton;

class QiangHuaNode : public StrengthenUiNode {
public:
    enum Tag : int {
        kTagEquipSlot,
        kTagStoneSlot,
        kTagStoneCount,
        kTagCost,
        kTagRate,
        kTagGuarantee,
        kTagNowMarker,
        kTagNextMarker,
        kTagArcTop,
        kTagArcEnd,
        kTagButton,
        kTagEquipCell,
        kTagStoneCell,
        kTagNowLabel,
        kTagNextLabel,
        kTagCaption = 100,
        kTagNextDecoration1,
        kTagNextDecoration2,
        kTagNextDecoration3,
        kTagTopStarDecoration,
    };

    void onInit() override;
    void updateUi() override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    void onDoubleClicked(short cell) override { putEquipFromTmpCon(cell); }

    void qinaghuaBtnPressed();
    void putEquipFromTmpCon(short cell);
    void onServerRet(ItemSerial serial, bool succeeded);

    /// The stars on the arc, for tests of their places.
    const std::vector<Ref<Sprite>>& stars() const { return stars_; }

protected:
    std::vector<ePackageItemType> acceptedKinds() const override;

private:
    void readArc();
    void updateEquipAttr(const f_equipment& equipment);
    void updateEquipStar(int count);
    bool isGuaranteed() const;

    std::vector<Ref<Sprite>> stars_;
    Vec2 arcCentre_;
    float arcRadius_ = 0;
    float arcStep_ = 0;
};
