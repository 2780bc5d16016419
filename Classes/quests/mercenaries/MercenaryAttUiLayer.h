// The layers of the mercenary attribute window: the window itself, its bag page and its equipment cells.
#pragma once

#include "ui/dragdrop/DropDragInterface.h"
#include "ui/layout/UiLayer.h"

#include <array>

class ItemNode;
class packItemNode;

/// Twenty of the bag's pieces of equipment at a time, to drag onto the mercenary or to double-tap.
class MertcenaryBaguiLayer : public DropDragInterface {
public:
    static constexpr int kCellCount = 20;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;

    Selectors selectors() override;
    void onNodeLoaded() override;
    void updateDate();
    int page() const { return page_; }

    EItemConType getConType() const override { return EICT_BagEquipment; }
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch& touch) override;

private:
    int pageCount() const;
    void turnTo(int page);
    /// The list index of the filled cell under the touch, or -1.
    int indexUnder(const Touch& touch) const;
    const packItemNode* cellOfIndex(int index) const;

    Node* grid_ = nullptr;
    std::array<packItemNode*, kCellCount> cells_{};
    int page_ = 1;
    int itemCount_ = 0;
};

/// The mercenary's three equipment cells.
class MertcenaryEquipUiLayer : public DropDragInterface {
public:
    void onNodeLoaded() override;
    void initEquip();

    EItemConType getConType() const override { return EICT_MercenaryEquipment; }
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch& touch) override;

private:
    /// The first slot whose area is under the touch, or -1.
    int slotUnder(const Touch& touch) const;
    ItemNode* cell(int slot) const;
};

class MercenaryAttUiLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;

    void setData(int row);
    void initEquip();
    void updateDate();

private:
    MertcenaryBaguiLayer* bagPage_ = nullptr;
};
