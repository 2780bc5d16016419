/*
 * Shows the popup's six buttons for one team member and carries out the one pressed. setPlayerId
 * picks the member and closes up the column for a player who does not lead. A press reaches the
 * layer's selectors, where closeAnd reads the member's id, removes the popup and passes the id to
 * one of the free functions above it. Those call TeamMgr, the team hooks or the inspection window.
 */
#include "social/team/GroupBtnUi.h"

#include "items/character/RoleLookUi.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "social/team/TeamHooks.h"
#include "social/team/TeamMgr.h"
#include "social/team/TeamTexts.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ClippingNode.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

class GroupBtnFrame : public ClippingNode {
public:
    static Ref<GroupBtnFrame> create() { return make<GroupBtnFrame>(); }
};

namespace {

constexpr int kTagRoot = 0;
constexpr int kTagHolder = 0;
constexpr int kTagFrame = 0;
constexpr int kTagExpel = 3;
constexpr int kTagHandOver = 4;
constexpr int kTagBackground = 6;

constexpr int kTouchPopup = 0;
constexpr float kBackgroundMargin = 2;

// False as well while there is no local player, so befriending and whispering then do nothing.
bool isSomeoneElse(RoleId id) {
    return localPlayer() && id != localPlayer()->getId();
}

void befriend(RoleId id) {
    if (isSomeoneElse(id))
        teamHooks().onAddFriend(id);
}

// Ignores the id, and takes it only to fit the signature that closeAnd expects.
void leave(RoleId) {
    TeamMgr::getInstance()->LeaveTeam();
}

void expel(RoleId id) {
    if (TeamMgr* team = TeamMgr::getInstance(); team->isLocalLeader())
        team->KickMember(id);
}

void handOver(RoleId id) {
    if (TeamMgr* team = TeamMgr::getInstance(); team->isLocalLeader())
        team->ChangerTeamLeader(id);
}

void whisper(RoleId id) {
    // The name is looked up only for someone else, and without a known name no whisper opens.
    if (std::string name; isSomeoneElse(id) && NameMgr2::getInstance()->queryName(id, name))
        teamHooks().sendMessageTo(id, name);
}

void inspect(RoleId id) {
    // A role that has left the team counts as offline too, because its lookup yields the invalid
    // record.
    if (!TeamMgr::getInstance()->is_teammate_online(id))
        return showTipText(team_texts::kOffline);
    // The window is opened before it is told the id, so that there is a window to receive it.
    UiMgr::getInstance()->openUi(RoleLookUi::kTag);
    notifyUi(&RoleLookUi::setPlayerId, id);
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(id);
}

} // namespace

class GroupBtnUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onJiaoYouBtnPressed", [this] { closeAnd(befriend); }},
                {"onLeaveGroupBtnPressed", [this] { closeAnd(leave); }},
                {"onKickOutBtnPressed", [this] { closeAnd(expel); }},
                {"onGiveLeaderBtnPressed", [this] { closeAnd(handOver); }},
                {"onChatBtnPressed", [this] { closeAnd(whisper); }},
                {"onLookupBtnPressed", [this] { closeAnd(inspect); }}};
    }

private:
    void closeAnd(void (*action)(RoleId)) {
        if (auto* popup = dynamic_cast<GroupBtnUi*>(parent())) {
            const RoleId id = popup->playerId();
            // The id is copied first, since removal may destroy the popup and this layer with it.
            // Nothing after this may touch either.
            popup->removeFromParent();
            action(id);
        }
    }
};

bool GroupBtnUi::init() {
    const Ref<GroupBtnUiLayer> root = loadLayout<GroupBtnUiLayer, GroupBtnFrame>("groupbtn");
    buttonFrame_ = childOf(root, kTagHolder, kTagFrame);
    const Node* background = childOf(buttonFrame_, kTagBackground);
    if (!background || !UiLayer::init())
        return false;

    root->setTag(kTagRoot);
    root->setPosition(root->position() + Vec2(0, UiMgr::getOffsetY()));
    addChild(root);
    makeModal(kTouchPopup, kTouchWindowButton);
    fullHeight_ = background->contentSize().height;
    // The layout's positions are kept as slots, because setPlayerId moves the buttons. Finding all
    // six here lets it use them without null checks.
    for (int tag = 0; tag < kButtonCount; ++tag) {
        const Node* button = childOf(buttonFrame_, tag);
        if (!button)
            return false;
        slotPositions_[tag] = button->position();
    }
    return true;
}

void GroupBtnUi::setPlayerId(RoleId roleId) {
    playerId_ = roleId;
    const bool leads = TeamMgr::getInstance()->isLocalLeader();
    const Size screen = engine::screenSize();
    const Vec2 outOfSight = Vec2(screen.width, screen.height) * 2.0F;
    int shown = 0;
    for (int tag = 0; tag < kButtonCount; ++tag) {
        Node* button = buttonFrame_->childByTag(tag);
        button->setVisible(leads || (tag != kTagExpel && tag != kTagHandOver));
        // Visible buttons take the slots in tag order. Without 3 and 4, tags 0, 1, 2 and 5 fill
        // slots 0 to 3.
        button->setPosition(button->isVisible() ? slotPositions_[shown++] : outOfSight);
    }
    Node* background = buttonFrame_->childByTag(kTagBackground);
    // With a full height of 300 and four buttons shown, this gives 300 / 6 * 4 + 2 = 202. It
    // starts from the stored full height, so repeated calls do not shrink it further.
    const float height = fullHeight_ / kButtonCount * static_cast<float>(shown) + kBackgroundMargin;
    background->setContentSize({background->contentSize().width, height});
}

bool GroupBtnUi::ccTouchBegan(const Touch&) {
    removeFromParent();
    return false;
}
