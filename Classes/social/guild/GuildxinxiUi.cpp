/*
 * Shows the own guild's figures and turns the page's buttons into requests. onNodeLoaded keeps the
 * content node and the wording of the upgrade text, and UpdateDate then writes GuildMgr's present
 * values into labels found by tag. The buttons share onControlBtn, which tells them apart by tag;
 * leaving and sacrificing pass through a confirm box before GuildMgr sends anything, while
 * upgrading is sent at once.
 */
#include "social/guild/GuildxinxiUi.h"

#include "foundation/text/StringMgr.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildTexts.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/TextEditBox.h"

using namespace guild_texts;

namespace {

constexpr int kTagContent = 0;

// Tags of the labels under the content node, counting from 0 for the name to 10 for the notice.
enum LabelTag : int {
    kTagName,
    kTagLevel,
    kTagFunds,
    kTagStanding,
    kTagMembers,
    kTagPost,
    kTagContribution,
    kTagNextLevel,
    kTagUpgradeCost,
    kTagUpgradeText,
    kTagNotice,
    /// Shown in place of the next level's figures once there is none.
    kTagTopLevel1 = 14,
    kTagTopLevel2,
};

// The tags run on from 101, so the sacrifices are 106 to 108. The spare entry holds 105, and
// removing it would shift them.
enum ButtonTag : int {
    kEditNoticeButton = 101,
    kListButton,
    kUpgradeButton,
    kLeaveButton,
    kSpareButton,
    kJuniorButton,
    kMiddleButton,
    kSeniorButton,
};

// These values, 0 to 2, are what sendGuildDonate is given.
enum SacrificeKind : int { kJunior, kMiddle, kSenior };

constexpr int kTopLevel = 10;
/// The next level's member limit is this many more for each level of the present one.
constexpr int kMembersPerLevel = 15;
// Added to the product above: a guild of level 3 is promised 15 * 3 + 55 = 100 members at level 4.
constexpr int kNextLevelMembers = 55;

GuildMgr& guilds() {
    return *GuildMgr::getInstance();
}

} // namespace

Ref<GuildNode> GuildXinXiUiNode::openUi() {
    return loadLayout<GuildXinXiUiNode>("guildxinxiui");
}

Selectors GuildXinXiUiNode::selectors() {
    return {{"onControlBtn", &GuildXinXiUiNode::onControlBtn}};
}

void GuildXinXiUiNode::onNodeLoaded() {
    content_ = child(kTagContent);
    centerPage();
    // UpdateDate overwrites this label, so the wording with its open places has to be kept before
    // the first refresh.
    if (const auto* label = childOf<MarkupLabel>(content_, kTagUpgradeText))
        upgradeText_ = label->getString();
}

// Does nothing until onNodeLoaded has found the content node. The other two overloads end here as
// well.
void GuildXinXiUiNode::set_str(int tag, const std::string& text) {
    if (!content_)
        return;
    setLabelString(childOf<MarkupLabel>(content_, tag), text);
}

void GuildXinXiUiNode::set_str(int tag, int number) {
    set_str(tag, std::to_string(number));
}

void GuildXinXiUiNode::set_str(int tag, int first, int second) {
    set_str(tag, fmt::format("{}/{}", first, second));
}

void GuildXinXiUiNode::UpdateDate() {
    const sGuildDesc own = guilds().ownGuild();
    set_str(kTagName, own.name);
    set_str(kTagLevel, own.level);
    set_str(kTagFunds, own.funds);
    set_str(kTagStanding, own.standing);
    set_str(kTagMembers, own.memberCount, own.memberLimit);

    const GuildMemberInfo self = guilds().getLocalPlayerInfo();
    set_str(kTagPost, GuildMgr::getPosStrByIndex(self.position));
    set_str(kTagContribution, self.contribution);

    if (own.level < kTopLevel) {
        set_str(kTagNextLevel, own.level + 1);
        set_str(kTagUpgradeCost, GuildMgr::upgradeCost(own.level));
        // Each call is counted on to fill one place, so the level must go in before the limit. At
        // level 9 the text gets 10 and then 15 * 9 + 55 = 190. Starting from upgradeText_ each
        // time lets a later refresh fill in new numbers.
        const std::string text = replaceStr(upgradeText_, kPlaceholder, own.level + 1);
        set_str(kTagUpgradeText, replaceStr(text, kPlaceholder, kMembersPerLevel * own.level + kNextLevelMembers));
    } else {
        for (const int tag : {kTagNextLevel, kTagUpgradeCost, kTagUpgradeText})
            setNodeVisible(findChild(content_, {tag}), false);
        for (const int tag : {kTagTopLevel1, kTagTopLevel2})
            setNodeVisible(findChild(content_, {tag}), true);
    }
    set_str(kTagNotice, guilds().notice());
}

void GuildXinXiUiNode::onControlBtn(Node* sender) {
    playSound(kSoundConfirm);
    // Without a sender the tag counts as 0, which matches no button.
    switch (sender ? sender->tag() : 0) {
    case kEditNoticeButton:
        return on_CE_modifyNotice();
    case kListButton:
        if (GuildFrameUi* window = findUi<GuildFrameUi>())
            window->showUi(GuildPage::List);
        return;
    case kUpgradeButton:
        return guilds().sendUpgradeGuild();
    case kLeaveButton:
        // A leader is turned away here, before any question is asked or request sent.
        if (guilds().localMember().position == EGuildMemberPos::Leader)
            return showTip(kLeaderMustHandOver);
        showConfirmBox(uiText(kAskLeave)).onOk(this, &GuildXinXiUiNode::onTuiHui).closeWithWindows();
        return;
    case kJuniorButton:
        return askSacrifice(kJuniorSacrifice, kJuniorSacrificeQuestion, &GuildXinXiUiNode::onjidian1);
    case kMiddleButton:
        return askSacrifice(kMiddleSacrifice, kMiddleSacrificeQuestion, &GuildXinXiUiNode::onjidian2);
    case kSeniorButton:
        return askSacrifice(kSeniorSacrifice, kSeniorSacrificeQuestion, &GuildXinXiUiNode::onjidian3);
    default:
        return;
    }
}

// The box calls back without arguments, so the kind of sacrifice is carried by the choice of
// answer method.
void GuildXinXiUiNode::askSacrifice(const char* title, int question, void (GuildXinXiUiNode::*answer)()) {
    showConfirmBox(uiText(question), title).onOk(this, answer).closeWithWindows();
}

void GuildXinXiUiNode::on_CE_modifyNotice() {
    if (!runsGuild(guilds().localMember().position))
        return showTip(kOnlyLeadersEditNotice);
    TextEditBox* box = TextEditBox::getInstace();
    box->open();
    box->getBtnSignal().connect(this, &GuildXinXiUiNode::sendmodifyNotice);
    box->setTitle(kEditNotice);
}

// Cancelling sends nothing; a confirmed text goes out as it was typed, even when empty.
void GuildXinXiUiNode::sendmodifyNotice(bool confirmed, std::string text) {
    if (confirmed)
        guilds().sendModifyGuild(text);
}

void GuildXinXiUiNode::onTuiHui() {
    guilds().sendLeaveGuild();
}

void GuildXinXiUiNode::onjidian1() {
    guilds().sendGuildDonate(kJunior);
}

void GuildXinXiUiNode::onjidian2() {
    guilds().sendGuildDonate(kMiddle);
}

void GuildXinXiUiNode::onjidian3() {
    guilds().sendGuildDonate(kSenior);
}
