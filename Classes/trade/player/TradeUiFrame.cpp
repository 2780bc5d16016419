#include "trade/player/TradeUiFrame.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "render/SpriteFrameCache.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/player/TradeUi.h"
#include "ui/WindowKit.h"
#include "world/roles/Player.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum Tag : int {
    kTagPortraitPlace = 5,
    kTagName,
    kTagLockButton,
    kTagTradeButton,
    kTagLockMark,
    kTagPortrait,
    kTagFirstCell = 20,
};

void cancelTrade() {
    ExchangeBusinessMgr::getInstance()->CancleExchange();
    TradeUi::close();
}

} // namespace

Ref<TradeUiFrame> TradeUiFrame::load() {
    const Ref<Node> root = readUiFromCCBI("tradeui", {{"TradeFrameUi", UiSpriteLoader<TradeUiFrame>::loader()}});
    return dynamic_cast<TradeUiFrame*>(root.get());
}

Selectors TradeUiFrame::selectors() {
    return {{"onCloseBtnPressed", [] { cancelTrade(); }},
            {"onLockBtnPressed", [] { ExchangeBusinessMgr::getInstance()->ExchangeItemLock(); }},
            {"onTradeBtnPressed", [] { ExchangeBusinessMgr::getInstance()->MakeExchange(); }}};
}

void TradeUiFrame::onNodeLoaded() {
    slots_.build(this, kTradeSlots, kTagFirstCell);
    // Level with drag and drop, which they beat by entering later, as a tip that opens over them beats them.
    setAllChildernButtonPriority(this, kTouchDragDrop);
}

void TradeUiFrame::setUserId(RoleId roleId) {
    userId_ = roleId;
    RoleManager* roles = RoleManager::getInstance();
    setBtnVisible(roles->isLocal(roleId));
    if (const Player* player = roleId == kNoId ? nullptr : roles->findPlayer(roleId)) {
        setName(player->getNameUtf8());
        setHeadFrame(player->getHeadFrameName());
    }
}

void TradeUiFrame::setName(const std::string& name) {
    setLabelString(child(kTagName), name);
}

void TradeUiFrame::setHeadFrame(const std::string& frameName) {
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    const Node* place = child(kTagPortraitPlace);
    if (!frame || !place)
        return;
    Ref<Sprite> portrait = childByTag<Sprite>(kTagPortrait);
    if (!portrait) {
        portrait = Sprite::create(frame);
        portrait->setPosition(place->position());
        addChild(portrait, 0, kTagPortrait);
    }
    portrait->setFrame(frame);
    portrait->setScale(place->contentSize().height / portrait->contentSize().height);
}

void TradeUiFrame::setBtnVisible(bool visible) {
    setNodeVisible(child(kTagLockButton), visible);
    setNodeVisible(child(kTagTradeButton), visible);
}

void TradeUiFrame::setLock(bool locked) {
    setNodeVisible(childByTag(kTagLockMark), locked);
}

void TradeUiFrame::showOffer(const TradeOffer& offer) {
    for (int slot = 0; slot < kTradeSlots; ++slot)
        slots_.show(slot, offer.goods[slot]);
    setLock(offer.locked);
}

Vec2 TradeUiFrame::getItemWorldPos(int slot) const {
    const ItemNode* cell = getItemNode(slot);
    return ensure(cell) ? toWorldSpace(cell->position()) : Vec2(0);
}

void TradeUiFrame::getItemEnd(const Touch& touch, EItemConType sourceType, short sourceCell) const {
    if (sourceType != EICT_Bag || !RoleManager::getInstance()->isLocal(userId_) || !isTouchOnNodeContent(this, touch))
        return;
    if (const f_item* item = PackageManager::getInstance()->getItemAt(EICT_Bag, sourceCell))
        ExchangeBusinessMgr::getInstance()->AddExchangeItem(item->serial());
}
