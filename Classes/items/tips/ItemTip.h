// The pop-up that describes a plain item.
#pragma once

#include "items/tips/SmeltQuestion.h"
#include "ui/dialogs/WorldDialog.h"

class ItemTipLayer;
class f_item;

/// A row of "ItemTipData". The descriptions are markup.
struct ItemTipData {
    std::string name;
    std::string desc;
    std::string sdesc;
    int price = 0;
};

/// Call open(), setBtnShowState() and one showUi(), in that order. items/tips/TipOpening.h does all three.
class ItemTip : public WorldDialog<kUiItemTip, ItemTipLayer>, public SmeltQuestion {
public:
    static ItemTip* getInstace() { return &singleton<ItemTip>(); }

    static bool isOpen();
    void open();
    void close() override;
    void setBtnShowState(bool sell, bool show, bool use, bool unused);

    /// Fills the tip and puts it beside a point of the screen. What is no item closes it instead.
    void showUi(Vec2 point, ItemTypeId typeId);
    /// Only an item of the inventory itself, not a copy, can be used or smelted.
    void showUi(Vec2 point, const f_item* item);
    void setPosition(Vec2 point);

    /// On the screen; empty while the tip is closed.
    Rect getUseBtnPos() const;
    static ItemTipData getItemTipData(ItemTypeId typeId);

private:
    void present(Vec2 point);
};
