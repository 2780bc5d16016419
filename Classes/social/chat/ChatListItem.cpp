/*
 * Keeps a copy of one chat line and shows it as a rich label whose markup comes from ChatMgr. A
 * tap on a link comes back as the link's id, which decides between showing the item, offering
 * options for the named role and applying for a ladder match. ChatMgr's filter decides whether the
 * kept line is visible, so filterChanged() has to run after each change of line or filter.
 */
#include "social/chat/ChatListItem.h"

#include "items/model/Item.h"
#include "items/tips/EquipTipUi.h"
#include "quests/ladder/LadderMgr.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "text/RichLabel.h"
#include "world/roles/RoleRegistry.h"

#include <cmath>

namespace {

constexpr int kTagLabel = 0;
constexpr float kRowMargin = 2;

} // namespace

ChatListItem::ChatListItem(float width, bool links)
    : label_(engine::RichLabel::create({}, {std::trunc(width), 0})), links_(links) {
    label_->setAnchor(engine::kAnchorTopLeft);
    node()->addChild(label_, 0, kTagLabel);
    verticalMargin = kRowMargin;
    if (!links)
        return;
    // Behind the panels that open over the list.
    label_->setLinkTouchPriority(kTouchWindow);
    label_->setLinkClickHandler(
        [this](const engine::TextLink& link, const engine::Touch& touch) { onLabelClicked(touch, ChatLink{link.id}); });
}

ChatListItem::~ChatListItem() {
    // The handler captures this, and the label is reference-counted, so it could outlive the row
    // and call into it.
    label_->setLinkClickHandler(nullptr);
}

void ChatListItem::setData(const s_receive_chat_info& line) {
    line_ = line;
    label_->setMarkup(ChatMgr::getInstance()->getHtmlString(line_, links_, false));
    filterChanged();
}

void ChatListItem::filterChanged() {
    const bool visible = ChatMgr::getInstance()->isChatMsgVisible(line_);
    node()->setVisible(visible);
    // A hidden row reports an empty size, but its margin would still leave a gap in the list.
    verticalMargin = visible ? kRowMargin : 0;
}

void ChatListItem::getRoleData(RoleId& roleId, std::string& name) const {
    roleId = line_.namedRoleId();
    name = line_.namedRoleName();
}

Size ChatListItem::getContentSize() const {
    return node()->isVisible() ? label_->contentSize() : Size();
}

void ChatListItem::onLabelClicked(const engine::Touch& touch, ChatLink link) const {
    switch (link) {
    case ChatLink::Item:
        return showItem(touch.location);
    case ChatLink::RoleName:
        return showRoleOptions();
    case ChatLink::SoloChallenge:
    case ChatLink::TrioChallenge:
        return takeUpChallenge(link);
    }
}

void ChatListItem::showItem(Vec2 point) const {
    if (!line_.item)
        return;
    const f_equipment equipment(*line_.item);
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(false, false, false, false);
    tip->showUi(point, &equipment);
}

void ChatListItem::showRoleOptions() const {
    RoleId roleId = kNoId;
    std::string name;
    getRoleData(roleId, name);
    // For an own whisper these are the target's id and name, not the player's.
    notifyUi(&ChatUi::showOptionBtn, roleId, name);
}

void ChatListItem::takeUpChallenge(ChatLink link) const {
    // Players cannot take up their own call.
    if (!localPlayer() || RoleManager::getInstance()->isLocal(line_.senderId))
        return;
    UiMgr::getInstance()->openUi(kUiLadder);
    if (link == ChatLink::SoloChallenge)
        LadderMgr::getInstance()->on1v1Apply();
    else
        LadderMgr::getInstance()->on3v3_apply();
}
