// One side of the trade window: a player, the five slots of its offer, and its lock.
#pragma once

#include "foundation/GameTypes.h"
#include "input/Touch.h"
#include "trade/player/GoodsSlots.h"
#include "ui/layout/UiNode.h"

struct TradeOffer;

class TradeUiFrame : public UiSprite {
public:
    /// Null when the layout fails.
    static Ref<TradeUiFrame> load();

    /// Only the local player's side has buttons and takes items.
    void setUserId(RoleId roleId);
    void setName(const std::string& name);
    /// A frame that is not loaded changes nothing.
    void setHeadFrame(const std::string& frameName);
    void setBtnVisible(bool visible);
    void setLock(bool locked);
    void setItemData(int slot, ItemTypeId typeId, int count) { slots_.show(slot, typeId, count); }
    void showOffer(const TradeOffer& offer);

    ItemNode* getItemNode(int slot) const { return slots_.cell(slot); }
    int getItemUnderPoint(Vec2 point) const { return slots_.slotUnder(point); }
    Vec2 getItemWorldPos(int slot) const;

    /// Offers the item that has been dropped on it.
    void getItemEnd(const engine::Touch& touch, EItemConType sourceType, short sourceCell) const;

    Selectors selectors() override;
    void onNodeLoaded() override;

private:
    GoodsSlots slots_;
    RoleId userId_ = kNoId;
};
