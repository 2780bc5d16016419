/*
 * Shows the applicants to the own guild, page by page, and passes the player's decisions to
 * GuildMgr. Opening the page asks the server for the list; the manager stores the answer, and
 * UpdateDate builds the rows from it. Each row keeps a copy of its applicant, whose role id its
 * two buttons send back, while the page's own buttons answer for all rows or set the join level.
 * Nothing is changed locally on a press: the manager's handlers update the data when the server
 * replies. onNodeLoaded has to run before UpdateDate, because it finds the content node in which
 * the labels and rows are placed.
 */
#include "social/guild/GuildShengHeUi.h"

#include "foundation/text/StringMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/guild/GuildTexts.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/InputTextUi.h"
#include "ui/text/MarkupTextField.h"

#include <algorithm>

using namespace guild_texts;

namespace {

// Tags are unique only among the children of one node. The content is child 0 of the page and the
// viewport child 0 of the content, so the equal numbers do not clash.
constexpr int kTagContent = 0;
constexpr int kTagViewport = 0;
constexpr int kTagJoinLevel = 1;
constexpr int kTagPageLabel = 2;
constexpr int kTagInput = 3;

// The values 0 to 4 are the tags of the labels in the row's layout, so the order here has to
// follow that layout.
enum RowLabel : int { kTagName, kTagLevel, kTagClass, kTagVip, kTagOnline };
constexpr Color kRowColor{151, 99, 57};

/// Join levels have at most two digits, and go no higher than this.
constexpr size_t kMostLevelDigits = 2;
constexpr int kTopJoinLevel = 80;

GuildMgr& guilds() {
    return *GuildMgr::getInstance();
}

bool mayAdmit() {
    // The post is read anew at each press, so a promotion or dismissal counts at once, without
    // rebuilding the page.
    return runsGuild(guilds().localMember().position);
}

} // namespace

Ref<GuildShengHeItme> GuildShengHeItme::getItem() {
    const LoaderMap loaders{{"GuildShengHeItem", quibClassloader<GuildShengHeItme>::loader()}};
    const Ref<Node> root = readUiFromCCBI("guildshengheitem", loaders);
    // The cast gives null for a missing root as well as for one of another class; only the second
    // case is logged here.
    Ref<GuildShengHeItme> row = dynamic_cast<GuildShengHeItme*>(root.get());
    if (root && !row)
        logError("the root of the layout guildshengheitem is no GuildShengHeItem");
    return row;
}

Selectors GuildShengHeItme::selectors() {
    return {{"onOKBtn", &GuildShengHeItme::onControlBtnOK}, {"onNOBtn", &GuildShengHeItme::onControlBtnNO}};
}

void GuildShengHeItme::setText(int tag, const std::string& text) {
    // A label that is missing from the layout, or is of another type, is passed over, and the rest
    // of the row still fills.
    if (auto* label = dynamic_cast<MarkupLabel*>(childByTag(tag))) {
        label->setString(text);
        label->setColor(kRowColor);
    }
}

void GuildShengHeItme::set_data(const guildRecrguitInfo& applicant) {
    // The copy is needed: UpdateDate passes an element of a local list that is gone when it
    // returns, while the buttons need the role id later.
    applicant_ = applicant;
    set_name(applicant.name);
    set_levels(applicant.level);
    set_zhiye(applicant.classType);
    set_VIPLV(applicant.vipLevel);
    set_line(applicant.online);
}

void GuildShengHeItme::set_name(const std::string& name) {
    setText(kTagName, name);
}

void GuildShengHeItme::set_levels(int level) {
    setText(kTagLevel, std::to_string(level));
}

void GuildShengHeItme::set_zhiye(int classType) {
    // Class 1 takes text 1 + 7 = 8, the first one after kClassNames.
    setText(kTagClass, uiText(classType + kClassNames));
}

void GuildShengHeItme::set_VIPLV(int vipLevel) {
    setText(kTagVip, fmt::format(kVipFormat, vipLevel));
}

void GuildShengHeItme::set_line(bool online) {
    setText(kTagOnline, online ? kOnline : kOffline);
}

void GuildShengHeItme::onControlBtnOK() {
    if (!mayAdmit())
        return showTip(kPostTooLow);
    guilds().sendSomebodyJoin(applicant_.roleId);
}

void GuildShengHeItme::onControlBtnNO() {
    if (!mayAdmit())
        return showTip(kPostTooLow);
    guilds().sendSomebodyRefuse(applicant_.roleId);
}

Ref<GuildNode> GuildShengHeNode::openUi() {
    // The answer comes later, through GuildMgr::onWantJoinList, which then refreshes the window.
    // Until then the page can show just the requests that the manager already holds.
    guilds().sendWantJoinList();
    return loadLayout<GuildShengHeNode>("guildshengheui");
}

Selectors GuildShengHeNode::selectors() {
    return {{"onBtn_L", &GuildShengHeNode::onBtn_L},
            {"onBtn_R", &GuildShengHeNode::onBtn_R},
            {"onshezhidengjiBtn", &GuildShengHeNode::onshezhidengjiBtn},
            {"onquantongyiBtn", &GuildShengHeNode::onquantongyiBtn},
            {"onquanjujueBtn", &GuildShengHeNode::onquanjujueBtn}};
}

void GuildShengHeNode::onNodeLoaded() {
    content_ = child(kTagContent);
    centerPage();
    pages_.showIn(findChild(content_, {kTagViewport}));
    // The placeholder gives the input field its place. If the layout has none, input_ stays null,
    // which onBeginTouch allows for.
    if (Node* placeholder = findChild(content_, {kTagInput})) {
        input_ = createInputWithContent(placeholder, kFontSmall, true);
        content_->addChild(input_);
    }
    liftButtons();
}

void GuildShengHeNode::onExit() {
    unscheduleUpdate();
    TouchingGuildNode::onExit();
}

bool GuildShengHeNode::onBeginTouch(const Touch& touch) {
    // A touch beside the field takes the keyboard away. The placeholder's area is tested, not that
    // of input_.
    if (!isTouchOnNodeContent(findChild(content_, {kTagInput}), touch)) {
        if (input_)
            input_->detachWithIME();
        unscheduleUpdate();
    }
    return false;
}

void GuildShengHeNode::UpdateDate() {
    set_Levels(guilds().joinLevel());
    // Works on a copy, so the manager keeps its requests in the order in which they came.
    std::vector<guildRecrguitInfo> applicants = guilds().joinRequests();
    std::ranges::stable_sort(applicants, std::greater{}, &guildRecrguitInfo::level);
    // Must follow the sort by level, whose order it keeps within both groups. Level 10 offline, 5
    // online and 8 online become 8, 5 and then 10.
    std::ranges::stable_partition(applicants, &guildRecrguitInfo::online);

    pages_.clear();
    for (const guildRecrguitInfo& applicant : applicants) {
        if (const Ref<GuildShengHeItme> row = GuildShengHeItme::getItem()) {
            row->set_data(applicant);
            pages_.add(row);
        }
    }
    set_Ye(1, pages_.count());
}

void GuildShengHeNode::set_Levels(int level) {
    setLabelString(findChild(content_, {kTagJoinLevel}), level);
}

void GuildShengHeNode::set_Ye(int page, int count) {
    // Turning stops at the ends: with 3 pages, page 0 becomes 1 and page 4 becomes 3. The inner
    // max keeps the upper bound from falling below 1, which clamp does not allow. Without rows
    // only the label is set.
    if (!pages_.empty())
        pages_.show(std::clamp(page, 1, std::max(count, 1)));
    setLabelString(findChild(content_, {kTagPageLabel}), pages_.label());
}

void GuildShengHeNode::onBtn_L() {
    set_Ye(pages_.current() - 1, pages_.count());
    playSound(kSoundTurnPage);
}

void GuildShengHeNode::onBtn_R() {
    set_Ye(pages_.current() + 1, pages_.count());
    playSound(kSoundTurnPage);
}

void GuildShengHeNode::answerAll(void (GuildMgr::*answer)(RoleId)) {
    playSound(kSoundConfirm);
    if (pages_.empty())
        return showTipText(kNoApplicants);
    if (!mayAdmit())
        return showTip(kPostTooLow);
    std::vector<RoleId> applicants;
    // The ids are gathered first, so the walk over the rows has ended before the first request
    // goes out. Each applicant then gets a separate request.
    pages_.forEachRow([&](const GuildShengHeItme& row) { applicants.push_back(row.data().roleId); });
    for (const RoleId applicant : applicants)
        (guilds().*answer)(applicant);
}

void GuildShengHeNode::onquantongyiBtn() {
    answerAll(&GuildMgr::sendSomebodyJoin);
}

void GuildShengHeNode::onquanjujueBtn() {
    answerAll(&GuildMgr::sendSomebodyRefuse);
}

void GuildShengHeNode::onshezhidengjiBtn() {
    playSound(kSoundConfirm);
    if (!mayAdmit())
        return showTip(kPostTooLow);
    inputGuildSetLeveUi* dialog = inputGuildSetLeveUi::getInstance();
    // The dialog is opened before its layer is asked for. The layer's signal later brings the
    // typed text to shezhidengji.
    dialog->open();
    if (InputTextUiLayer* layer = dialog->getUiLayer())
        layer->okSignal.connect(this, &GuildShengHeNode::shezhidengji);
}

void GuildShengHeNode::shezhidengji(std::string text) {
    if (text.empty())
        return showTip(kEmptyInput);
    // Signs and spaces are turned down too, so std::stoi below gets nothing but digits.
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return showTip(kDigitsOnly);
    // A level of zeros alone is 0.
    const size_t firstDigit = std::min(text.find_first_not_of('0'), text.size() - 1);
    // Leading zeros do not count as digits: "007" becomes "7". For "000" nothing is found, and the
    // min picks the last index, 2, which leaves "0".
    const std::string digits = text.substr(firstDigit);
    // The length is checked before the conversion, because std::stoi throws on a number too large
    // for an int. "81" passes here and fails at the next limit; 0 to 80 are accepted.
    if (digits.size() > kMostLevelDigits)
        return showTip(kAboveTopLevel);
    const int level = std::stoi(digits);
    if (level > kTopJoinLevel)
        return showTip(kAboveTopLevel);
    guilds().sendModifyLevel(level);
}
