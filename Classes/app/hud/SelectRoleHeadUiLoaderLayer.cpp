/*
 * Runs the panel of action buttons for the selected role. Loading records where the layout put
 * each button; arranging and sliding then work from those recorded places and from the height of
 * the clip node, so neither does anything until the nodes are loaded. The handlers look the role
 * up again at each press instead of keeping it, and pass its id on to the chat, friends, team,
 * guild or trade singletons. Most of them also slide the panel shut.
 */
#include "app/hud/SelectRoleHeadUiLoaderLayer.h"

#include "app/hud/HudPlacement.h"
#include "app/hud/HudTexts.h"
#include "foundation/text/StringMgr.h"
#include "items/character/RoleLookUi.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "social/chat/ChatUi.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/team/TeamMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/InLoveUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

using namespace hud_texts;

namespace {

constexpr int kTagClip = 21;
constexpr int kTagPanel = 0;
constexpr int kTagCourtButton = 5;
constexpr int kTagTradeButton = 6;

/// The buttons from the top down. The invitation to dual practice, last, is the one that a short panel leaves out.
constexpr std::array kRows{0, 1, 2, 3, 4, kTagTradeButton, kTagCourtButton};

// A row of 40 points for each button.
constexpr Size kShortPanel{114, 260};
// Seven rows take 280 of the 300 points and six take 240 of the 260, so either size leaves 20
// over.
constexpr Size kTallPanel{114, 300};
// Added to the clip's height for the closed position. A panel closed at 260 + 50 = 310 is still
// shifted by more than the clip's height after arrangePanel() has made the clip 300 high.
constexpr float kClosedMargin = 50;

constexpr int kTextNoGuild = 156;
constexpr int kTextMayNotInvite = 157;
constexpr int kTextTargetHasGuild = 166;
constexpr int kTextCourting = 415;

Role* target() {
    return RoleManager::getInstance()->getSelectedRole();
}

/// Null also while the local player is busy.
Role* targetIfFree() {
    const LocalPlayer* player = localPlayer();
    return player && !player->isRoleInStaticState() ? target() : nullptr;
}

/// The text that says why the role cannot be invited into the player's guild, if it cannot.
std::optional<int> guildRefusal(const LocalPlayer& player, const Role& invited) {
    // The order decides which text appears when several reasons apply. The rank comes last, when
    // the player is known to have a guild.
    if (player.getGuildId() == kNoId)
        return kTextNoGuild;
    if (invited.getGuildId() != kNoId)
        return kTextTargetHasGuild;
    if (!runsGuild(GuildMgr::getInstance()->localMember().position))
        return kTextMayNotInvite;
    return std::nullopt;
}

// The gift is text typed into the dialog; it becomes a number only after the check for digits, and
// otherwise no invitation goes out.
void invitePractice(RoleId partnerId, const std::string& gift) {
    if (hasOnlyDigits(gift))
        SocialMgr::getInstance()->InvitePlayerCompractice(partnerId, toInt(gift));
    else
        showTip(kIllegalCharacters);
}

} // namespace

Selectors SelectRoleHeadUiLoaderLayer::selectors() {
    using Self = SelectRoleHeadUiLoaderLayer;
    // The compiler does not compare a key with the method beside it, so renaming a method leaves
    // its key unchanged.
    return {{"onSiliaoBtnPressed", &Self::onSiliaoBtnPressed},   {"onLookUpBtnPressed", &Self::onLookUpBtnPressed},
            {"onGuanZhuBtnPressed", &Self::onGuanZhuBtnPressed}, {"onZuDuiBtnPressed", &Self::onZuDuiBtnPressed},
            {"onRuHuiBtnPressd", &Self::onRuHuiBtnPressd},       {"onLoveYourBtn", &Self::onLoveYourBtn},
            {"onJiaoYiBtnPressed", &Self::onJiaoYiBtnPressed}};
}

void SelectRoleHeadUiLoaderLayer::onNodeLoaded() {
    clip_ = child(kTagClip);
    // The panel is looked up through the clip, so a panel that was found implies a clip. That is
    // why the other methods check panel_ alone before they use both.
    panel_ = childOf(clip_, kTagPanel);
    if (!panel_)
        return;
    // The tags 0 to 6 double as indices into buttonPlaces_.
    for (int tag = 0; tag < kButtonCount; ++tag) {
        if (const Node* button = childOf(panel_, tag))
            buttonPlaces_[tag] = button->position();
    }
    // panelOpen_ is still false here, so the panel starts in its closed place at once, without
    // sliding.
    panel_->setPosition(panelPlace());
}

Vec2 SelectRoleHeadUiLoaderLayer::panelPlace() const {
    // The height is read at each call and so follows arrangePanel(): closed means 310 for the
    // short panel and 350 for the tall one.
    return {0, panelOpen_ ? 0 : clip_->contentSize().height + kClosedMargin};
}

void SelectRoleHeadUiLoaderLayer::setBtnVisible(bool open) {
    // A repeated request starts no second slide, and without a panel the state is not recorded
    // either.
    if (open == panelOpen_ || !panel_)
        return;
    panelOpen_ = open;
    slideTo(*panel_, panelPlace());
}

// Works from the places recorded at loading, not from the current ones, so repeated calls do not
// add up. Without courting, button 4 goes to the place of the trade button (6), and the trade
// button to that of the courting button (5).
void SelectRoleHeadUiLoaderLayer::arrangePanel(bool withCourting) {
    if (!panel_)
        return;
    const Size size = withCourting ? kTallPanel : kShortPanel;
    clip_->setContentSize(size);
    panel_->setContentSize(size);
    // Without the last button, each of the others moves down into the place of the one below it.
    for (size_t row = 0; row + 1 < kRows.size(); ++row)
        placeButton(panel_->childByTag<Button>(kRows[row]), buttonPlaces_[kRows[withCourting ? row : row + 1]]);
    if (withCourting)
        placeButton(panel_->childByTag<Button>(kTagCourtButton), buttonPlaces_[kTagCourtButton]);
    else
        stowButton(panel_->childByTag<Button>(kTagCourtButton));
}

void SelectRoleHeadUiLoaderLayer::onSiliaoBtnPressed() {
    const Role* role = targetIfFree();
    if (!role)
        return;
    notifyUi(&ChatUi::sendMessageTo, role->getId(), role->getNameUtf8());
    setBtnVisible(false);
    UiMgr::getInstance()->closeUi(kUiRole);
}

void SelectRoleHeadUiLoaderLayer::onLookUpBtnPressed() {
    const Role* role = targetIfFree();
    if (!role)
        return;
    // The window is opened before it is told whose data to show; the request for fresh data
    // follows once it has the id.
    UiMgr::getInstance()->openUi(kUiRoleLook);
    notifyUi(&RoleLookUi::setPlayerId, role->getId());
    setBtnVisible(false);
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(role->getId());
}

void SelectRoleHeadUiLoaderLayer::onGuanZhuBtnPressed() {
    if (const Role* role = targetIfFree())
        SocialMgr::getInstance()->onAddFriend(role->getId());
}

void SelectRoleHeadUiLoaderLayer::onZuDuiBtnPressed() {
    if (const Role* role = targetIfFree())
        TeamMgr::getInstance()->MakeTeammate(role->getId());
}

void SelectRoleHeadUiLoaderLayer::onRuHuiBtnPressd() {
    // Uses target() and not targetIfFree(), so a busy player can still invite. The player is
    // needed here for the guild check.
    const Role* role = target();
    const LocalPlayer* player = localPlayer();
    if (!role || !player)
        return;
    setBtnVisible(false);
    if (const std::optional<int> refusal = guildRefusal(*player, *role))
        showTipText(*refusal);
    else
        GuildMgr::getInstance()->sendWelcomeSomeOne(role->getId());
}

void SelectRoleHeadUiLoaderLayer::onLoveYourBtn() {
    const Role* role = target();
    if (!role)
        return;
    setBtnVisible(false);
    // The dialog is answered later, when the role may no longer exist, so the id is kept and not
    // the pointer.
    const RoleId id = role->getId();
    std::string name;
    if (!NameMgr2::getInstance()->queryName(id, name))
        return;
    // The name is escaped because the text is parsed as markup; characters in a name could
    // otherwise act as tags.
    const auto dialog =
        InLoveUI::openUI(replaceStr(uiText(kTextCourting), "***", escapeMarkup(name)), kCaptionOk, kCaptionCancel);
    Node* scene = UiMgr::getCurScene();
    if (!dialog || !scene)
        return;
    // The handler captures the id alone and calls a free function, so it does not depend on this
    // layer still being there.
    dialog->okSignal.connect([id](const std::string& gift) { invitePractice(id, gift); });
    scene->addChild(dialog, kZMessageBox);
}

void SelectRoleHeadUiLoaderLayer::onJiaoYiBtnPressed() {
    const Role* role = targetIfFree();
    if (!role)
        return;
    setBtnVisible(false);
    ExchangeBusinessMgr::getInstance()->InvitePlayerExchange(role->getId());
}
