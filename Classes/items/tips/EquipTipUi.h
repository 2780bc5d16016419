// The pop-up that describes a piece of equipment.
#pragma once

#include "items/tips/EquipTipData.h"
#include "items/tips/SmeltQuestion.h"
#include "ui/dialogs/WorldDialog.h"

class EquipTipUiLayer;
struct tagStallGoodsInfo;

/// Call open(), setBtnState() and one showUi(), in that order. items/tips/TipOpening.h does all three.
class EquipTipUi : public WorldDialog<kUiEquipTip, EquipTipUiLayer>, public SmeltQuestion {
public:
    static EquipTipUi* getInstance() { return &singleton<EquipTipUi>(); }

    static bool isOpen();
    void open();
    void close() override;
    void setBtnState(bool sell, bool show, bool equip, bool unequip);

    /// Each fills the tip and puts it beside a point of the screen; nothing is kept of the argument.
    void showUi(Vec2 point, ItemTypeId typeId);
    /// Any f_equipment will do. Only the inventory's own can be acted on.
    void showUi(Vec2 point, const f_equipment* equipment);
    void showUi(Vec2 point, const tagEquipViewInfo* equipment);
    void showUi(Vec2 point, const tagStallGoodsInfo& goods);

    /// For previews: what the tip shows, and showing something else without moving it.
    EquipTipData get_EquipTipData() const;
    void set_data(const EquipTipData& data);
    void set_Equip_name(const std::string& name, uint8_t quality);

    Node* get_EquipTipTop() const;
    /// On the screen; empty while the tip is closed.
    Rect getEquipbtnPos() const;
};
