/*
 * Runs the two pages for finding a guild. The list page asks the manager for the guilds when it
 * opens and fills its rows in UpdateDate, sorted by level; the chosen row drives the detail panel
 * and is the guild an application goes to. The strip of guilds already applied to is filled
 * separately, so it can be refreshed without losing the choice. The creation page ties its text
 * input to touches and sends the name to the manager; moving on to the new guild's page is left to
 * the window.
 */
#include "social/guild/GuildListUi.h"

#include "controls/ScrollView.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildSkillUi.h"
#include "social/guild/GuildTexts.h"
#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>
#include <array>

using namespace guild_texts;

namespace {

// The list page's main frame and what it holds.
constexpr int kTagFrame = 0;
// Tags count from 0 again under each parent, so equal values below belong to different levels of
// the layout.
constexpr int kTagListArea = 0;
constexpr int kTagViewport = 0;
constexpr int kTagPageHolder = 10;
constexpr int kTagPageLabel = 0;
constexpr int kTagApplied = 1;
constexpr int kTagDetails = 2;
constexpr int kTagHasGuildText = 10;
constexpr int kTagCreateButton = 103;
constexpr int kTagApplyButton = 104;
constexpr int kTagWithdrawButton = 105;

// The detail panel.
constexpr int kTagDetailName = 0;
constexpr int kTagDetailLeader = 1;
constexpr int kTagDetailLevel = 2;
constexpr int kTagSkillRow = 3;
constexpr int kTagSkillIcon = 0;

constexpr Size kRowSize{460, 40};
// The centres of four equal columns: 460 / 4 = 115 wide, the first centre at 57.5, rounded up to
// 58, and each next one 115 further.
constexpr std::array<float, 4> kColumnX{58, 173, 288, 403};
constexpr Color kRowColor{151, 99, 57};
constexpr Color kChosenRowColor{255, 255, 255};
constexpr float kAppliedHeight = 42;
constexpr float kAppliedGap = 15;

// The creation page.
constexpr int kTagInputFrame = 0;
constexpr int kTagCreate = 101;

// Both the child tag of a label and its index in kColumnX, so the order here is the order of the
// columns from left to right.
enum RowLabel : int { kLevelLabel, kNameLabel, kMembersLabel, kNumberLabel };

bool inGuild() {
    return localPlayer() && localPlayer()->getGuildId() != kNoId;
}

void showPage(GuildPage page) {
    if (GuildFrameUi* window = findUi<GuildFrameUi>())
        window->showUi(page);
}

} // namespace

// Must stay a strict comparison: with >= two guilds of one level would each come before the other,
// which sorting does not allow.
bool guilidLevelsSort(const GuildInfo& a, const GuildInfo& b) {
    return a.level > b.level;
}

// The labels start empty and get their column index as tag, by which set_data and setTextColor
// find them.
Ref<GuildListItem> GuildListItem::create() {
    const auto row = make<GuildListItem>();
    row->setContentSize(kRowSize);
    for (size_t column = 0; column < kColumnX.size(); ++column) {
        const auto label = MarkupLabel::create("", kFontSmall, kRowColor);
        label->setPosition({kColumnX[column], kRowSize.height / 2});
        row->addChild(label, 0, static_cast<int>(column));
    }
    return row;
}

void GuildListItem::set_data(const GuildInfo& guild) {
    // The row keeps its own copy, which the detail panel and the application read later through
    // data().
    guild_ = guild;
    setLabelString(childByTag(kLevelLabel), guild.level);
    setLabelString(childByTag(kNameLabel), guild.name);
    setLabelString(childByTag(kMembersLabel), fmt::format("{}/{}", guild.memberCount, guild.memberLimit));
    setLabelString(childByTag(kNumberLabel), guild.listNumber);
}

void GuildListItem::setTextColor(Color color) {
    for (size_t column = 0; column < kColumnX.size(); ++column) {
        if (Node* label = childByTag(static_cast<int>(column)))
            label->setColor(color);
    }
}

Ref<guildNameItme> guildNameItme::create() {
    const auto entry = make<guildNameItme>();
    entry->addChild(MarkupLabel::create("", kFontSmall), 0, 0);
    return entry;
}

void guildNameItme::set_data(const GuildInfo& guild) {
    guild_ = guild;
    Node* label = childByTag(0);
    // The text comes first, because the entry's width is measured from the finished label.
    setLabelString(label, guild.name);
    if (!label)
        return;
    setContentSize({label->contentSize().width, kAppliedHeight});
    label->setPosition({contentSize().width / 2, kAppliedHeight / 2});
}

// The skill table is loaded before the layout, since onNodeLoaded reads it to set up the icon
// cells. The guilds themselves come with a later answer.
Ref<GuildNode> GuildListUiNode::openUi() {
    GuildMgr::getInstance()->sendAllGuildRequest(false);
    GuildSkillMag::getInstance()->loadProto();
    return loadLayout<GuildListUiNode>("guildlistui");
}

Selectors GuildListUiNode::selectors() {
    // Makes the handler for one arrow. The step is captured by value because the inner function
    // outlives this call, and setPageLayout keeps the result within the pages, so the arrows need
    // no check at either end.
    const auto turn = [this](int step) {
        return [this, step] {
            setPageLayout(pages_.current() + step, pages_.count());
            playSound(kSoundTurnPage);
        };
    };
    return {{"onControlBtn", &GuildListUiNode::onControlBtn},
            {"onCreateGuildBtn", &GuildListUiNode::onCreateGuildBtn},
            {"onControlLBtn", turn(-1)},
            {"onControlRBtn", turn(1)},
            {"onQuXiaoBtn", [] {
                 playSound(kSoundConfirm);
                 GuildMgr::getInstance()->sendCancelGuild();
             }}};
}

void GuildListUiNode::onNodeLoaded() {
    // Comes first: the lookups below and the helpers called from here all start from frame_.
    frame_ = child(kTagFrame);
    centerPage();
    Node* area = childOf(frame_, kTagListArea);
    pages_.showIn(childOf(area, kTagViewport));
    pageLabel_ = childOf<MarkupLabel>(area, kTagPageHolder, kTagPageLabel);

    if (Node* strip = childOf(frame_, kTagApplied)) {
        applied_->initWith(strip);
        if (const Ref<engine::ScrollView> view = createScrollViewWithContent(strip, kScrollHorizontal)) {
            view->setContainer(applied_);
            strip->addChild(view);
        }
    }
    // Blanks the details with an empty record until the first row is chosen.
    set_guildData({});
    showReturnButton();

    const std::vector<guildSkillInfo>& skills = GuildSkillMag::getInstance()->get_skillData();
    Node* skillRow = childOf(frame_, kTagDetails, kTagSkillRow);
    for (size_t index = 0; index < skills.size(); ++index) {
        // The layout may have fewer cells than the table has skills.
        Node* cell = findChild(skillRow, {static_cast<int>(index)});
        // A cell that was not found is passed on as null, here and in the icon lookup below.
        setNodeVisible(cell, true);
        setGuildSkillIcon(findChild(cell, {kTagSkillIcon}), skills[index]);
    }
    liftButtons();
}

// For a player who has a guild, the apply button becomes the way back to it; onControlBtn makes
// the same distinction when it is pressed.
void GuildListUiNode::showReturnButton() {
    if (!inGuild())
        return;
    if (auto* button = dynamic_cast<Button*>(findChild(frame_, {kTagApplyButton}))) {
        setBtnTitle(button, kBackToGuild, kFontSmall);
        setNodeVisible(findChild(frame_, {kTagApplied}), false);
    }
}

void GuildListUiNode::UpdateDate() {
    UpdateGuildList();
    updateGuilidName();
}

// Builds the rows anew from the manager's guilds. The view returns to page 1 and the choice to the
// highest guild, whatever was chosen before.
void GuildListUiNode::UpdateGuildList() {
    if (inGuild()) {
        setBtnTitle(dynamic_cast<Button*>(findChild(frame_, {kTagApplyButton})), kBackToGuild, kFontSmall);
        for (const int tag : {kTagApplied, kTagCreateButton, kTagWithdrawButton})
            setNodeVisible(findChild(frame_, {tag}), false);
    }
    pages_.clear();
    // The pointer refers to a row that has just been dropped, so it is reset together with the
    // rows.
    selected_ = nullptr;

    std::vector<GuildInfo> guilds = GuildMgr::getInstance()->getAllGuilds();
    // Sorts a local list, which leaves the manager's order as it is. Being stable, it keeps guilds
    // of one level in the order the manager gave them.
    std::ranges::stable_sort(guilds, guilidLevelsSort);
    for (const GuildInfo& guild : guilds) {
        const Ref<GuildListItem> row = GuildListItem::create();
        row->set_data(guild);
        pages_.add(row);
    }
    setPageLayout(1, pages_.count());
    // pages_.at counts from 0 while setPageLayout counts from 1; both mean the first page here.
    // Without guilds there is no first page and selected_ stays null.
    if (const ListItemBok<GuildListItem>* first = pages_.at(0)) {
        // The first choice is made without the sound of a choice.
        selected_ = first->_at(0);
        set_guildData(selected_->data());
        selected_->setTextColor(kChosenRowColor);
    }
}

void GuildListUiNode::setPageLayout(int page, int count) {
    // With 3 pages, turning back from page 1 asks for 0 and stays at 1, and turning on from page 3
    // asks for 4 and stays at 3. The inner max keeps the upper bound at 1 for an empty list, since
    // clamp needs its bounds in order.
    pages_.show(std::clamp(page, 1, std::max(count, 1)));
    setLabelString(pageLabel_, pages_.label());
}

// Null, as from a touch beside the rows, leaves the present choice untouched.
void GuildListUiNode::setSelectItme(GuildListItem* row) {
    if (!row)
        return;
    if (selected_) {
        // The old row is reset before the new one is coloured. In the other order a second tap on
        // the chosen row would leave it in the normal colour.
        selected_->setTextColor(kRowColor);
        playSound(kSoundSelect);
    }
    selected_ = row;
    set_guildData(row->data());
    row->setTextColor(kChosenRowColor);
}

// Shows the guild's name, leader and level, and enables the icon of each skill its level reaches.
void GuildListUiNode::set_guildData(const GuildInfo& guild) {
    Node* details = childOf(frame_, kTagDetails);
    Node* skillRow = findChild(details, {kTagSkillRow});
    setNodeVisible(skillRow, true);
    const std::vector<guildSkillInfo>& skills = GuildSkillMag::getInstance()->get_skillData();
    for (size_t index = 0; index < skills.size(); ++index) {
        Node* cell = findChild(skillRow, {static_cast<int>(index)});
        setNodeVisible(cell, true);
        // The required level itself is enough: a guild of level 3 enables a skill that needs 3 and
        // leaves one that needs 4 disabled.
        setSpritEnable(findChild(cell, {kTagSkillIcon}), guild.level >= skills[index].guildlvl);
    }
    set_guileName(guild.name);
    set_guildLevel(guild.level);
    set_guildHuizhang(guild.leaderName);
}

void GuildListUiNode::set_guileName(const std::string& name) {
    setLabelString(findChild(frame_, {kTagDetails, kTagDetailName}), name);
}

void GuildListUiNode::set_guildLevel(int level) {
    setLabelString(findChild(frame_, {kTagDetails, kTagDetailLevel}), level);
}

void GuildListUiNode::set_guildHuizhang(const std::string& leaderName) {
    setLabelString(findChild(frame_, {kTagDetails, kTagDetailLeader}), leaderName);
}

// Touches outside the list area are not taken. Inside it they are, even where no row lies under
// the finger.
bool GuildListUiNode::onBeginTouch(const Touch& touch) {
    if (!isTouchOnNodeContent(findChild(frame_, {kTagListArea}), touch))
        return false;
    setSelectItme(pages_.rowUnder(touch));
    return true;
}

// Rebuilds only the strip of guilds applied to, so the window can call it alone after an answer
// without resetting the page and the choice as UpdateGuildList does.
void GuildListUiNode::updateGuilidName() {
    applied_->clear();
    std::vector<GuildInfo> guilds;
    GuildMgr::getInstance()->getStateAskFor(guilds);
    for (const GuildInfo& guild : guilds) {
        const Ref<guildNameItme> entry = guildNameItme::create();
        entry->set_data(guild);
        applied_->addItme(entry);
    }
    applied_->updateDisplayWN(static_cast<int>(guilds.size()), kAppliedGap, 0);
    // Puts the strip back to its start, as it may have been scrolled while it held other entries.
    applied_->setPosition({0, 0});
}

// One button with two uses: back to the own guild for a member, otherwise an application to the
// chosen guild. With no guild chosen only the sound is played.
void GuildListUiNode::onControlBtn() {
    playSound(kSoundConfirm);
    if (inGuild())
        showPage(GuildPage::Information);
    else if (selected_)
        GuildMgr::getInstance()->sendJoinGuild(selected_->data().guildId);
}

// For a player who already has a guild, the layout's own label supplies the text of the tip.
void GuildListUiNode::onCreateGuildBtn() {
    playSound(kSoundConfirm);
    if (!inGuild())
        showPage(GuildPage::Creation);
    else if (const auto* text = dynamic_cast<const MarkupLabel*>(findChild(frame_, {kTagHasGuildText})))
        showTip(text->getString());
}

Ref<GuildNode> GuildCreateNode::openUi() {
    return loadLayout<GuildCreateNode>("guildcreateui");
}

Selectors GuildCreateNode::selectors() {
    return {{"onCreateGuildBtn", &GuildCreateNode::onCreateGuildBtn}, {"onGuildListBtn", [] {
                                                                           showPage(GuildPage::List);
                                                                           playSound(kSoundConfirm);
                                                                       }}};
}

void GuildCreateNode::onNodeLoaded() {
    createButton_ = child<Button>(kTagCreate);
    inputFrame_ = child(kTagInputFrame);
    input_ = createInputWithContent(inputFrame_, kFontSmall, true);
    if (input_)
        addChild(input_);
    stretchBackdrop();
    liftButtons();
}

// Lets go of the keyboard before the page leaves the scene, which also stops the scheduled update.
void GuildCreateNode::onExit() {
    set_WithIME(false);
    TouchingGuildNode::onExit();
}

bool GuildCreateNode::onBeginTouch(const Touch& touch) {
    // A touch on the input frame opens the keyboard and one anywhere else closes it.
    set_WithIME(isTouchOnNodeContent(inputFrame_, touch));
    return isTouchOnNodeContent(this, touch);
}

// Keeps keyboard and per-frame update together, so update runs only while text can be typed. The
// check against withIme_ makes repeated calls harmless, as every touch on the page leads here.
void GuildCreateNode::set_WithIME(bool attached) {
    if (!input_ || attached == withIme_)
        return;
    withIme_ = attached;
    if (attached) {
        input_->attachWithIME();
        scheduleUpdate();
    } else {
        unscheduleUpdate();
        input_->detachWithIME();
    }
}

// Enables the create button as long as at least one character is entered. After the keyboard
// closes the button keeps its last state.
void GuildCreateNode::update(float) {
    setBtnEnabled(createButton_, input_ && input_->getCharCount() > 0);
}

void GuildCreateNode::onCreateGuildBtn() {
    // Checked again here, because update does not run before the first touch on the input and the
    // button may still be in the state the layout gave it.
    if (input_ && input_->getCharCount() > 0)
        GuildMgr::getInstance()->sendCreateGuild(input_->getString());
    playSound(kSoundConfirm);
}
