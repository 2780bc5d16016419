// The picker's layer, which the forging window's layout holds.
#pragma once

#include "items/forging/SelectItemUi.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "ui/lists/Pager.h"

#include <array>

class ItemNode;

/// Only a source of drags: what it lists is dragged onto a tab, or tapped twice, and never dropped here.
class SelectItemUiLayer : public DropDragInterface {
public:
    static constexpr int kColumns = 6;
    static constexpr int kWornCells = 12;
    static constexpr int kBagRows = 5;
    static constexpr int kBagCellsPerPage = kColumns * kBagRows;
    static constexpr int kCells = kWornCells + kBagCellsPerPage;

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    EItemConType getConType() const override { return EICT_ItemPicker; }
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch& touch) override;
    bool dragItemShowNum() const override;

    void setDoubleClickDelegate(SelectItemUi::SelectItemUiDelegate* delegate) { delegate_ = delegate; }
    void updateEquipment();
    void updateEquipPack();
    void updateSelectItemPack();
    Rect getItemRect(short cell) const;
    int page() const { return pager_.page(); }

private:
    /// The grid that holds a cell of the layer, from 0 to 41.
    Node* gridOf(int cell) const;
    ItemNode* cellNode(int cell) const;
    /// The cell of the layer under the finger, or kNoCell.
    int cellUnder(const Touch& touch) const;
    /// The place in the inventory's picker list that a cell of the layer shows.
    short pickerCell(int cell) const;
    void turnPage(bool turned);
    void markWornPieces(int lastHintedLevel);

    std::array<Vec2, kCells> centres_{};
    std::array<ItemNode*, kCells> cells_{};
    Pager pager_{kBagCellsPerPage};
    SelectItemUi::SelectItemUiDelegate* delegate_ = nullptr;
};
