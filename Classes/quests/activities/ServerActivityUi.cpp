/*
 * Shows one of seven contest tabs at a time, with its text, reward cells and rank line, and a
 * second panel that buttons bring in and send away. Loading adds the highlight, the finished marks
 * and the reward cells to the layout's panel under fixed tags, and updateData later finds them by
 * those tags. A tap on a tab changes tab_ and runs updateData, which reads the server's day,
 * redraws the tabs and ends in showTab. News from the reward manager takes the same path, so both
 * causes of a change redraw the whole window.
 */
#include "quests/activities/ServerActivityUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/model/ItemRecords.h"
#include "items/tips/TipOpening.h"
#include "quests/activities/ActivityTexts.h"
#include "quests/rewards/RewardMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/World.h"
#include "world/animation/EffectSprite.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/printf.h>

using namespace activity_texts;

namespace {

enum Tag : int { kTagPanel = 0, kTagRebatePanel = 21 };
// Tags of the panel's children. The tab sprites use 1 to 7, equal to the tab numbers, so no other
// child may take those. Tags up to 20 are looked up in the layout; those from 110 on are given to
// nodes made in onNodeLoaded, with the cells at 110 to 112 and the marks at 130 to 136.
enum PanelTag : int {
    kTagDescription = 8,
    kTagRank = 9,
    kTagFirstRewardPlace = 10,
    kTagRebateButton = 20,
    kTagFirstReward = 110,
    kTagHighlight = 120,
    kTagFirstMark = 130,
    kTagRebateAnimation = 140,
};

constexpr int kFirstTab = 1;
constexpr int kTabCount = 7;
constexpr int kRewardCells = 3;
constexpr int kRoleTypes = 6;
/// The city craft contest has no ranks.
constexpr int kTabWithoutRanks = 4;
/// The first tab's contest is over from this day on, each other one on the day after its successor opens.
constexpr int kFirstTabOverOnDay = 6;
/// From this day on the mini map no longer offers the window.
constexpr int kLastDayOfTheButton = 9;

constexpr float kMarkShiftX = 18;
// A factor, while the shift in x is added: a tab at (50, 200) gets its mark at (68, 264).
constexpr float kMarkShiftY = 1.32F;
constexpr float kDescriptionWidth = 300;
constexpr Size kRewardTouchSize{60, 60};
constexpr float kRebateDrop = 15;
// Both places are shares of the layer's size. On a layer 800 wide the shown panel stands at x 400
// and the hidden one at x 1200, past the right edge.
constexpr Vec2 kRebateShown{0.5F, 0.5F};
constexpr Vec2 kRebateHidden{1.5F, 0.5F};

constexpr auto kFrameHighlight = "serveractivityui_selectside";
constexpr auto kFrameFinished = "serveractivityui_finish";
constexpr auto kRewardEffect = "qianghua15";
constexpr auto kRebateEffect = "chongzhifanli";

struct TabFrames {
    const char* bright;
    const char* dark;
};

constexpr std::array<TabFrames, kTabCount> kTabFrames{{
    {"serveractivityui_levelsprintbright", "serveractivityui_levelsprintdark"},
    {"serveractivityui_professpowerbright", "serveractivityui_professpowerdark"},
    {"serveractivityui_coolmountbright", "serveractivityui_coolmountdark"},
    {"serveractivityui_shachengcraftbright", "serveractivityui_shachengcraftdark"},
    {"serveractivityui_honourgiftbright", "serveractivityui_honourgiftdark"},
    {"serveractivityui_charmlauchbright", "serveractivityui_charmlauchdark"},
    {"serveractivityui_godstopbright", "serveractivityui_godstopdark"},
}};

/// The three rewards of each tab; only the first depends on the role type.
struct TabRewards {
    std::array<ItemTypeId, kRoleTypes> first;
    ItemTypeId second;
    ItemTypeId third;
};

// Tab 4 is the one whose first reward differs for all six role types; in the other tabs the
// neighbours 0 and 1, 2 and 3, 4 and 5 share theirs.
constexpr std::array<TabRewards, kTabCount> kTabRewards{{
    {{9179066, 9179066, 9279066, 9279066, 9379066, 9379066}, 1400074, 1300017},
    {{9119050, 9119050, 9219050, 9219050, 9319050, 9319050}, 1400073, 1400050},
    {{1400118, 1400118, 1400118, 1400118, 1400118, 1400118}, 1400117, 1400116},
    {{9131065, 9130065, 9231065, 9230065, 9331065, 9330065}, 1400073, 1400036},
    {{9079063, 9079063, 9079063, 9079063, 9079063, 9079063}, 1400085, 1400072},
    {{9179065, 9179065, 9279065, 9279065, 9379065, 9379065}, 1400073, 1400027},
    {{9119070, 9119070, 9219070, 9219070, 9319070, 9319070}, 1400051, 1400057},
}};

/// A role type outside the six shows the id 0 in every cell.
std::array<ItemTypeId, kRewardCells> rewardsOf(int tab, int roleType) {
    if (roleType < 0 || roleType >= kRoleTypes)
        return {0, 0, 0};
    // The tab must be 1 to 7, as it is not checked here. Tab 4 with role type 2 reads row 3 and
    // gives 9231065, 1400073 and 1400036.
    const TabRewards& rewards = kTabRewards[static_cast<size_t>(tab - kFirstTab)];
    return {rewards.first[static_cast<size_t>(roleType)], rewards.second, rewards.third};
}

bool isTab(int tab) {
    return tab >= kFirstTab && tab < kFirstTab + kTabCount;
}

// Apart from the first tab, a contest is over on the day after its own number: tab 3 from day 4,
// which is the day tab 4 turns bright. On day 4 tabs 2 and 3 therefore count as finished while tab
// 1 does not, since it runs until day 6.
bool isFinished(int tab, int day) {
    return tab == kFirstTab ? day >= kFirstTabOverOnDay : day >= tab + 1;
}

} // namespace

class ServerActivityUiLayer : public UiLayer {
public:
    using eServerActivityUiTag = int;

    Selectors selectors() override {
        return {{"onCloseBtnPressed", &ServerActivityUiLayer::onCloseBtnPressed},
                {"onAwardBtnPressed", [this] { RewardMgr::getInstance()->getServerActivityReward(tab_); }},
                {"onShouChongBtnPressed", [this] { slideRebate(kRebateShown); }},
                {"onFanliCloseBtnPressed", [this] { slideRebate(kRebateHidden); }},
                {"onChongZhiBtnPressed", [] { UiMgr::getInstance()->openUi(kUiStoreRecharge); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        panel_ = child(kTagPanel);
        rebate_ = child(kTagRebatePanel);
        if (!panel_ || !rebate_ || !child(kTagPanel, kTagDescription) || !child(kTagPanel, kTagRank))
            logError("ServerActivityUi misses a part of its layout");
        // The rest of the method hangs its nodes on the panel, so it stops here without one. The
        // other missing parts are logged and then done without.
        if (!panel_)
            return;

        // Stays hidden until selectTab places it, so the window opens on tab 1 with no highlight.
        if (const Ref<Sprite> highlight = Sprite::createWithFrameName(kFrameHighlight)) {
            highlight->setVisible(false);
            panel_->addChild(highlight, 1, kTagHighlight);
        }

        // Handler 0 serves tab 1 and so on, so the order here has to follow the tab numbers.
        const std::array<void (ServerActivityUiLayer::*)(), kTabCount> handlers{
            &ServerActivityUiLayer::onLevelSprintTouched, &ServerActivityUiLayer::onProfessPowerTouched,
            &ServerActivityUiLayer::onCoolMountTouched,   &ServerActivityUiLayer::onShangChengCraftTouched,
            &ServerActivityUiLayer::onHonourGiftTouched,  &ServerActivityUiLayer::onCharmLauchTouched,
            &ServerActivityUiLayer::onGodsTopTouched};
        for (int tab = kFirstTab; tab < kFirstTab + kTabCount; ++tab) {
            auto* sprite = childOf<TouchSprite>(panel_, tab);
            if (!sprite)
                continue;
            // The closure copies its handler, because the array ends with this method while the
            // signal lives on.
            sprite->touchSignal.connect(
                this, [this, handler = handlers[static_cast<size_t>(tab - kFirstTab)]](TouchSprite*, bool tapped) {
                    if (tapped)
                        (this->*handler)();
                });
            if (const Ref<Sprite> mark = Sprite::createWithFrameName(kFrameFinished)) {
                mark->setPosition({sprite->position().x + kMarkShiftX, sprite->position().y * kMarkShiftY});
                mark->setVisible(false);
                // Tab 3, for example, has its mark under tag 132; updateData works out the same
                // tag to show or hide it.
                panel_->addChild(mark, 1, kTagFirstMark + tab - kFirstTab);
            }
        }
        tab_ = kFirstTab;
        // The layout's places supply positions, and the cells are new nodes set there. The
        // positions are also kept in points_, in panel coordinates, for the hit test in onTap.
        for (int cell = 0; cell < kRewardCells; ++cell) {
            const Node* place = childOf(panel_, kTagFirstRewardPlace + cell);
            const Ref<ItemNode> reward = ItemNode::create();
            reward->setBlank();
            if (place)
                reward->setPosition(place->position());
            panel_->addChild(reward, 1, kTagFirstReward + cell);
            points_[static_cast<size_t>(cell)] = place ? place->position() : Vec2();
        }
        startRebateAnimation();
        if (rebate_)
            rebate_->setPosition(placeOf(kRebateHidden));
        swallowTouches(kTouchWindow, panel_);
        // Comes after the marks and cells are added, because updateData finds them by tag and
        // passes over a cell that is not there.
        updateData();
    }

    // Without a local player the window stays as it was. Otherwise the day is read afresh, so
    // tabs, marks and rank line agree on the same day.
    void updateData() {
        if (!localPlayer() || !panel_)
            return;
        day_ = World::getInstance()->serverActivityDay;
        for (int tab = kFirstTab; tab < kFirstTab + kTabCount; ++tab) {
            const TabFrames& frames = kTabFrames[static_cast<size_t>(tab - kFirstTab)];
            // A tab is bright from the day that has its own number: on day 3 tabs 1 to 3 are
            // bright and 4 to 7 dark.
            if (auto* sprite = childOf<Sprite>(panel_, tab))
                sprite->setFrameName(day_ >= tab ? frames.bright : frames.dark);
            setNodeVisible(childOf(panel_, kTagFirstMark + tab - kFirstTab), isFinished(tab, day_));
        }
        showTab();
        if (day_ >= kLastDayOfTheButton)
            hudHooks().miniMap.showServerActivityBtn(false);
    }

    int day() const { return day_; }
    int currentTab() const { return tab_; }

    // Choosing the tab that is already on show ends before the refill, so the reward effects do
    // not start again.
    void onTabSelectChanged(eServerActivityUiTag old, eServerActivityUiTag chosen) {
        if (!isTab(chosen) || !isTab(old))
            logError("the contests have no tab {} or {}", old, chosen);
        if (chosen == old)
            return;
        tab_ = chosen;
        updateData();
    }

private:
    // Has to run after day_ is set, because the rank line compares the tab with it.
    void showTab() {
        const LocalPlayer* player = localPlayer();
        auto* description = childOf<MarkupLabel>(panel_, kTagDescription);
        if (description) {
            description->setDimensions({kDescriptionWidth, 0});
            // The seven descriptions have consecutive text ids, so tab 3 reads kTextFirstContest +
            // 2. A backslash in the text marks a line break.
            description->setString(replaceAll(uiText(kTextFirstContest - kFirstTab + tab_), "\\", "\n"));
        }
        // Kept in the layer as well as in the cells, so that onTap can tell which item was
        // touched. The ids start as 0, which onTap takes as nothing to show.
        rewards_ = rewardsOf(tab_, player ? player->getRoleType() : -1);
        for (int cell = 0; cell < kRewardCells; ++cell) {
            auto* reward = childOf<ItemNode>(panel_, kTagFirstReward + cell);
            if (!reward)
                continue;
            reward->setDataId(rewards_[static_cast<size_t>(cell)]);
            reward->runAnimation(kRewardEffect, 1, 0, false);
            reward->setVisible(true);
        }
        Node* rank = childOf(panel_, kTagRank);
        // The line needs a contest that has ranks and has opened. On day 5 it shows for tabs 1, 2,
        // 3 and 5, but not for 4, which has no ranks, nor for 6 and 7.
        const bool ranked = tab_ != kTabWithoutRanks && tab_ <= day_;
        setNodeVisible(rank, ranked);
        // The ranks are stored from tab 1 at index 0. A rank of 0 means unranked and picks the
        // other text.
        const int yesterday = player ? player->serverActivityRanks[static_cast<size_t>(tab_ - kFirstTab)] : 0;
        setLabelString(rank, yesterday != 0 ? fmt::sprintf(kYesterdaysRank, yesterday) : std::string(kNotRanked));
    }

    // The highlight is placed even if the tab did not change. That way the first tap on tab 1
    // shows it, although onTabSelectChanged returns early.
    void selectTab(eServerActivityUiTag tab) {
        onTabSelectChanged(tab_, tab);
        if (Node* highlight = childOf(panel_, kTagHighlight); highlight && childOf(panel_, tab_)) {
            highlight->setPosition(childOf(panel_, tab_)->position());
            highlight->setVisible(true);
        }
    }

    void onLevelSprintTouched() { selectTab(1); }
    void onProfessPowerTouched() { selectTab(2); }
    void onCoolMountTouched() { selectTab(3); }
    void onShangChengCraftTouched() { selectTab(4); }
    void onHonourGiftTouched() { selectTab(5); }
    void onCharmLauchTouched() { selectTab(6); }
    void onGodsTopTouched() { selectTab(7); }

    void onCloseBtnPressed() {
        stopRebateAnimation();
        ServerActivityUi::close();
    }

    // The glow is a child of the panel and not of the button, so it takes the button's position,
    // 15 lower. Its tag is how stopRebateAnimation finds it when the window closes.
    void startRebateAnimation() {
        const Node* button = childOf(panel_, kTagRebateButton);
        if (!button)
            return;
        const Ref<EffectSprite> glow = EffectSprite::create(kRebateEffect, kAnimsSpecialEffect);
        glow->setPosition(button->position() - Vec2(0, kRebateDrop));
        glow->setAnchor({0, 1});
        panel_->addChild(glow, 1, kTagRebateAnimation);
    }

    void stopRebateAnimation() {
        if (panel_)
            panel_->removeChildByTag(kTagRebateAnimation);
    }

    Vec2 placeOf(Vec2 share) const {
        const Size size = contentSize();
        return {size.width * share.x, size.height * share.y};
    }

    // Puts the panel in its new place in one step, with no movement in between.
    void slideRebate(Vec2 share) {
        if (rebate_)
            rebate_->setPosition(placeOf(share));
    }

    void onTap(const Touch& touch) override {
        for (int cell = 0; cell < kRewardCells; ++cell) {
            const Vec2 point = points_[static_cast<size_t>(cell)];
            // The square is centred on the cell's point: a cell at (100, 200) takes taps from (70,
            // 170) to (130, 230). The touch is turned into panel coordinates first, since the
            // points are kept in those.
            const Rect square =
                Rect::at(point - Vec2(kRewardTouchSize.width / 2, kRewardTouchSize.height / 2), kRewardTouchSize);
            if (!square.contains(panel_->toNodeSpace(touch.location)))
                continue;
            const ItemTypeId id = rewards_[static_cast<size_t>(cell)];
            // A role of no known class has nothing in its cells.
            if (id == 0)
                return;
            // The tip of a piece of equipment opens at the finger, that of another item at the
            // middle of its cell. Returning here limits a tap to one tip.
            return openItemTip_32(isEquipType(id) ? touch.location : panel_->nodeToWorld().apply(point), id);
        }
    }

    Node* panel_ = nullptr;
    Node* rebate_ = nullptr;
    int day_ = 0;
    eServerActivityUiTag tab_ = kFirstTab;
    std::array<Vec2, kRewardCells> points_{};
    std::array<ItemTypeId, kRewardCells> rewards_{};
};

ServerActivityUi::ServerActivityUi() {
    // The controller lives as long as the process, and so does the manager.
    RewardMgr::getInstance()->serverActivityChanged.connect([this] { updateData(); });
}

Ref<Node> ServerActivityUi::openUi() {
    return loadLayout<ServerActivityUiLayer, TouchSprite>("serveractivityui");
}

void ServerActivityUi::updateData() {
    tellLayer(&ServerActivityUiLayer::updateData);
}

int ServerActivityUi::getServerActivityDay() const {
    const ServerActivityUiLayer* shown = layer();
    return shown ? shown->day() : -1;
}
