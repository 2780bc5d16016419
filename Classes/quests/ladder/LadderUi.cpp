/*
 * Shows the ladder window and turns its button presses into calls on the ladder manager and the
 * party hooks. LadderUi passes updates on to LadderUiLayer, which reads the current state again
 * instead of keeping a copy of score, queue or matches. The party is a row of LadderTeamNode
 * portraits in one box: adding a member fills a node, and updateTeamMemderList then places the
 * row, so the two calls belong together. Buttons have one common source, updateBtnStatue, which
 * the queue and party updates end in.
 */
#include "quests/ladder/LadderUi.h"

#include "controls/Button.h"
#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderHooks.h"
#include "quests/ladder/LadderLists.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderTexts.h"
#include "quests/ladder/LadderUiLayer.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <fmt/format.h>

#include <array>
#include <optional>

using namespace ladder_texts;

namespace {

// Nodes are found by these numbers, so they must agree with the tags in the layout. The rules
// label is the exception: addRules creates it and gives it its tag itself.
enum Tag : int {
    kTagFriends = 0,
    kTagParty = 1,
    kTagScore = 4,
    kTagExchange = 5,
    kTagRulesArea = 6,
    kTagRules = 7,
    kTagWaiting = 8,
    kTagMatches = 9,
    kTagFrame = 99,
    kTagPartyButton = 100,
    kTagSoloButton = 101,
    kTagChallengeButton = 102,
};
enum TeamNodeTag : int { kTagPortrait = 0, kTagName = 1, kTagControl = 2 };
constexpr int kTagFramePanel = 2;
// The exchange row with index 0 has tag 10, the one with index 3 has tag 13.
constexpr int kFirstExchangeRowTag = 10;

constexpr int kTouchLadder = 2;
constexpr float kDotSeconds = 0.5F;
constexpr int kMostDots = 6;
// This undoes the shrinking by kRulesScale: 1.333 times 0.75 is nearly 1. In an area 300 wide the
// text is broken at about 400 and drawn about 300 wide, so the two constants have to change
// together.
constexpr float kRulesWidthShare = 1.333F;
constexpr float kRulesScale = 0.75F;
constexpr size_t kPartyScrolls = 3;

// The order matters, since the place is computed: two frames for each class, the one ending in m
// before the one ending in w.
constexpr std::array kPortraits{"HeroSprite_photo_zhanshi_m", "HeroSprite_photo_zhanshi_w", "HeroSprite_photo_fashi_m",
                                "HeroSprite_photo_fashi_w",   "HeroSprite_photo_cike_m",    "HeroSprite_photo_cike_w"};

LadderMgr& ladder() {
    return *LadderMgr::getInstance();
}

LadderHooks& team() {
    return ladderHooks();
}

std::optional<LadderPartyMember> memberOf(RoleId roleId) {
    for (LadderPartyMember& member : ladderHooks().members()) {
        if (member.roleId == roleId)
            return std::move(member);
    }
    return std::nullopt;
}

// A role type outside the table leaves the frame that the sprite already has.
void showPortrait(Node* sprite, int roleType) {
    if (auto* portrait = dynamic_cast<Sprite*>(sprite);
        portrait && roleType >= 0 && static_cast<size_t>(roleType) < kPortraits.size())
        portrait->setFrameName(kPortraits[static_cast<size_t>(roleType)]);
}

Button* buttonOf(const Node* root, int tag) {
    return childOf<Button>(root, tag);
}

} // namespace

// The controller.

Ref<Node> LadderUi::openUi() {
    const Ref<Node> layer =
        loadLayout<LadderUiLayer, LadderFriendUiNode, LadderTeamNode, LadderFriendItem, LadderExchangeItem>("ladderui");
    playSound("UISound/uichuxian");
    return layer;
}

void LadderUi::updeteDuiZhanNum() {
    tellLayer(&LadderUiLayer::updeteDuiZhanNum);
}

void LadderUi::updateFraction() {
    tellLayer(&LadderUiLayer::updateFraction);
}

void LadderUi::showPiPeTexTime(bool show) {
    tellLayer(&LadderUiLayer::showPiPeTexTime, show);
}

void LadderUi::updateBtnStatue() {
    tellLayer(&LadderUiLayer::updateBtnStatue);
}

void LadderUi::updateTeamMemderList() {
    tellLayer(&LadderUiLayer::updateTeamMemderList);
}

void LadderUi::addLadderTeamMemder(RoleId roleId) {
    tellLayer(&LadderUiLayer::addLadderTeamMemder, roleId);
}

void LadderUi::dleLadderTeamMemder(RoleId roleId) {
    tellLayer(&LadderUiLayer::dleLadderTeamMemder, roleId);
}

void LadderUi::removeAllTeamMender() {
    tellLayer(&LadderUiLayer::removeAllTeamMender);
}

void LadderUi::onFriendName(RoleId roleId, const std::string& name) {
    tellLayer(&LadderUiLayer::onFriendName, roleId, name);
}

void LadderUi::updateFriendList() {
    tellLayer(&LadderUiLayer::updateFriendList);
}

Rect LadderUi::getDanRenPiPeBtnRect() const {
    const LadderUiLayer* shown = layer();
    return shown ? shown->danRenPiPeBtnRect() : Rect();
}

// A member of the party.

Selectors LadderTeamNode::selectors() {
    return {{"onControlBtn", &LadderTeamNode::onControlBtn}};
}

void LadderTeamNode::onNodeLoaded() {
    roleId_ = kNoId;
}

void LadderTeamNode::setName(const std::string& name) {
    setLabelString(child(kTagName), name);
}

// Also serves to refresh a node that is already shown, because the button depends on whether there
// is a party and who leads it. The local player's data comes from the player object and works
// without a party; that of others comes from the member list.
bool LadderTeamNode::set_date(RoleId roleId) {
    const LocalPlayer* player = localPlayer();
    if (roleId == kNoId || !player)
        return false;
    auto* control = child<Button>(kTagControl);
    if (roleId == player->getId()) {
        showPortrait(child(kTagPortrait), player->getRoleType());
        setName(player->getNameUtf8());
        const bool inParty = team().isInTeam();
        setNodeVisible(control, inParty);
        setBtnEnabled(control, inParty);
        if (inParty)
            setBtnTitle(control, kLeaveParty);
    } else {
        const std::optional<LadderPartyMember> member = memberOf(roleId);
        if (!member)
            return false;
        setName(member->name);
        // Turns class and sex into a place in kPortraits. Class 2 with sex 0 gives (2 - 1) * 2 + 1
        // = 3, the second frame of the second class; any other sex gives 2.
        showPortrait(child(kTagPortrait), (member->classType - 1) * 2 + (member->sex == 0 ? 1 : 0));
        const bool leads = team().isLocalLeader();
        setNodeVisible(control, leads);
        setBtnEnabled(control, leads);
        if (leads)
            setBtnTitle(control, kKickMember);
    }
    // Set last, so a call that fails leaves the node with the id it had before.
    roleId_ = roleId;
    return true;
}

// The same button leaves the party on the player's own portrait and removes the member on another.
// Leadership is asked again here, as it may have changed since the button was last refreshed.
void LadderTeamNode::onControlBtn() {
    const LocalPlayer* player = localPlayer();
    if (!player || roleId_ == kNoId)
        return;
    if (roleId_ == player->getId())
        team().LeaveTeam();
    else if (team().isLocalLeader())
        team().KickMember(roleId_);
}

// The window.

Selectors LadderUiLayer::selectors() {
    return {{"onDanRenPiPeBtn", &LadderUiLayer::onDanRenPiPeBtn},
            {"onZuDuiPiPeBtn", &LadderUiLayer::onZuDuiPiPeBtn},
            {"onQuXiaoPiPeBtn", &LadderUiLayer::onQuXiaoPiPeBtn}};
}

void LadderUiLayer::onNodeLoaded() {
    // Must come before showPiPeTexTime below, which starts the dots only from -1.
    dots_ = -1;
    centerOnScreen();
    auto* frame = child<util2ui>(kTagFrame);
    if (frame)
        frame->set_uiTage(kUiLadder);

    // The box has to exist before the first member is added, because addLadderTeamMemder does
    // nothing without it.
    if (Node* area = child(kTagParty)) {
        partyStart_ = area->position();
        party_ = ListItemBok<LadderTeamNode>::create();
        party_->initWith(area);
        party_->setContentSize(area->contentSize());
        if (const Ref<engine::ScrollView> view = createScrollViewWithContent(area, kScrollHorizontal)) {
            view->setContainer(party_);
            party_->setPosition({0, 0});
            area->addChild(view);
        }
    }
    // The local player goes in first and so stands first in the row, with or without a party. If
    // the member list names the player again, addLadderTeamMemder finds the id and adds no second
    // portrait.
    if (const LocalPlayer* player = localPlayer())
        addLadderTeamMemder(player->getId());
    if (team().isInTeam()) {
        for (const LadderPartyMember& member : team().members())
            addLadderTeamMemder(member.roleId);
    }
    updateTeamMemderList();

    if (childByTag(kTagExchange))
        fillExchangeRows();
    addRules();

    showPiPeTexTime(ladder().queued);
    updeteDuiZhanNum();
    updateFraction();

    // A name can arrive after the portraits and the friend list were filled; the signal then
    // brings both up to date.
    NameMgr2::getInstance()->nameArrived.connect(this, &LadderUiLayer::onFriendName);
    swallowTouches(kTouchLadder, frame ? frame->childByTag(kTagFramePanel) : nullptr);
    coverResidentUi();
    updateBtnStatue();
}

void LadderUiLayer::onExit() {
    unschedule("dots");
    UiLayer::onExit();
}

void LadderUiLayer::fillExchangeRows() {
    for (const ladderExchangeDate& row : ladder().exchangeList) {
        // An index of -1 ends the list, so entries behind it are not shown.
        if (row.index == -1)
            break;
        // A row that the layout lacks is left out.
        if (auto* item = dynamic_cast<LadderExchangeItem*>(childByTag(row.index + kFirstExchangeRowTag)))
            item->set_date(row);
    }
}

void LadderUiLayer::addRules() {
    Node* area = child(kTagRulesArea);
    if (!area)
        return;
    const Size size = area->contentSize();
    const Ref<engine::RichLabel> rules = engine::RichLabel::create();
    // Anchored at its top left corner and placed at the top of the area, so the text grows
    // downwards however long it is.
    rules->setAnchor({0, 1});
    rules->setPosition({0, size.height});
    rules->setPreferredSize({size.width * kRulesWidthShare, 0});
    rules->setScale(kRulesScale);
    rules->setMarkup(uiText(kTextRules));
    area->addChild(rules, 0, kTagRules);
}

void LadderUiLayer::updeteDuiZhanNum() {
    int used = 0;
    int limit = 0;
    ladder().get_pipeSaiNum(used, limit);
    setLabelString(child(kTagMatches), fmt::format("{}/{}", used, limit));
}

void LadderUiLayer::updateFraction() {
    setLabelString(child(kTagScore), ladder().ownScore);
}

// A running fight wins over the argument and shows its own text. Otherwise dots_ tells whether the
// waiting text is already running, so repeated calls with the same value neither restart the timer
// nor reset the dots. Each path ends by refreshing the buttons.
void LadderUiLayer::showPiPeTexTime(bool show) {
    Node* label = child(kTagWaiting);
    if (ladder().isVsBattle()) {
        unschedule("dots");
        setNodeVisible(label, true);
        setLabelString(label, kFighting);
    } else if (show && dots_ == -1) {
        dots_ = 1;
        setNodeVisible(label, true);
        setLabelString(label, kMatching);
        schedule("dots", kDotSeconds, [this](float) { nextDots(); });
    } else if (!show && dots_ != -1) {
        dots_ = -1;
        setNodeVisible(label, false);
        unschedule("dots");
    }
    updateBtnStatue();
}

void LadderUiLayer::nextDots() {
    // Runs from 1 to 6 and round again: 5 gives 6, and 6 gives 6 % 6 + 1 = 1. The count never
    // becomes 0 here, and it must not become -1, which means stopped.
    dots_ = dots_ % kMostDots + 1;
    setLabelString(child(kTagWaiting), uiText(kTextQueuedAlready) + std::string(static_cast<size_t>(dots_), '.'));
}

void LadderUiLayer::updateBtnStatue() {
    Button* party = buttonOf(this, kTagPartyButton);
    Button* solo = buttonOf(this, kTagSoloButton);
    Button* challenge = buttonOf(this, kTagChallengeButton);
    // Everything is first put back to enabled with its plain title, then restricted step by step.
    // Without this reset, a cancel title or a disabled button from an earlier state would stay.
    for (Button* button : {solo, party, challenge})
        setBtnEnabled(button, true);
    setBtnTitle(solo, kSoloMatch, kFontSmall);
    setBtnTitle(party, kPartyMatch, kFontSmall);
    // Only the leader may use the party button while there is a party. Nothing further down
    // enables it again, so this also holds while the party is queued.
    if (team().isInTeam() && !team().isLocalLeader())
        setBtnEnabled(party, false);
    if (ladder().isVsBattle()) {
        for (Button* button : {solo, party, challenge})
            setBtnEnabled(button, false);
    } else if (ladder().queued) {
        // The button of the queue the player is in becomes its cancel button, matching what the
        // two press handlers do. The other keeps its title, and pressing it only shows a tip.
        if (ladder().vsType == LadderMgr::kOneOnOne)
            setBtnTitle(solo, kCancelMatch, kFontSmall);
        else if (ladder().vsType == LadderMgr::kThreeOnThree)
            setBtnTitle(party, kCancelMatch, kFontSmall);
    } else {
        // A challenge can be shouted only while queued, so outside a queue its button is off.
        setBtnEnabled(challenge, false);
    }
}

// Applies or cancels depending on the state at the moment of the press, not on the title shown. A
// player queued for three on three is told to cancel that first, so one press never swaps one
// queue for the other.
void LadderUiLayer::onDanRenPiPeBtn() {
    if (ladder().queued && ladder().vsType == LadderMgr::kOneOnOne)
        ladder().onLeave_Queue();
    else if (ladder().queued && ladder().vsType == LadderMgr::kThreeOnThree)
        showTip(kCancelFirst);
    else
        ladder().on1v1Apply();
    NewPlayerGuider::getInstance()->stopGuide();
}

void LadderUiLayer::onZuDuiPiPeBtn() {
    if (ladder().queued && ladder().vsType == LadderMgr::kThreeOnThree)
        ladder().on3v3_leave_queue();
    else if (ladder().queued && ladder().vsType == LadderMgr::kOneOnOne)
        showTip(kCancelFirst);
    else
        ladder().on3v3_apply();
    NewPlayerGuider::getInstance()->stopGuide();
}

// Shouts a challenge for the current kind of match. For three on three that is all; for any other
// kind the player is also put into the one on one queue if not queued yet.
void LadderUiLayer::onQuXiaoPiPeBtn() {
    if (ladder().vsType == LadderMgr::kThreeOnThree) {
        ladder().onFight_whtih_me(LadderMgr::kTrioChallenge);
        return;
    }
    ladder().onFight_whtih_me(LadderMgr::kSoloChallenge);
    if (!ladder().queued)
        ladder().on1v1Apply();
}

Rect LadderUiLayer::danRenPiPeBtnRect() const {
    return getNodeRect(findChild(this, {kTagSoloButton}));
}

// The party.

void LadderUiLayer::addLadderTeamMemder(RoleId roleId) {
    if (roleId == kNoId || !party_)
        return;
    bool known = false;
    for (size_t place = 0; place < party_->size(); ++place) {
        LadderTeamNode* node = party_->_at(place);
        // All nodes are refreshed, even after the role has been found, because a newcomer or a new
        // leader changes which buttons the other portraits show.
        node->set_date(node->roleId());
        known = known || node->roleId() == roleId;
    }
    if (known)
        return;
    const Ref<LadderTeamNode> node = loadLayout<LadderTeamNode>("ladderteamui");
    // A role that set_date refuses, such as one missing from the member list, never enters the
    // row. Placing the new node is left to updateTeamMemderList.
    if (node && node->set_date(roleId))
        party_->addItme(node);
}

void LadderUiLayer::dleLadderTeamMemder(RoleId roleId) {
    if (roleId == kNoId || !party_)
        return;
    for (size_t place = 0; place < party_->size(); ++place) {
        if (party_->_at(place)->roleId() == roleId) {
            party_->my_erase(static_cast<int>(place), true);
            // Stops at once, since erasing has changed the size and the places that the loop
            // counts on.
            break;
        }
    }
    updateTeamMemderList();
}

void LadderUiLayer::removeAllTeamMender() {
    if (!party_)
        return;
    party_->clear();
    // The player's own portrait comes back at once, because the row is meant to hold at least that
    // one; updateTeamMemderList logs an error for an empty row.
    if (const LocalPlayer* player = localPlayer())
        addLadderTeamMemder(player->getId());
    updateTeamMemderList();
    updateBtnStatue();
}

void LadderUiLayer::updateTeamMemderList() {
    const Node* area = childByTag(kTagParty);
    if (!party_ || !area)
        return;
    if (party_->size() == 0) {
        logError("the ladder window has nobody in its party");
    } else if (party_->size() >= kPartyScrolls) {
        // From three members on, the nodes stand side by side and the box grows with them, which
        // gives the scroll view something to scroll. Three nodes 100 wide stand at 0, 100 and 200
        // in a box 300 wide.
        float x = 0;
        for (size_t place = 0; place < party_->size(); ++place) {
            LadderTeamNode* node = party_->_at(place);
            node->setPosition({x, node->position().y});
            x += node->contentSize().width;
        }
        party_->setContentSize({x, area->contentSize().height});
    } else {
        party_->setContentSize(area->contentSize());
        // One or two members are centred in the span that three would take. With nodes 100 wide, a
        // single one stands at 100 and a pair at 50 and 150.
        const float width = party_->_at(0)->contentSize().width;
        if (party_->size() == 1) {
            party_->_at(0)->setPosition({width, party_->_at(0)->position().y});
        } else {
            party_->_at(0)->setPosition({width / 2, party_->_at(0)->position().y});
            party_->_at(1)->setPosition({width * 3 / 2, party_->_at(1)->position().y});
        }
    }
    updateBtnStatue();
}

void LadderUiLayer::onFriendName(RoleId roleId, const std::string& name) {
    // The role may be in the party, in the friend list or in both, so both are told. The test of
    // party_ covers a layout without a party area.
    for (size_t place = 0; party_ && place < party_->size(); ++place) {
        if (party_->_at(place)->roleId() == roleId)
            party_->_at(place)->setName(name);
    }
    if (auto* friends = dynamic_cast<LadderFriendUiNode*>(childByTag(kTagFriends)))
        friends->onFriendName(roleId, name);
}

void LadderUiLayer::updateFriendList() {
    if (auto* friends = dynamic_cast<LadderFriendUiNode*>(childByTag(kTagFriends)))
        friends->updataFrindInfo();
}
