// The paged grid of cells that shows the bag or the storage inside other windows.
#pragma once

#include "items/model/ItemRecords.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "ui/lists/Pager.h"

#include <vector>

class GridLink;
class ItemNode;
class f_item;

/// Takes over the double taps of a grid.
class PackageDoubleClickDelegate {
public:
    virtual ~PackageDoubleClickDelegate() = default;

    virtual void onPackageDoubleClicked(ItemCell cell) = 0;
};

/// A window includes "packageui.ccbi", lists this class when it loads its layout, and calls setConType().
class PackageUiLayer : public DropDragInterface {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kCellsPerPage = kColumns * kRows;
    static constexpr int kPages = 4;
    /// For setButtonPosType().
    static constexpr int kButtonsCentredBelow = 1;

    static Ref<PackageUiLayer> create() { return make<PackageUiLayer>(); }

    void setConType(EItemConType con);
    EItemConType getConType() const override { return con_; }
    void setButtonPosType(int arrangement);
    /// The delegate must outlive the grid, as the window around it does.
    void setDoubleClickDelegate(PackageDoubleClickDelegate* delegate) { delegate_ = delegate; }

    void updateContent();
    void updateItemCd(ItemTypeId typeId, float share);
    /// Turns to the bag's smallest stack of a type and gives its cell, or kNoCell.
    ItemCell gotoItemPage(ItemTypeId typeId);

    /// By the place on the page; null outside it.
    ItemNode* getItemNode(int index) const;
    ItemNode* getItemNode(int row, int column) const { return getItemNode(row * kColumns + column); }
    /// `point` is in the space of the cells' parent.
    ItemCell getItemUnderPoint(Vec2 point) const;
    /// Where on the screen a cell of the container is when its page is shown.
    Vec2 getItemPos(ItemCell cell) const;
    Rect getItemRect(ItemCell cell) const;
    void setItemSelect(ItemCell cell);
    int selectedIndex() const { return selectedIndex_; }

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch& touch) override;

private:
    GridLink* link() const;
    void beginShowing();
    void endShowing();
    void turnPage(bool turned);
    void fillCell(ItemNode& node, ItemCell cell);
    ItemCell cellUnder(const Touch& touch) const;
    void offerRoomIfBlocked(ItemCell cell) const;
    void showTipOf(const f_item& item) const;

    EItemConType con_ = EICT_Bag;
    Pager pager_{kCellsPerPage, kCellsPerPage* kPages};
    int selectedIndex_ = 0;
    PackageDoubleClickDelegate* delegate_ = nullptr;
    Node* content_ = nullptr;
    std::vector<ItemNode*> cells_;
};
