/*
 * Builds the castle siege page and the rows of its guild list. Opening the page sends two requests
 * through GuildMgr and loads the layout, after which onNodeLoaded puts the list into a scroll view
 * and the linked description into its area. UpdateDate fills the rows from the sign-ups that
 * GuildMgr holds at that moment. A click on a link asks the player first and then starts the walk.
 */
#include "social/guild/GuildZhanui.h"

#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildTexts.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>
#include <array>

using namespace guild_texts;

namespace {

// Tags count within one parent: the content lies under the page, the description area under the
// content and the label under the area, so the three zeros do not clash. The list frame is the
// area's sibling and needs another number.
constexpr int kTagContent = 0;
constexpr int kTagDescriptionArea = 0;
constexpr int kTagDescription = 0;
constexpr int kTagListFrame = 2;

constexpr Size kRowSize{342, 40};
constexpr std::array<Vec2, 3> kLabelPlaces{{{56, 20}, {171, 20}, {286, 20}}};
// Each value is an index into kLabelPlaces and also the tag that init gives the label, so both
// must keep the same order.
enum RowLabel : int { kNameLabel, kLevelLabel, kLeaderLabel };

/// The description is laid out this much wider than its area, and then shrunk into it.
constexpr float kDescriptionWidening = 1.14F;
constexpr float kDescriptionScale = 0.875F;

/// The places to which the description's links lead, under the links' ids.
struct SiegePlace {
    int linkId;
    const char* question;
    MapNumber map;
    Vec2 point;
};
// The two answer methods at the end take their entries by index, so the order matters.
constexpr std::array<SiegePlace, 2> kPlaces{{
    {2, kAskGoToApollosa, MapNumber{2}, {1566, 3225}},
    {108, kAskGoToHuangyu, MapNumber{108}, {1533, 1717}},
}};

// The player is looked up when the question is answered, not when it is asked; without one,
// nothing happens.
void walkTo(const SiegePlace& place) {
    if (LocalPlayer* player = localPlayer())
        player->runPathTo(place.point, place.map);
}

} // namespace

Ref<GuildZhanItem> GuildZhanItem::create() {
    return make<GuildZhanItem>();
}

bool GuildZhanItem::init() {
    setContentSize(kRowSize);
    for (size_t index = 0; index < kLabelPlaces.size(); ++index) {
        const auto label = MarkupLabel::create("", kFontSmall);
        label->setPosition(kLabelPlaces[index]);
        addChild(label, static_cast<int>(index), static_cast<int>(index));
    }
    return true;
}

void GuildZhanItem::set_data(const GuildInfo& guild) {
    guild_ = guild;
    set_guildname(guild.name.c_str());
    set_guildLevels(guild.level);
    set_locdename(guild.leaderName.c_str());
}

void GuildZhanItem::set_guildname(const char* name) {
    setLabelString(childByTag(kNameLabel), std::string(name));
}

void GuildZhanItem::set_guildLevels(int level) {
    setLabelString(childByTag(kLevelLabel), level);
}

void GuildZhanItem::set_locdename(const char* name) {
    setLabelString(childByTag(kLeaderLabel), std::string(name));
}

Ref<GuildNode> GuildZhanUiNode::openUi() {
    GuildMgr::getInstance()->sendAllGuildRequest(false);
    GuildMgr::getInstance()->sendSBKDataRequest();
    return loadLayout<GuildZhanUiNode>("guildwangzuoui");
}

Selectors GuildZhanUiNode::selectors() {
    return {{"oncanjiaBtn", &GuildZhanUiNode::oncanjiaBtn}, {"onjiangliBtn", &GuildZhanUiNode::onjiangliBtn}};
}

void GuildZhanUiNode::onNodeLoaded() {
    content_ = child(kTagContent);
    listFrame_ = childOf(content_, kTagListFrame);
    if (listFrame_) {
        list_->initWith(listFrame_);
        if (const Ref<engine::ScrollView> view = createScrollViewWithContent(listFrame_, kScrollVertical)) {
            view->setContainer(list_);
            listFrame_->addChild(view);
        }
    }
    stretchBackdrop();
    if (Node* area = childOf(content_, kTagDescriptionArea)) {
        const Size size = area->contentSize();
        // Cut down to a whole number. An area 410 wide gives 467.4, so the text is laid out 467
        // wide and covers about 408.6 after scaling, just inside the area.
        const auto width = static_cast<float>(static_cast<int>(kDescriptionWidening * size.width));
        const Ref<engine::RichLabel> label = engine::RichLabel::create({}, {width, 0});
        label->setAnchor(engine::kAnchorTopLeft);
        label->setPosition({0, size.height});
        label->setLinkClickHandler([this](const engine::TextLink& link, const Touch&) { onHTMLClicked(link.id); });
        label->setLinkMoveHandler([this](const engine::TextLink&, const Touch&) { onHTMLMoved(); });
        area->addChild(label, 0, kTagDescription);
        label->setMarkup(uiText(kSiegeDescription));
        label->setScale(kDescriptionScale);
    }
}

void GuildZhanUiNode::UpdateDate() {
    list_->clear();
    // Sorting this local vector leaves the manager's own order alone. Higher levels come first,
    // and guilds of equal level keep the order in which they were given.
    std::vector<GuildInfo> guilds = GuildMgr::getInstance()->siegeSignUps();
    std::ranges::stable_sort(guilds, std::greater{}, &GuildInfo::level);
    for (const GuildInfo& guild : guilds) {
        const Ref<GuildZhanItem> row = GuildZhanItem::create();
        row->set_data(guild);
        list_->addItme(row);
    }
    list_->updateDisplayWN(1, 0, 0);
    // Brings the list's top level with the frame's: a list 120 high in a frame 300 high goes to
    // 180, and one 500 high goes to -200.
    if (listFrame_)
        list_->setPositionY(listFrame_->contentSize().height - list_->contentSize().height);
}

void GuildZhanUiNode::oncanjiaBtn() {
    playSound(kSoundConfirm);
    if (runsGuild(GuildMgr::getInstance()->localMember().position))
        onSendApplyAttackSBK();
    else
        showTipText(kOnlyLeadersSignUp);
}

void GuildZhanUiNode::onjiangliBtn() {
    GuildMgr::getInstance()->sendGetSBKReward();
    playSound(kSoundConfirm);
}

void GuildZhanUiNode::onSendApplyAttackSBK() {
    GuildMgr::getInstance()->sendApplyAttackSBK();
}

void GuildZhanUiNode::onHTMLClicked(int linkId) {
    const auto place = std::ranges::find(kPlaces, linkId, &SiegePlace::linkId);
    if (place == kPlaces.end())
        return;
    // The box calls a method without arguments, so each place has its own. Link 2 takes the first
    // and link 108 the second; a third entry in kPlaces would need a method and a case here.
    const auto answer =
        place->linkId == kPlaces[0].linkId ? &GuildZhanUiNode::on_a_bo_luo_sa : &GuildZhanUiNode::on_huang_yu_lin_di;
    showConfirmBox(place->question).onOk(this, answer);
}

void GuildZhanUiNode::on_a_bo_luo_sa() {
    walkTo(kPlaces[0]);
}

void GuildZhanUiNode::on_huang_yu_lin_di() {
    walkTo(kPlaces[1]);
}
