/*
 * Shows the guild's members as pages of rows and lets the player act on one of them. UpdateDate()
 * rebuilds the sorted rows from GuildMgr; a touch on a row makes it selected_, colours it and
 * opens the large menu for those who run the guild or the small one for the rest. The menu
 * handlers then work on selected_, which a rebuild or a turn of the page clears, so each of them
 * tests it first. Handlers that close the frame must copy what they need from the row beforehand.
 */
#include "social/guild/GuildChengYuanUi.h"

#include "foundation/text/StringMgr.h"
#include "items/character/RoleLookUi.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "social/friends/RemoteRolePosMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildHooks.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildTexts.h"
#include "social/team/TeamMgr.h"
#include "ui/WindowKit.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

using namespace guild_texts;
using enum EGuildMemberPos;

namespace {

// Tags count within their parent: the frame is child 0 of the page, and the viewport is child 0 of
// the frame.
constexpr int kTagFrame = 0;
constexpr int kTagViewport = 0;
constexpr int kTagPageLabel = 1;
constexpr int kTagLargeMenu = 100;
constexpr int kTagSmallMenu = 101;

constexpr Size kRowSize{740, 40};
constexpr std::array<float, 5> kColumnX{78, 225, 370, 515, 662};
enum RowLabel : int { kPostLabel, kNameLabel, kLevelLabel, kClassLabel, kContributionLabel };

constexpr Color kOfflineColor{151, 99, 57};
constexpr Color kOnlineColor{255, 255, 255};
constexpr Color kChosenColor{0, 255, 0};

/// The menus are placed as if they were this large.
constexpr Size kLargeMenuSize{140, 280};
constexpr Size kSmallMenuSize{140, 205};

/// A member without a post sorts as if it held this one.
constexpr int kNoPostRank = 100;

/// What the management buttons do, in the order of the large menu's children.
struct Management {
    bool leaderOnly;
    EGuildMemberPos post; ///< For the appointments.
};
// The value is at once the button's child tag in the large menu and its index into kManagement, so
// the three must keep the same order: kAppoint3 is 2, which gives FirstOfficer.
enum ManagementButton : int { kHandOver, kAppoint2, kAppoint3, kAppoint4, kAppoint5, kDismiss, kExpel };
constexpr std::array<Management, 7> kManagement{{{true, Leader},
                                                 {true, ViceLeader},
                                                 {true, FirstOfficer},
                                                 {true, SecondOfficer},
                                                 {true, ThirdOfficer},
                                                 {false, Member},
                                                 {false, Member}}};

GuildMgr& guilds() {
    return *GuildMgr::getInstance();
}

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

} // namespace

bool MemberLevelsSort(const GuildMemberInfo& a, const GuildMemberInfo& b) {
    return a.level > b.level;
}

// Lower position numbers come first, and 0, which means no post, counts as 100: the positions 0, 5
// and 1 sort as 1, 5, 0. Two members without a post compare as equal, as a strict ordering
// requires.
bool MemberPositionSort(const GuildMemberInfo& a, const GuildMemberInfo& b) {
    const int p = static_cast<int>(a.position);
    const int q = static_cast<int>(b.position);
    if (p == 0)
        return q > kNoPostRank;
    if (q == 0)
        return p < kNoPostRank;
    return p < q;
}

Ref<guildchengyuanItme> guildchengyuanItme::create() {
    const auto row = make<guildchengyuanItme>();
    row->setContentSize(kRowSize);
    // The column index becomes the label's tag, so kColumnX must follow the order of RowLabel, by
    // which set_data() finds the labels.
    for (size_t column = 0; column < kColumnX.size(); ++column) {
        const auto label = MarkupLabel::create("", kFontSmall);
        label->setPosition({kColumnX[column], kRowSize.height / 2});
        row->addChild(label, 0, static_cast<int>(column));
    }
    return row;
}

void guildchengyuanItme::set_data(const GuildMemberInfo& member) {
    member_ = member;
    setLabelString(childByTag(kPostLabel), GuildMgr::getPosStrByIndex(member.position));
    setLabelString(childByTag(kNameLabel), member.name);
    setLabelString(childByTag(kLevelLabel), member.level);
    setLabelString(childByTag(kClassLabel), uiText(member.classType + kClassNames));
    setLabelString(childByTag(kContributionLabel), member.contribution);
}

void guildchengyuanItme::setTextColor(Color color) {
    for (size_t column = 0; column < kColumnX.size(); ++column) {
        if (Node* label = childByTag(static_cast<int>(column)))
            label->setColor(color);
    }
}

Ref<GuildNode> GuildChengYuanUiNode::openUi() {
    return loadLayout<GuildChengYuanUiNode>("guildchengyuanui");
}

Selectors GuildChengYuanUiNode::selectors() {
    // Steps may run past either end, since set_yemian() clamps them: a step back from page 1 shows
    // page 1 again.
    const auto turn = [this](int step) {
        return [this, step] {
            set_yemian(pages_.current() + step, pages_.count());
            playSound(kSoundTurnPage);
        };
    };
    return {{"onControlBtn_L", turn(-1)},
            {"onControlBtn_R", turn(1)},
            {"onControlBtn", &GuildChengYuanUiNode::onControlBtn},
            {"onLookBtn", &GuildChengYuanUiNode::onLookBtn},
            {"onSiLiaoBtn", &GuildChengYuanUiNode::onSiLiaoBtn},
            {"onAddFrendBtn", &GuildChengYuanUiNode::onAddFrendBtn},
            {"onTeamrBtn", &GuildChengYuanUiNode::onTeamrBtn},
            {"onZhuiZongBtn", &GuildChengYuanUiNode::onZhuiZongBtn}};
}

void GuildChengYuanUiNode::onNodeLoaded() {
    frame_ = child(kTagFrame);
    centerPage();
    pages_.showIn(childOf(frame_, kTagViewport));
    largeMenu_ = child(kTagLargeMenu);
    smallMenu_ = child(kTagSmallMenu);
    hideMenus();
    for (int index = 0; index < kManagementButtons; ++index)
        managementButtons_[index] = childOf(largeMenu_, index);
    // The menus float over the rows: a touch on one of their buttons must not choose the row beneath.
    liftButtons();
}

// Hidden menus are also moved to twice the screen's size; showMenuAt() sets both the place and the
// visibility again.
void GuildChengYuanUiNode::hideMenus() {
    const Vec2 away = engine::screenSize().toVec2() * 2.0F;
    for (Node* menu : {largeMenu_, smallMenu_}) {
        setNodeVisible(menu, false);
        if (menu)
            menu->setPosition(away);
    }
}

// Gives the row back the colour of its online state, so it must run while the row still exists.
void GuildChengYuanUiNode::deselect() {
    if (selected_)
        selected_->setTextColor(selected_->data().online ? kOnlineColor : kOfflineColor);
    selected_ = nullptr;
}

void GuildChengYuanUiNode::UpdateDate() {
    // The rebuild forgets the chosen member, so neither menu may stay open for it.
    hideMenus();
    // Forgotten before the rows are cleared: set_yemian() below calls deselect(), which would
    // otherwise recolour a row of the old list.
    selected_ = nullptr;
    pages_.clear();

    std::vector<GuildMemberInfo> members = guilds().members();
    // Three stable passes build one order: online members first, then by post, then by falling
    // level. Each pass keeps the order of the one before among equals, so the least important key
    // goes first. Online members with post 2 at level 30, post 2 at level 50 and post 1 at level
    // 10 come out as post 1, then level 50, then level 30.
    std::ranges::stable_sort(members, MemberLevelsSort);
    const auto offline = std::ranges::stable_partition(members, &GuildMemberInfo::online).begin();
    std::stable_sort(members.begin(), offline, MemberPositionSort);
    std::stable_sort(offline, members.end(), MemberPositionSort);
    for (const GuildMemberInfo& member : members) {
        const Ref<guildchengyuanItme> row = guildchengyuanItme::create();
        row->set_data(member);
        if (!member.online)
            row->setTextColor(kOfflineColor);
        pages_.add(row);
    }
    set_yemian(1, pages_.count());
}

void GuildChengYuanUiNode::set_yemian(int page, int count) {
    deselect();
    // The upper bound is at least 1 because std::clamp needs its bounds in order. An empty list
    // shows no page, but its label is still refreshed.
    if (!pages_.empty())
        pages_.show(std::clamp(page, 1, std::max(count, 1)));
    setLabelString(findChild(frame_, {kTagPageLabel}), pages_.label());
}

// Returns false on every path, so the touch is never claimed here. A touch that hits no row drops
// the choice and closes the menus.
bool GuildChengYuanUiNode::onBeginTouch(const Touch& touch) {
    if (pages_.empty())
        return false;
    deselect();
    selected_ = pages_.rowUnder(touch);
    if (!selected_) {
        hideMenus();
        return false;
    }
    selected_->setTextColor(kChosenColor);
    const bool manages = runsGuild(guilds().localMember().position);
    Node* menu = manages ? largeMenu_ : smallMenu_;
    // Only one menu may show at a time, and the player's post can have changed since the last
    // touch.
    setNodeVisible(manages ? smallMenu_ : largeMenu_, false);
    showMenuAt(menu, manages ? kLargeMenuSize : kSmallMenuSize, touch.location);
    playSound(kSoundSelect);
    return false;
}

// Treats the menu as reaching right and down from its point. In the right half of the screen it
// moves left by its width, and it is raised when there is too little room below: on a screen 960
// wide, the large menu for a touch at (600, 100) goes to (460, 280).
void GuildChengYuanUiNode::showMenuAt(Node* menu, Size reckonedSize, Vec2 touchPoint) {
    if (!menu || !menu->parent())
        return;
    Vec2 place = touchPoint;
    if (place.x > engine::screenSize().width / 2)
        place.x -= reckonedSize.width;
    if (place.y < reckonedSize.height)
        place.y = reckonedSize.height;
    menu->setPosition(menu->parent()->toNodeSpace(place));
    menu->setVisible(true);
}

void GuildChengYuanUiNode::onControlBtn(Node* sender) {
    playSound(kSoundConfirm);
    const auto pressed = std::ranges::find(managementButtons_, sender);
    // An entry of managementButtons_ can be null if the layout lacks that button, so a null sender
    // could match it; hence the separate test.
    if (!selected_ || !sender || pressed == managementButtons_.end())
        return;
    const auto button = static_cast<ManagementButton>(pressed - managementButtons_.begin());
    const EGuildMemberPos own = guilds().localMember().position;
    const Management& rule = kManagement[button];
    // Checked again at the press, as the post may have changed since the menu opened. Handing over
    // and appointing need the leader; dismissing and expelling need only a post that runs the
    // guild.
    if (rule.leaderOnly ? own != Leader : !runsGuild(own))
        return;

    // A copy, so that the values hold even if the list is rebuilt and the row goes away during the
    // calls below.
    const GuildMemberInfo member = selected_->data();
    switch (button) {
    case kHandOver:
        return guilds().sendTrunover(member.roleId, member.name);
    case kDismiss:
        if (isLocal(member.roleId))
            return showTip(kCannotDismissSelf);
        return guilds().sendGuildDismiss(member.roleId);
    case kExpel:
        if (isLocal(member.roleId))
            return showTip(kCannotExpelSelf);
        return guilds().sendGuildFire(member.roleId);
    // The four appointments share this branch and differ only in the post from the table.
    default:
        return guilds().sendGuildAppoint(member.roleId, rule.post);
    }
}

void GuildChengYuanUiNode::onLookBtn() {
    if (!selected_ || !selected_->data().online)
        return showTipText(kMemberOffline);
    // Closing the frame removes this page, and the row with it.
    const RoleId id = selected_->data().roleId;
    UiBackground::close();
    // The window is opened before it is told whose look to show, and only then are that role's
    // details requested.
    UiMgr::getInstance()->openUi(RoleLookUi::kTag);
    notifyUi(&RoleLookUi::setPlayerId, id);
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(id);
}

void GuildChengYuanUiNode::onSiLiaoBtn() {
    if (!selected_)
        return;
    // Copied before the close, which takes the row away; the chat needs both the id and the name.
    const GuildMemberInfo member = selected_->data();
    UiBackground::close();
    guildHooks().sendMessageTo(member.roleId, member.name);
}

void GuildChengYuanUiNode::onAddFrendBtn() {
    if (!selected_)
        return;
    const RoleId id = selected_->data().roleId;
    SocialMgr* social = SocialMgr::getInstance();
    // The first match decides: a friend gets the friend tip, a blacklisted member the blacklist
    // tip, and only a member on neither list is asked.
    if (social->has_friend(id))
        showTipText(kAlreadyFriend);
    else if (social->has_black(id))
        showTipText(kBlacklisted);
    else
        social->onAddFriend(id);
}

void GuildChengYuanUiNode::onTeamrBtn() {
    if (!selected_)
        return;
    const RoleId id = selected_->data().roleId;
    // Only the blacklist bars an invitation; being a friend makes no difference here.
    if (SocialMgr::getInstance()->has_black(id))
        showTipText(kBlacklisted);
    else
        TeamMgr::getInstance()->MakeTeammate(id);
}

void GuildChengYuanUiNode::onZhuiZongBtn() {
    if (selected_)
        RemoteRolePosMgr::getInstance()->onSendCmdRRoleIDfoPos(selected_->data().roleId);
}
