/*
 * Shows the ranking window: four tabs, a scrolling list, the local player's place and a panel for
 * the first place. Choosing a tab asks RankMgr for its list and starts the list frame, which
 * copies one entry a frame into a new row until none is left. If the list has yet to arrive, the
 * first step finds nothing and stops, and updateData starts it again once the reply is stored.
 * Late names go straight into rows already built, while rows built afterwards read them from
 * RankMgr. The RankUi functions at the end pass RankMgr's news on to the layer.
 */
#include "social/ranking/RankUi.h"

#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "social/ranking/RankMgr.h"
#include "social/ranking/RankTexts.h"
#include "ui/UiHost.h"
#include "ui/UiSounds.h"
#include "ui/WindowKit.h"
#include "ui/lists/ListItemBok.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/ClassNames.h"
#include "world/roles/RoleTypes.h"

#include <array>

using namespace rank_texts;

namespace {

// These values are used to look up child nodes by tag, so they must agree with the tags in the
// layout; reordering the names changes what is found.
enum LayerTag : int { kTagFrame, kTagListFrame, kTagHeaders, kTagFirstPlace, kTagOwnPlace, kTagTabs };
enum FirstPlaceTag : int { kTagPortrait, kTagTitle, kTagFirstName };
// The row's children: the place, then four columns whose meaning depends on the tab. In the guild
// tab, for example, the first is the guild and the fourth its leader.
enum RowTag : int { kTagPlace, kTagFirstColumn, kTagSecondColumn, kTagThirdColumn, kTagFourthColumn };
/// The panel of the shared frame, on which the window takes touches.
constexpr int kTagFramePanel = 2;
// Indexes into headerLabels, so each must stay below kHeaderCount. The gaps are the two labels
// whose text does not change with the tab.
enum HeaderTag : int { kHeaderName = 1, kHeaderThird = 3, kHeaderFourth = 4 };

constexpr int kNoTab = -1;
constexpr int kHeaderCount = 5;
// The list stops growing here even if the server sent more entries.
constexpr size_t kMostRows = 100;
/// Half a star for each so many points of equipment score.
constexpr uint32_t kScorePerHalfStar = 10328;
// A low score still shows half a star, so the column is not left blank.
constexpr int kLeastHalfStars = 1;
constexpr int kMostHalfStars = 10;
// The distance between whole stars, twice kHalfStarWidth, so the stars stand side by side.
constexpr float kStarStep = 16;
constexpr float kFirstStarX = 8;
constexpr float kStarsHeight = 30;
constexpr float kHalfStarWidth = 8;
/// A page of the buttons is this share of the visible list.
constexpr float kPageShare = 0.8F;

constexpr Color kNotListedColor{255, 0, 0};
constexpr Color kListedColor{0, 255, 0};

// Indexed by RankTab, so the order must follow that enum.
constexpr std::array<const char*, kRankTabCount> kTitleFrames{"rankui_zuiqiang", "rankui_zuidiao", "rankui_zuifu",
                                                              "rankui_zuituanjie"};

RankMgr& ranks() {
    return *RankMgr::getInstance();
}

// An empty name means that it has yet to arrive; set_name or set_guildName replaces the
// placeholder later.
std::string orLoading(const std::string& name) {
    return name.empty() ? kLoading : name;
}

/// The frame of a role's portrait; empty for a class that has none.
std::string getRoleFrame(int classType, int sex) {
    // Any sex other than kSexMale takes the frame ending in _w.
    const bool male = sex == kSexMale;
    switch (classType) {
    case kClassWarrior:
        return male ? "HeroSprite_warriorlogo_m" : "HeroSprite_warriorlogo_w";
    case kClassMage:
        return male ? "HeroSprite_Magelogo_m" : "HeroSprite_Magelogo_w";
    case kClassAssassin:
        return male ? "HeroSprite_Assassin_m" : "HeroSprite_Assassin_w";
    default:
        return {};
    }
}

/// Empty for a tab that is none.
std::string getZuiDiao(int tab) {
    return tab >= 0 && tab < kRankTabCount ? kTitleFrames[tab] : "";
}

} // namespace

/// One row of a list: the place and four columns.
class RankListItemNode : public FromLayout<BoxItmeNode> {
public:
    static Ref<RankListItemNode> openUi() { return loadLayout<RankListItemNode>("ranklistitemui"); }

    void set_label(int tag, const std::string& text) { setLabelString(child(tag), text); }
    // Lets the callers pass plain numbers; an int widens to long long and ends in the text version
    // above.
    void set_label(int tag, long long number) { set_label(tag, std::to_string(number)); }

    // The overloads share one name so that fillNext can call the right one by the entry's type.
    // The place is the one shown, counted from 1.
    void set_date(const LevelTopten& entry, int place) {
        set_label(kTagPlace, place);
        set_label(kTagFirstColumn, orLoading(entry.name));
        set_label(kTagSecondColumn, entry.level);
        set_label(kTagThirdColumn, classText(entry.classType));
        // An empty guild name reads as none rather than as loading; a name that comes later
        // overwrites it through set_guildName.
        set_label(kTagFourthColumn, entry.guildName.empty() ? kNone : entry.guildName);
    }

    void set_date(const sBattleTopten& entry, int place) {
        set_label(kTagPlace, place);
        set_label(kTagFirstColumn, orLoading(entry.name));
        set_label(kTagSecondColumn, entry.level);
        set_label(kTagThirdColumn, classText(entry.classType));
        // Whole division: a score of 51640 gives 5 half stars and 10327 gives 0, which
        // set_EquiXing raises to 1. Even the largest 32-bit score gives 415856, which fits an int.
        set_EquiXing(static_cast<int>(entry.equipScore / kScorePerHalfStar));
    }

    void set_date(const sTianTiTopten& entry, int place) {
        set_label(kTagPlace, place);
        set_label(kTagFirstColumn, orLoading(entry.name));
        set_label(kTagSecondColumn, entry.level);
        set_label(kTagThirdColumn, classText(entry.classType));
        set_label(kTagFourthColumn, static_cast<long long>(entry.ladderScore));
    }

    // Here the name column is the guild's, and the leader takes the fourth, which is why set_name
    // and set_guildName swap columns for this tab.
    void set_date(const GuildTopten& entry, int place) {
        set_label(kTagPlace, place);
        set_label(kTagFirstColumn, orLoading(entry.guildName));
        set_label(kTagSecondColumn, entry.guildLevel);
        set_label(kTagThirdColumn, entry.memberCount);
        set_label(kTagFourthColumn, orLoading(entry.leaderName));
    }

    /// Replaces the fourth column by so many half stars, from one to ten.
    void set_EquiXing(int halfStars) {
        const int count = std::clamp(halfStars, kLeastHalfStars, kMostHalfStars);
        Node* old = child(kTagFourthColumn);
        if (!old)
            return;
        // The container takes the old node's position and is as wide as its stars: 5 half stars
        // make it 40 wide.
        Ref<Node> stars = Node::create();
        stars->setAnchor({0.5F, 0.5F});
        stars->setContentSize({kHalfStarWidth * count, kStarsHeight});
        stars->setPosition(old->position());
        // With 5 half stars this adds whole stars at x 8 and 24; the odd one left over becomes a
        // half star at 40.
        for (int star = 0; star < count / 2; ++star) {
            Ref<Sprite> full = Sprite::createWithFrameName("mainui_xinxin");
            full->setPosition({kFirstStarX + kStarStep * star, kStarsHeight / 2});
            stars->addChild(full);
        }
        if (count % 2 == 1) {
            Ref<Sprite> half = Sprite::createWithFrameName("mainui_xingxing_b");
            half->setPosition({kFirstStarX + kStarStep * (count / 2), kStarsHeight / 2});
            stars->addChild(half);
        }
        // Read before the removal, since the parent may hold the last reference to the old node.
        const int z = old->zOrder();
        old->removeFromParent();
        // Keeps the tag of the node it replaces, so another call finds the stars and replaces them
        // in turn.
        addChild(stars, z, kTagFourthColumn);
    }
};

/// The visible list: a scroll view of the rows, which it builds one a frame.
class RankListFrameNode : public UiNode {
public:
    void onNodeLoaded() override {
        shownTab = kNoTab;
        rowList = ListItemBok<RankListItemNode>::create();
        rowList->initWith(this);
        scrollView = createScrollViewWithContent(this, kScrollVertical);
        if (!scrollView)
            return;
        // The rows live in the scroll view's container, so moving rowList is what scrolls the
        // list.
        scrollView->setContainer(rowList);
        addChild(scrollView);
    }

    void onExit() override {
        unscheduleUpdate();
        UiNode::onExit();
    }

    int tabShown() const { return shownTab; }
    // Zero until the row list exists, which lets callers ask before the node is loaded.
    size_t rowCount() const { return rowList ? rowList->size() : 0; }
    RankListItemNode* row(size_t place) const { return rowList ? rowList->_at(place) : nullptr; }

    // Also restarts the tab already shown, which is how a fresh reply replaces the old rows.
    void setSelectIndex(int tab) {
        if (tab < 0 || tab >= kRankTabCount)
            return;
        shownTab = tab;
        unscheduleUpdate();
        // The number of rows is also the index of the next entry, so the rows must be gone before
        // filling starts, or it would begin in the middle of the new list.
        if (rowList)
            rowList->clear();
        scheduleUpdate();
    }

    // Adds at most one row a frame, which spreads the cost of loading up to 100 row layouts. The
    // fill step itself stops the updates.
    void update(float) override {
        switch (shownTab) {
        case kRankLevel:
            return updateLevelsRank();
        case kRankJustice:
            return updateMagicRank();
        case kRankLadder:
            return updateTianTiRank();
        case kRankGuild:
            return updateGuildRank();
        default:
            return unscheduleUpdate();
        }
    }

    void updateLevelsRank() { fillNext(&RankMgr::get_levelsRankDate); }
    void updateMagicRank() { fillNext(&RankMgr::get_battleRankDate); }
    void updateTianTiRank() { fillNext(&RankMgr::get_tiantiRankDate); }
    void updateGuildRank() { fillNext(&RankMgr::get_guildRankDate); }

    void set_name(int tab, int position, const std::string& name) {
        // The news may concern a tab that is not on show; its rows will read the stored name when
        // they are built.
        if (tab != shownTab || position < 0)
            return;
        if (RankListItemNode* shown = row(static_cast<size_t>(position)))
            shown->set_label(tab == kRankGuild ? kTagFourthColumn : kTagFirstColumn, name);
    }

    void set_guildName(int tab, int position, const std::string& name) {
        // Only the guild and level tabs have a guild column. In the justice tab the fourth column
        // holds stars and in the ladder tab the score, which must not be overwritten.
        if (tab != shownTab || position < 0 || (tab != kRankGuild && tab != kRankLevel))
            return;
        if (RankListItemNode* shown = row(static_cast<size_t>(position)))
            shown->set_label(tab == kRankGuild ? kTagFirstColumn : kTagFourthColumn, name);
    }

    void onTopBtn() { page(-1); }
    void onDowBtn() { page(1); }

private:
    // The getter passed in fixes the entry type, and that in turn picks the set_date overload.
    template <class Entry>
    void fillNext(bool (RankMgr::*entryAt)(int, Entry&) const) {
        Entry entry;
        // Stops at the row limit or at the first index without an entry. For a list that has not
        // arrived this happens at index 0, and updateData schedules the filling again.
        if (!rowList || rowList->size() >= kMostRows || !(ranks().*entryAt)(static_cast<int>(rowList->size()), entry))
            return unscheduleUpdate();
        Ref<RankListItemNode> row = RankListItemNode::openUi();
        if (!row)
            return unscheduleUpdate();
        // The row is not yet in the list, so size() is its index and one more is the place to
        // show: the first row gets 1.
        row->set_date(entry, static_cast<int>(rowList->size()) + 1);
        rowList->addItme(row);
        rowList->updateDisplayWN(1, 0, 0);
        // Keeps the first row at the top edge while the list grows downwards. In a frame 400 high,
        // rows of 1000 in all put the container at -600.
        rowList->setPosition({0, contentSize().height - rowList->contentSize().height});
    }

    void page(int direction) {
        playSound(kSoundSelect);
        if (!scrollView || !rowList)
            return;
        Vec2 offset = rowList->position();
        // Moving up the list lowers the container and moving down raises it, so the top button
        // passes -1. In a frame 400 high a page is 320.
        offset.y += direction * kPageShare * contentSize().height;
        // Stops at the ends, so a last short page lands exactly on the first or last row.
        if (direction < 0 && offset.y <= scrollView->minContainerOffset().y)
            offset = {0, scrollView->minContainerOffset().y};
        if (direction > 0 && offset.y >= scrollView->maxContainerOffset().y)
            offset = {0, scrollView->maxContainerOffset().y};
        scrollView->setContentOffset(offset);
    }

    Ref<ListItemBok<RankListItemNode>> rowList;
    Ref<engine::ScrollView> scrollView;
    int shownTab = kNoTab;
};

class RankUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { RankUi::close(); }},
                {"onControlBtn", &RankUiLayer::onControlBtn},
                {"onTopBtn", [this] { callFrame(&RankListFrameNode::onTopBtn); }},
                {"onDowBtn", [this] { callFrame(&RankListFrameNode::onDowBtn); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        // The buttons carry their RankTab value as tag, which onControlBtn relies on to turn a
        // pressed button back into a tab.
        for (int tab = 0; tab < kRankTabCount; ++tab)
            tabButtons[tab] = childOf<engine::Button>(child(kTagTabs), tab);
        for (int header = 0; header < kHeaderCount; ++header)
            headerLabels[header] = childOf(child(kTagHeaders), header);
        firstPlacePortrait = childOf<Sprite>(child(kTagFirstPlace), kTagPortrait);
        firstPlaceTitle = childOf<Sprite>(child(kTagFirstPlace), kTagTitle);
        firstPlaceName = childOf(child(kTagFirstPlace), kTagFirstName);
        list_ = child<RankListFrameNode>(kTagListFrame);
        if (auto* frame = child<util2ui>(kTagFrame))
            frame->set_uiTage(kUiRank);
        // Must follow the lookups above, as it uses the buttons, labels and list found there.
        setSelectTab(kRankLevel);
        swallowTouches(kTouchWindow, childOf(child(kTagFrame), kTagFramePanel));
        coverResidentUi();
    }

    void onExit() override {
        UiLayer::onExit();
        // The busy spinner, which the lists may have left.
        if (Node* scene = uiHost().currentScene())
            scene->removeChildByTag(kUiLoadingSpinner);
        playSound(kSoundClose);
    }

    int selectedTabShown() const { return selectedTab; }
    RankListFrameNode* list() const { return list_; }

    void setSelectTab(int tab) {
        // Choosing the tab already shown does nothing, so its rows are not built again.
        if (tab == selectedTab || tab < 0 || tab >= kRankTabCount)
            return;
        // The button of the shown tab is disabled and the former one enabled again. At the first
        // selection there is no former one, and kNoTab would index before the array.
        if (selectedTab != kNoTab)
            setBtnEnabled(tabButtons[selectedTab], true);
        setBtnEnabled(tabButtons[tab], false);
        // Set before the calls below, because set_NoOneSprite reads it to choose the first place.
        selectedTab = tab;
        ranks().sendTopten(static_cast<RankTab>(tab));
        // Starts filling without waiting for the server: a list fetched earlier shows at once.
        if (list_)
            list_->setSelectIndex(tab);
        setMyRank(ranks().get_LocalToRank(tab));
        UpdateRankNnamFrame(tab);
        set_NoOneSprite();
    }

    void updateData(int tab) {
        // News of a hidden tab is dropped, as choosing that tab later reads the stored list
        // anyway.
        if (tab != selectedTab || !list_ || list_->tabShown() != tab)
            return;
        list_->setSelectIndex(tab);
        // The rank could not be known before the reply, so it is worked out again. The first place
        // panel is left to updateNoOneSprite, which follows the answer about the sex.
        setMyRank(ranks().get_LocalToRank(tab));
    }

    void updateRoleName(int tab, int position, RoleId, const std::string& name) {
        // Position 0 is the first place. The panel is redrawn for the selected tab, so a name for
        // another tab merely repeats what is there.
        if (position == 0)
            set_NoOneSprite();
        if (list_)
            list_->set_name(tab, position, name);
    }

    void updateGuildName(int tab, int position, uint32_t, const std::string& name) {
        if (list_)
            list_->set_guildName(tab, position, name);
    }

    void set_NoOneSprite() {
        const RankFirstPlace* first = ranks().firstPlace(selectedTab);
        const bool shown = first && first->roleId != kNoId;
        // Hides all three parts until a first place is known, so the layout's own contents do not
        // show as a result.
        for (Node* node : {static_cast<Node*>(firstPlacePortrait), static_cast<Node*>(firstPlaceTitle), firstPlaceName})
            setNodeVisible(node, shown);
        if (!shown)
            return;
        if (const std::string frame = getZuiDiao(selectedTab); !frame.empty() && firstPlaceTitle)
            firstPlaceTitle->setFrameName(frame);
        setLabelString(firstPlaceName, first->name);
        // A class without a portrait gives an empty frame name, which is not passed to the sprite.
        if (const std::string frame = getRoleFrame(first->classType, first->sex); !frame.empty() && firstPlacePortrait)
            firstPlacePortrait->setFrameName(frame);
    }

private:
    template <class Member>
    void callFrame(Member member) {
        // Guards the page buttons when the layout has no list frame.
        if (list_)
            (list_->*member)();
    }

    void onControlBtn(Node* sender) {
        if (!sender)
            return;
        setSelectTab(sender->tag());
        playSound(kSoundConfirm);
    }

    // Takes get_LocalToRank's values: -1 becomes the red text for not listed, and a number, 0
    // without a player included, is shown in green.
    void setMyRank(int place) {
        auto* label = dynamic_cast<MarkupLabel*>(child(kTagOwnPlace));
        if (!label)
            return;
        label->setString(place == -1 ? std::string(kNotListed) : std::to_string(place));
        label->setColor(place == -1 ? kNotListedColor : kListedColor);
    }

    void UpdateRankNnamFrame(int tab) {
        if (tab < 0 || tab >= kRankTabCount)
            return;
        // Labels 0 and 2 are left alone, as their captions suit all tabs.
        setLabelString(headerLabels[kHeaderName], kHeaders[tab].name);
        setLabelString(headerLabels[kHeaderThird], kHeaders[tab].third);
        setLabelString(headerLabels[kHeaderFourth], kHeaders[tab].fourth);
    }

    int selectedTab = kNoTab;
    // Plain pointers to nodes that belong to the layout, found in onNodeLoaded and null before it;
    // the layer does not keep them alive.
    std::array<engine::Button*, kRankTabCount> tabButtons{};
    std::array<Node*, kHeaderCount> headerLabels{};
    Sprite* firstPlacePortrait = nullptr;
    Sprite* firstPlaceTitle = nullptr;
    Node* firstPlaceName = nullptr;
    RankListFrameNode* list_ = nullptr;
};

Ref<Node> RankUi::openUi() {
    playSound(kSoundWindowOpen);
    return loadLayout<RankUiLayer, RankListFrameNode>("rankui");
}

RankUiLayer* RankUi::getUiLayer() {
    return layer();
}

void RankUi::updateData(int tab) {
    tellLayer(&RankUiLayer::updateData, tab);
}

void RankUi::updateRoleName(int tab, int position, RoleId roleId, const std::string& name) {
    tellLayer(&RankUiLayer::updateRoleName, tab, position, roleId, name);
}

void RankUi::updateGuildName(int tab, int position, uint32_t guildId, const std::string& name) {
    tellLayer(&RankUiLayer::updateGuildName, tab, position, guildId, name);
}

void RankUi::updateNoOneSprite() {
    tellLayer(&RankUiLayer::set_NoOneSprite);
}
