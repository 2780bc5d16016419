// The root of the stall window: the ten slots with their prices, the buttons that suit the stall, and the sales log.
#pragma once

#include "trade/player/GoodsSlots.h"
#include "trade/stall/StallFrames.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "ui/lists/VerticalList.h"

class StallUiLayer : public DropDragInterface {
public:
    void setRoleId(RoleId roleId);
    void updateDisplayData();

    /// Both are null for a slot that does not exist.
    ItemNode* getItemNode(int slot) const { return slots_.cell(slot); }
    Node* getPriceLabel(int slot) const;
    /// `point` is in the goods panel's space.
    int getItemUnderPoint(Vec2 point) const { return slots_.slotUnder(point); }

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    EItemConType getConType() const override { return EICT_DropTarget; }
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch&) override { return false; }

private:
    enum Tag : int { kTagSellFrame, kTagBuyFrame, kTagTitleFrame, kTagGoodsPanel, kTagLogPanel };
    enum class ButtonState { Stocking, Selling, Visiting };

    bool isLocalPlayer() const;
    /// Null for an empty slot, and where there is none.
    const tagStallGoodsInfo* goodsIn(int slot) const;
    int slotUnder(const Touch& touch) const;

    void showSlot(int slot, const tagStallGoodsInfo& goods);
    void setSelectItem(int slot);
    void setBtnState(ButtonState state);
    /// The own stall shows its income instead.
    void setAllPriceLabel(int64_t price);
    void showFrame(Tag frame, bool shown);
    void setListVisible(bool shown);

    void onOkBtnPressed1();
    void onOkBtnPressed2(bool ok, int count);
    void onOkBtnPressed3();
    void onLogBtnPressed();
    void onStopStallBtnPressed();
    void onSiLiaoBtnPressed();
    void onBuyBtnPressed();
    void onChedanBtnPressed();

    Node* goodsPanel_ = nullptr;
    GoodsSlots slots_;
    VerticalList<StallLogItem> log_;
    RoleId roleId_ = kNoId;
    int selectedSlot_ = GoodsSlots::kNoSlot;
};
