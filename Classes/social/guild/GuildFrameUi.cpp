/*
 * Builds the guild window and keeps at most one page node in it. GuildFrameUi is the entry for
 * other code: its showUi asks for the applicants and hands the page number to the open
 * GuildUiLayer, which drops the old page, builds the new one from kPages and marks its tab. A tap
 * on a tab goes back through GuildFrameUi and so takes the same path. Refreshes reach either the
 * whole page, by updateDisplay, or just one part of it, by updateInternal.
 */
#include "social/guild/GuildFrameUi.h"

#include "social/guild/GuildChengYuanUi.h"
#include "social/guild/GuildListUi.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildShengHeUi.h"
#include "social/guild/GuildSkillUi.h"
#include "social/guild/GuildUiLayer.h"
#include "social/guild/GuildZhanui.h"
#include "social/guild/GuildxinxiUi.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <array>

namespace {

constexpr int kTagTabHolder = 0;
constexpr int kTagTabs = 0;
// Pages are added with their own number, 0 to 6, as z-order, so 10 keeps the tabs above whichever
// page is shown.
constexpr int kZTabHolder = 10;

constexpr int kFirstPage = static_cast<int>(GuildPage::Creation);
constexpr int kLastPage = static_cast<int>(GuildPage::Siege);
/// The pages of a guild's member, each with the tab tagged with its number.
constexpr int kFirstTabbedPage = static_cast<int>(GuildPage::Information);

constexpr auto kFrameTabChosen = "guild_frame_tag_h";
constexpr auto kFrameTabNormal = "guild_frame_tag_n";

using PageFactory = Ref<GuildNode> (*)();
// Indexed by GuildPage, so the order must follow the enum: entry 3 builds the members' page
// because GuildPage::Members is 3.
constexpr std::array<PageFactory, kLastPage + 1> kPages{
    &GuildCreateNode::openUi, &GuildListUiNode::openUi,  &GuildXinXiUiNode::openUi, &GuildChengYuanUiNode::openUi,
    &GuildSkillNode::openUi,  &GuildShengHeNode::openUi, &GuildZhanUiNode::openUi,
};

// Without a local player the answer is false, and the window opens on the list.
bool hasGuild() {
    return localPlayer() && localPlayer()->getGuildId() != kNoId;
}

} // namespace

Ref<Node> GuildFrameUi::openUi() {
    const Ref<GuildUiLayer> root = loadLayout<GuildUiLayer>("guildui");
    if (root)
        root->showUi(static_cast<int>(hasGuild() ? GuildPage::Information : GuildPage::List));
    return root;
}

void GuildFrameUi::showUi(GuildPage page) {
    // Sent before the check for a layer, so the request goes out even when the window is closed or
    // already shows the page.
    GuildMgr::getInstance()->sendWantJoinList();
    if (GuildUiLayer* shown = layer())
        shown->showUi(static_cast<int>(page));
}

GuildUiLayer* GuildFrameUi::getUiLayer() {
    return layer();
}

GuildNode* GuildFrameUi::getUiCurrentNode() {
    const GuildUiLayer* shown = layer();
    return shown ? shown->getUiCurrentNode() : nullptr;
}

void GuildFrameUi::updateDisplay() {
    tellLayer(&GuildUiLayer::UpdateDate);
}

void GuildFrameUi::updateInternal() {
    const GuildUiLayer* shown = layer();
    if (!shown)
        return;
    // Pages without a case here are left alone; updateDisplay is the way to refresh those.
    switch (static_cast<GuildPage>(shown->currentPage())) {
    case GuildPage::List:
        if (auto* list = dynamic_cast<GuildListUiNode*>(shown->getUiCurrentNode()))
            list->updateGuilidName();
        break;
    case GuildPage::Approval:
        if (auto* approval = dynamic_cast<GuildShengHeNode*>(shown->getUiCurrentNode()))
            approval->set_Levels(GuildMgr::getInstance()->joinLevel());
        break;
    case GuildPage::Creation:
        // A guild that has just been founded replaces the page that founded it.
        if (hasGuild())
            showUi(GuildPage::Information);
        break;
    default:
        break;
    }
}

void GuildUiLayer::onNodeLoaded() {
    Node* holder = child(kTagTabHolder);
    if (holder)
        holder->setZOrder(kZTabHolder);
    // Kept as a pointer because a later lookup by tag 0 could meet the creation page, which showUi
    // adds under its number, 0.
    tabs_ = childOf(holder, kTagTabs);
    if (tabs_) {
        tabsPosition_ = tabs_->position();
        hideTabs();
    }
    for (int page = kFirstTabbedPage; page <= kLastPage; ++page) {
        if (auto* tab = childOf<TouchSprite>(tabs_, page))
            tab->touchSignal.connect(this, &GuildUiLayer::onTouchBtn);
    }
    setAllChildernButtonPriority(this, 0);
}

// Callers check tabs_ first. Both position and visibility change, so showUi has to restore both.
void GuildUiLayer::hideTabs() {
    tabs_->setPosition(engine::screenSize().toVec2() * 2.0F);
    tabs_->setVisible(false);
}

void GuildUiLayer::showUi(int page) {
    // Asking for the page already shown does nothing, so its state, such as a chosen row,
    // survives.
    if (page < kFirstPage || page > kLastPage || page == pageNumber_)
        return;
    if (page_)
        page_->removeFromParent();
    if (chosenTab_)
        chosenTab_->setFrameName(kFrameTabNormal);
    page_ = nullptr;
    chosenTab_ = nullptr;

    const Ref<GuildNode> built = kPages[page]();
    if (tabs_ && page < kFirstTabbedPage) {
        hideTabs();
    } else if (tabs_) {
        chosenTab_ = childOf<TouchSprite>(tabs_, page);
        tabs_->setPosition(tabsPosition_);
        tabs_->setVisible(true);
    }
    if (built) {
        pageNumber_ = page;
        page_ = built;
        built->UpdateDate();
        addChild(built, page, page);
    } else {
        // With -1 the next request for this same page passes the check at the top and tries to
        // build it again.
        pageNumber_ = -1;
    }
    if (chosenTab_)
        chosenTab_->setFrameName(kFrameTabChosen);
}

void GuildUiLayer::UpdateDate() {
    if (page_)
        page_->UpdateDate();
}

void GuildUiLayer::onTouchBtn(TouchSprite* tab, bool tapped) {
    if (!tapped)
        return;
    playSound(kSoundSelect);
    if (!tabs_ || !tabs_->isVisible())
        return;
    for (int page = kFirstTabbedPage; page <= kLastPage; ++page) {
        if (tabs_->childByTag(page) != tab)
            continue;
        // Goes through the window instead of calling this layer's showUi, so that a tap on a tab
        // also asks for the applicants.
        if (GuildFrameUi* window = findUi<GuildFrameUi>())
            window->showUi(static_cast<GuildPage>(page));
        return;
    }
}
