// The item mall's window: five sheets of goods as a paged grid, the hot goods beside them, and the two balances.
#pragma once

#include "controls/ScrollView.h"
#include "trade/mall/MallMgr.h"
#include "ui/layout/UiLayer.h"
#include "ui/lists/ListItemBok.h"
#include "ui/lists/PagedScrollView.h"
#include "ui/windows/Window.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// One goods of a sheet: its icon, name, currency and regular price. It keeps a copy of the goods.
class StoreItemNode : public FromLayout<BoxItmeNode> {
public:
    /// Null when the cell's layout does not load.
    static Ref<StoreItemNode> getItem(const Tag_MallItemInfo& goods);

    virtual bool set_data(const Tag_MallItemInfo& goods);
    virtual const Tag_MallItemInfo& get_data() const { return goods_; }
    virtual void setIcon(const std::string& frameName);
    virtual void setName(const std::string& text);
    /// Shows the currency that the goods cost, in the picture of the list that the copy belongs to.
    virtual void setBaoShi(int unused);
    virtual void setBaoShiNum(int price);

    /// Whether the touch lies on the icon, and on the cell.
    bool onTouchTip(const Touch& touch) const;
    bool onTouchBuy(const Touch& touch) const;
    /// The middle of the icon, in the world.
    Vec2 iconPoint() const;

private:
    Tag_MallItemInfo goods_;
};

/// The cell of the hot list.
class StoreItemHotNode : public StoreItemNode {
public:
    static Ref<StoreItemHotNode> getItem(const Tag_MallItemInfo& goods);
};

/// The frame of the currency that goods cost: the grid's picture, or the hot list's for the hot copy.
std::string currencyFrameOf(const Tag_MallItemInfo& goods);

class StoreUiLayer : public UiLayer {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kNoTab = -1;

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    void updateData();
    /// The crystals.
    void updateMoney();
    /// The diamonds.
    void updateRongyu();
    void setSelectTge(int tab);
    int selectedTab() const { return selected_; }
    void BuyProduct(StoreItemNode* cell);
    void onOkBtnPressed(bool confirmed, int count);
    void showSevenDays(bool shown);

    /// Fills the grid from the chosen sheet, from its first page.
    void updatayiban();
    void updataHot();

    myScrollView* pagedView() const { return pagedView_; }
    const std::vector<Ref<ListItemBok<StoreItemNode>>>& pages() const { return pages_; }
    ListItemBok<StoreItemNode>* hotList() const { return hotList_; }

private:
    void buildHotList();
    void buildGrid();
    void takeTabs();
    StoreItemNode* cellUnder(const Touch& touch) const;
    bool isShown(const Tag_MallItemInfo& goods, uint32_t now) const;

    Node* mainFrame_ = nullptr;
    Ref<ListItemBok<StoreItemNode>> hotList_;
    Ref<myScrollView> pagedView_;
    std::vector<Ref<ListItemBok<StoreItemNode>>> pages_;
    std::array<Node*, kTabCount + 1> tabs_{};
    int selected_ = kNoTab;
    Node* crystalLabel_ = nullptr;
    Node* diamondLabel_ = nullptr;
    Vec2 touchStart_{};
    /// A copy, since a goods list that comes while the quantity dialog is open rebuilds the cells.
    std::optional<Tag_MallItemInfo> pending_;
    Ref<engine::ScrollView> hotScroll_;
};

class StoreUi : public Window<kUiStore, StoreUiLayer> {
public:
    Ref<Node> openUi() override;
    static StoreUiLayer* getUiLayer() { return layer(); }

    void updateData();
    /// Both balances: the inventory tells of a change of diamonds through this one too.
    void updateMoney();
    void updateRongyu();
    /// Chooses a sheet of the open window.
    void showui(int tab);
    void BuyProduct(StoreItemNode* cell);
};
