#include "trade/player/TradeUi.h"

#include "items/tips/TipOpening.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/player/TradeUiFrame.h"
#include "ui/WindowKit.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum Tag : int { kTagOwnFrame, kTagPartnerFrame };

constexpr int kZFrame = 10;

// As shares of the screen.
constexpr Vec2 kOwnFramePlace{0.75F, 0.7F};
constexpr Vec2 kPartnerFramePlace{0.75F, 0.3F};

} // namespace

class TradeUiLayer : public DropDragInterface {
public:
    bool init() override {
        setContentSize(engine::screenSize());
        const LocalPlayer* player = localPlayer();
        own_ = addFrame(kTagOwnFrame, kOwnFramePlace, player ? player->getId() : kNoId);
        partner_ = addFrame(kTagPartnerFrame, kPartnerFramePlace, trade().partnerId());
        if (!own_ || !partner_)
            return false;
        addBagTo(*this);
        updateDisplayData();
        return true;
    }

    void updateDisplayData() {
        own_->showOffer(trade().ownOffer());
        partner_->showOffer(trade().partnerOffer());
    }

    EItemConType getConType() const override { return EICT_DropTarget; }

    short getItemBegin(const Touch& touch, eGetResult& result) override {
        result = frameUnder(touch) ? kHit : kMiss;
        return kNoCell;
    }

    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override {
        if (const TradeUiFrame* frame = frameUnder(touch))
            frame->getItemEnd(touch, sourceType, sourceCell);
        return getItemBegin(touch, result);
    }

    bool onClicked(const Touch& touch) override {
        const TradeUiFrame* frame = frameUnder(touch);
        if (!frame)
            return false;
        const TradeOffer& offer = frame == own_ ? trade().ownOffer() : trade().partnerOffer();
        const int slot = slotUnder(*frame, touch);
        if (slot != GoodsSlots::kNoSlot && offer.goods[slot].serial != kNoSerial)
            openGoodsTip(frame->getItemWorldPos(slot), offer.goods[slot]);
        return true;
    }

    bool onDoubleClicked(const Touch& touch) override {
        if (frameUnder(touch) != own_)
            return false;
        if (const int slot = slotUnder(*own_, touch); slot != GoodsSlots::kNoSlot)
            trade().CancelExchangeItemAny(static_cast<uint8_t>(slot));
        return true;
    }

private:
    static ExchangeBusinessMgr& trade() { return *ExchangeBusinessMgr::getInstance(); }

    static int slotUnder(const TradeUiFrame& frame, const Touch& touch) {
        return frame.getItemUnderPoint(frame.toNodeSpace(touch.location));
    }

    TradeUiFrame* addFrame(Tag tag, Vec2 place, RoleId userId) {
        const Ref<TradeUiFrame> frame = TradeUiFrame::load();
        if (frame) {
            frame->setPosition(place * contentSize().toVec2());
            frame->setUserId(userId);
            addChild(frame, kZFrame, tag);
        }
        return frame;
    }

    TradeUiFrame* frameUnder(const Touch& touch) const {
        if (isTouchOnNodeContent(own_, touch))
            return own_;
        return isTouchOnNodeContent(partner_, touch) ? partner_ : nullptr;
    }

    TradeUiFrame* own_ = nullptr;
    TradeUiFrame* partner_ = nullptr;
};

Ref<Node> TradeUi::openUi() {
    return make<TradeUiLayer>();
}

TradeUiLayer* TradeUi::getUiLayer() {
    return layer();
}

void TradeUi::updateData() {
    tellLayer(&TradeUiLayer::updateDisplayData);
}
