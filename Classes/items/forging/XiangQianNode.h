// The inlaying tab: the holes of one piece of equipment, gems put into them from the picker, and taken out again.
#pragma once

#include "items/forging/StrengthenUiNode.h"
#include "items/inventory/ForgingMessages.h"

class XiangQianNode : public StrengthenUiNode {
public:
    enum Tag : int { kTagEquipSlot, kTagFirstHole, kTagEquipCell = 4, kTagFirstHoleCell };
    /// The tab shows the first three holes.
    static constexpr int kShownHoles = 3;
    static constexpr int kNoHole = -1;

    void onInit() override;
    void updateUi() override;
    bool onClicked(const Touch& touch) override;
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    void onDoubleClicked(short cell) override;

    void onZhaichubaoshi();
    void onQuanbuzhaichu();
    void onServerRet(bool succeeded, bool showEffect);
    int selectedHole() const { return selectedHole_; }

protected:
    std::vector<ePackageItemType> acceptedKinds() const override;

private:
    void putEquipment(const f_item& item, bool fromDrop);
    void setSelectStone(int hole);
    /// The holes' entries as the request starts them: the opened ones as they are, the others -1.
    InlayEntries openedEntries(const f_equipment& equipment) const;
    int holeUnder(const Touch& touch) const;

    int selectedHole_ = kNoHole;
    ItemTypeId droppedGemType_ = kNoId;
};

/// How many holes of an equipment are open, as far as the five entries go.
int openedHoles(const tagEquipSpec& spec);
