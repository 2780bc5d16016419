/*
 * Builds the schedule window: a list with one row per activity in ActivityMgr, a grid over the
 * rows, and a description and reward cells that follow the selected row. Loading the layout
 * creates the nodes first and then fills the list, which also clears the selection. A row keeps
 * just its index and reads the activity again from ActivityMgr when it is filled or tapped, so
 * that index ties list, description and rewards together. The window class at the end passes
 * updates on to the layer, for one row or for the whole list.
 */
#include "quests/activities/DayActivityUi.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/tips/TipOpening.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/activities/ActivityTexts.h"
#include "quests/dungeons/InstanceMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "ui/WindowKit.h"
#include "ui/lists/VerticalList.h"
#include "ui/widgets/DrawNode.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace activity_texts;

namespace {

// The six reward places take tags 0 to 5 and the cells laid on them take 11 to 16. A seventh place
// would run into kTagList at 6.
enum Tag : int {
    kTagFirstRewardPlace = 0,
    kTagList = 6,
    kTagDescriptionPlace = 7,
    kTagFrame = 8,
    kTagDescription = 9,
    kTagGrid = 10,
    kTagFirstReward = 11,
};
constexpr int kRewardCells = 6;

constexpr Size kRowSize{485, 45};
constexpr float kNameX = 60;
constexpr float kTimeX = 200;
constexpr float kConditionX = 330;
constexpr float kStateX = 430;
/// Taps right of this, in the row, are on its state.
constexpr float kStateColumnX = 380;
constexpr int kRowFontSize = 16;
constexpr Color kSelectedColor{255, 255, 0};
constexpr Color kRunningColor{0, 255, 0};

constexpr uint32_t kGridColor = 0xFFD76A27;
constexpr float kOuterLineWidth = 1.0F;
constexpr float kInnerLineWidth = 0.5F;
constexpr float kSideLineWidth = 2.0F;
constexpr float kOuterLineShift = 2;
constexpr float kSideInset = 2;

constexpr int kDescriptionFontSize = 16;
constexpr float kDescriptionScale = 0.75F;
constexpr float kDescriptionGrowth = 1.2F;
constexpr Color kDescriptionColor{75, 118, 132};

constexpr auto kRewardAnimation = "zidongshifang";

// A single backslash in the data stands for a line break, so "a\b" becomes two lines.
std::string withLineBreaks(const std::string& text) {
    return replaceAll(text, "\\", "\n");
}

} // namespace

/// One row of the schedule: its name, time, condition and today's state.
class DayActivityItem : public ListItem {
public:
    enum eNodeTag : int { kName = 0, kTime = 1, kCondition = 2, kState = 3 };

    DayActivityItem() {
        verticalMargin = horizontalMargin = 0;
        for (const auto& [tag, x] :
             {std::pair(kName, kNameX), {kTime, kTimeX}, {kCondition, kConditionX}, {kState, kStateX}}) {
            const Ref<MarkupLabel> label = MarkupLabel::create("", kRowFontSize);
            // The labels sit at y = -22.5, half a row below the node's origin, so the body of the
            // row lies under that origin.
            label->setPosition({x, -kRowSize.height / 2});
            node()->addChild(label, 0, tag);
        }
    }

    Size getContentSize() const override { return kRowSize; }
    int index() const { return index_; }

    // Works for a new row and for a refresh of an existing one, since it only rewrites the labels.
    // The index is kept because onTouch looks the activity up again.
    void setData(int index) {
        index_ = index;
        const DayActivityData& activity = ActivityMgr::getInstance()->getActivityData(index);
        setLabelString(label(kName), activity.activity_name);
        setLabelString(label(kTime), activity.time_str);
        setLabelString(label(kCondition), activity.condition);

        MarkupLabel* state = label(kState);
        if (!state)
            return;
        // Rows without travel hide their state, and onTouch refuses the same rows, so the hidden
        // label never acts as a button.
        state->setVisible(activity.mapid != kMapWithoutTravel);
        switch (activity.state) {
        case DayActivityData::kRunning:
            state->setString(uiText(kTextRunning));
            state->setColor(kRunningColor);
            break;
        case DayActivityData::kOver:
            state->setString(uiText(kTextOver));
            state->setColor(engine::kWhite);
            break;
        // Any state other than running or over reads as not open.
        default:
            state->setString(uiText(kTextNotOpen));
            state->setColor(engine::kWhite);
            break;
        }
    }

    void onSelectChanged(bool selected) override {
        // The state label is left out because its colour already tells whether the activity runs;
        // setData owns that colour.
        for (const int tag : {kName, kCondition, kTime}) {
            if (MarkupLabel* shown = label(tag))
                shown->setColor(selected ? kSelectedColor : engine::kWhite);
        }
    }

    void onTouch(const engine::Touch& touch) override {
        const DayActivityData& activity = ActivityMgr::getInstance()->getActivityData(index_);
        // Travel needs a map to go to, a running activity and a tap right of x = 380 in the row's
        // own space. A tap at 430 counts, one at exactly 380 does not.
        if (activity.mapid == kMapWithoutTravel || !activity.isRunning() ||
            node()->toNodeSpace(touch.location).x <= kStateColumnX)
            return;
        LocalPlayer* player = localPlayer();
        if (!player)
            return;
        // Auto action is switched off before the role's state is checked, so it stays off even
        // when one of the checks below refuses the travel.
        AutoActionMgr* autoPlay = AutoActionMgr::getInstance();
        if (autoPlay->isAutoAction())
            autoPlay->Set_Auto_Action(false);
        if (player->isInRoleStateAny(kAttrPractice))
            return showTipText(kTextInPractice);
        if (player->isInRoleStateAny(kAttrStall))
            return showTipText(kTextInStall);
        // During a trade the tap is spent on the exchange and the method returns without
        // travelling.
        if (player->isInRoleStateAny(kAttrTrading))
            return ExchangeBusinessMgr::getInstance()->CancleExchange();
        InstanceMgr::getInstance()->gotoDakMap(activity.gotoId);
    }

private:
    MarkupLabel* label(int tag) const { return node()->childByTag<MarkupLabel>(tag); }

    // Stays -1 until setData runs. onTouch passes it on unchecked, so a row has to be filled
    // before it can be touched.
    int index_ = -1;
};

class DayActivityUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { DayActivityUi::close(); }}};
    }

    // The order matters: fillList writes to the reward cells and the description and draws on
    // grid_ without a null check, so all of them are created before it is called.
    void onNodeLoaded() override {
        centerOnScreen();
        frame_ = child<util2ui>(kTagFrame);
        if (frame_)
            frame_->set_uiTage(kUiDayActivity);
        for (int cell = 0; cell < kRewardCells; ++cell) {
            const Node* place = child(kTagFirstRewardPlace + cell);
            // A place that the layout lacks gets no cell, and setSelectIndex later skips the same
            // number.
            if (!place)
                continue;
            const Ref<ItemNode> reward = ItemNode::create();
            reward->setBlank();
            reward->setPosition(place->position());
            addChild(reward, place->zOrder(), kTagFirstReward + cell);
        }
        list_.showIn(child(kTagList));
        grid_ = DrawNode::create(kGridColor);
        // As a child of the list's container, the grid moves together with the rows when the list
        // scrolls.
        list_.container()->addChild(grid_, 0, kTagGrid);
        if (Node* place = child(kTagDescriptionPlace)) {
            const Size size = place->contentSize();
            const Ref<MarkupLabel> description = MarkupLabel::create("", kDescriptionFontSize, kDescriptionColor);
            description->setAnchor(place->anchor());
            description->setPosition(place->position());
            // The box is laid out 1.2 times as large and then drawn at 0.75. A place 100 wide
            // wraps its text at 120 and shows it 90 wide.
            description->setDimensions({size.width * kDescriptionGrowth, size.height * kDescriptionGrowth});
            description->setHorizontalAlignment(TextAlign::Left);
            description->setScale(kDescriptionScale);
            addChild(description, place->zOrder(), kTagDescription);
        }
        fillList();
        swallowTouches();
        coverResidentUi();
    }

    void onExit() override {
        playSound("UISound/fanhui");
        UiLayer::onExit();
    }

    void fillList() {
        list_.clear();
        const int rows = ActivityMgr::getInstance()->count();
        for (int index = 0; index < rows; ++index)
            list_.emplaceItem()->setData(index);
        // drawGrid reads the container's height, so it runs after the rows are in and the display
        // is updated.
        list_.updateDisplay();
        drawGrid(rows);
        shownRewards_.clear();
        // Refilling drops the selection: -1 empties the description and blanks the cells.
        setSelectIndex(-1);
    }

    // Finds the row by its stored index, not by its position in the list. The description and
    // rewards on show are not refreshed here.
    void updateRow(int index) {
        for (int position = 0; position < list_.size(); ++position) {
            if (DayActivityItem* row = list_.getItem(position); row->index() == index)
                row->setData(index);
        }
    }

    /// The grid lies over the rows, which hang from the top of the list.
    void drawGrid(int rows) {
        // Draws rows + 1 horizontal lines upwards from the bottom. With 3 rows in a container 300
        // high, bottom is 165 and the lines lie at 167, 210, 255 and 298: the outer two are
        // thicker and shifted 2 inwards. The sides follow at x = 2 and x = 483.
        grid_->clear();
        const float top = list_.container()->contentSize().height;
        const float bottom = top - kRowSize.height * static_cast<float>(rows);
        for (int line = 0; line <= rows; ++line) {
            float y = bottom + kRowSize.height * static_cast<float>(line);
            const bool outer = line == 0 || line == rows;
            if (line == 0)
                y += kOuterLineShift;
            else if (line == rows)
                y -= kOuterLineShift;
            grid_->drawLine({0, y}, {kRowSize.width, y}, outer ? kOuterLineWidth : kInnerLineWidth);
        }
        for (const float x : {kSideInset, kRowSize.width - kSideInset})
            grid_->drawLine({x, bottom + kSideInset}, {x, top - kSideInset}, kSideLineWidth);
    }

    // An index outside the schedule is valid input and means that nothing is selected.
    void setSelectIndex(int index) {
        const bool shown = index >= 0 && index < ActivityMgr::getInstance()->count();
        const DayActivityData* activity = shown ? &ActivityMgr::getInstance()->getActivityData(index) : nullptr;
        setLabelString(child(kTagDescription), activity ? withLineBreaks(activity->desc) : std::string());
        shownRewards_.clear();
        for (int cell = 0; cell < kRewardCells; ++cell) {
            auto* reward = childByTag<ItemNode>(kTagFirstReward + cell);
            if (!reward)
                continue;
            // Two rewards fill cells 0 and 1 and blank the other four; rewards after the sixth are
            // not shown.
            if (activity && cell < std::ssize(activity->reward)) {
                const auto typeId = static_cast<ItemTypeId>(activity->reward[static_cast<size_t>(cell)]);
                reward->setDataId(typeId);
                reward->runAnimation(kRewardAnimation, 1, 0, true);
                shownRewards_.push_back(typeId);
            } else {
                reward->setBlank();
                // Cells are reused between selections, so the animation of the previous reward has
                // to be stopped.
                reward->stopAnimation();
            }
        }
    }

    const std::vector<ItemTypeId>& shownRewards() const { return shownRewards_; }

private:
    bool ccTouchBegan(const Touch& touch) override {
        if (!frame_ || !frame_->onTouch(touch))
            return false;
        touchStart_ = touch.location;
        return true;
    }

    void ccTouchEnded(const Touch& touch) override {
        // A finger that moved this far was dragging, so scrolling the list neither selects a row
        // nor opens a tip.
        if (glm::distance(touch.location, touchStart_) >= kTapDistance)
            return;
        if (isTouchOnNodeContent(child(kTagList), touch)) {
            DayActivityItem* row = list_.onTouch(touch);
            // A tap between or below the rows clears the list's own selection, while this branch
            // leaves the description and rewards as they are.
            if (row)
                setSelectIndex(row->index());
            else
                list_.setSelectItem(nullptr);
            return;
        }
        // Blank cells lie past the end of shownRewards_ and open nothing. The touch is measured
        // against the layout's place, and the tip opens where the finger went down.
        for (int cell = 0; cell < kRewardCells && cell < std::ssize(shownRewards_); ++cell) {
            if (childByTag(kTagFirstReward + cell) && isTouchOnNodeContent(child(kTagFirstRewardPlace + cell), touch))
                return openItemTip_32(touchStart_, shownRewards_[static_cast<size_t>(cell)]);
        }
    }

    // Null if the layout has no such frame, in which case ccTouchBegan refuses every touch.
    util2ui* frame_ = nullptr;
    Ref<DrawNode> grid_;
    VerticalList<DayActivityItem> list_;
    Vec2 touchStart_;
    std::vector<ItemTypeId> shownRewards_;
};

Ref<Node> DayActivityUi::openUi() {
    const Ref<Node> layer = loadLayout<DayActivityUiLayer>("dayactivityui");
    playSound("UISound/uichuxian");
    return layer;
}

void DayActivityUi::updateData(int index) {
    if (index >= 0 && index < ActivityMgr::getInstance()->count())
        tellLayer(&DayActivityUiLayer::updateRow, index);
}

void DayActivityUi::updateData() {
    tellLayer(&DayActivityUiLayer::fillList);
}
