/*
 * Fills the vitality page with the day's points, the gifts and the tasks. Xinit() loads both
 * tables and places the two scrolling lists; updateDate() throws all rows away and rebuilds them
 * from the tables and the local player's record, so the rows hold a snapshot. A gift row sends its
 * claim through the player, and a task row opens another window or sends the player to the task.
 * The grid around the tasks is drawn separately and depends on the row height and gap used in the
 * list.
 */
#include "quests/rewards/ActiveUiNode.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/rewards/RewardTexts.h"
#include "quests/rewards/WelfareUi.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/widgets/DrawNode.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace reward_texts;

namespace {

enum PageTag : int { kTagPoints = 0, kTagGiftList = 1, kTagTaskList = 2 };

constexpr int kPointsTextSize = 14;
constexpr auto kPointsCaptionColor = "#8F928F";
constexpr auto kPointsColor = "#B2BC8B";
constexpr float kPointsWidening = 100;
constexpr float kRowGap = 5;
constexpr int kPageButtonPriority = -1;

constexpr int kNeedCaptionSize = 12;
constexpr int kNeedSize = 16;
constexpr Vec2 kRewardPlace{40, 28};
/// Leaves room for the label of the points above the reward.
constexpr float kRewardScale = 0.8F;
constexpr float kLabelInset = 10;
constexpr float kLabelFromTop = 24;

constexpr int kTaskTextSize = 14;
constexpr std::array kTaskColumns{42.F, 117.F, 184.F, 254.F};
constexpr uint32_t kGridColor = 0xffd76a27;
constexpr float kRowLine = 0.5F;
constexpr float kOuterLine = 1.0F;
constexpr float kGridInset = 2;

/// What a task's "open_ui" asks for.
constexpr int kOpenGuild = 1;
constexpr int kGoToTask = -1;
// The values 1 and -1 are dealt with before this table is searched.
constexpr std::array<std::pair<int, eWroldChildTag>, 4> kTaskWindows{
    {{2, kUiDuplicate}, {3, kUiInstance}, {4, kUiTianming}, {5, kUiDayActivity}}};

/// The record's counters by task and marks by gift. An id that lies outside the record reads 0.
template <size_t Count>
int recordAt(const WireArray<int32_t, Count>& values, int id) {
    return id >= 0 && static_cast<size_t>(id) < Count ? values[static_cast<size_t>(id)] : 0;
}

// Without a player the points read 0, so no gift that costs points can be claimed.
uint32_t pointsNow() {
    const LocalPlayer* player = localPlayer();
    return player ? player->getActiveData().points : 0;
}

// Anchored at the middle of its left edge, so x is where the column's text starts; in a row 32
// high it is centred at 16.
Ref<MarkupLabel> taskLabel(const std::string& text, Color color, float x, float height) {
    const Ref<MarkupLabel> label = MarkupLabel::create(text, kTaskTextSize, color);
    label->setAnchor(engine::kAnchorMiddleLeft);
    label->setPosition({x, height / 2});
    return label;
}

} // namespace

// A gift row.

Ref<ActiveUiItme> ActiveUiItme::create(const xHuoYueProto& gift, float width) {
    const Ref<ActiveUiItme> row = make<ActiveUiItme>();
    row->gift_ = gift;
    row->setContentSize({width, kHeight});
    addRowBackground(row, {width, kHeight});
    const Ref<engine::RichLabel> need =
        engine::RichLabel::create(quib::getHLStr_S2(kPointsNeeded, kNeedCaptionSize, kRowTextColor) +
                                  quib::getHLStr_S2(std::to_string(gift.index), kNeedSize, kRowTextColor));
    // It stands on its place, so that it keeps clear of the reward below.
    need->setAnchor(engine::kAnchorBottomLeft);
    need->setScale(kRowTextScale);
    // The label's lower edge is at 80 - 24 = 56.
    need->setPosition({kLabelInset, kHeight - kLabelFromTop});
    row->addChild(need);
    row->cell_ = addRewardCell(row, kRewardPlace, static_cast<ItemTypeId>(gift.item), 1, kRewardScale);
    // The handler holds a bare pointer, because a Ref kept by the row's own claim box would keep
    // the row alive for good.
    row->claim_.addTo(row, width, [self = row.get()] { self->claim(); });
    // Needs both gift_ and the claim box, so it comes after them.
    row->setBtnEnt();
    return row;
}

void ActiveUiItme::setBtnEnt() {
    const LocalPlayer* player = localPlayer();
    const bool taken = player && recordAt(player->getActiveData().giftsTaken, gift_.id) > 0;
    // The gift's index is its price in points, not a place in the list; its id is what looks up
    // the claim mark.
    const bool enough = std::cmp_greater_equal(pointsNow(), gift_.index);
    // Tested first, because a claimed gift usually still has enough points. For a gift of 50, a
    // player with 60 sees it claimable until the mark is set, and one with 40 sees it disabled.
    if (taken)
        claim_.show(false, uiText(kTextClaimed), kClaimGreen);
    else if (enough)
        claim_.show(true, uiText(kTextClaimable), kClaimGreen);
    else
        claim_.show(false, kCannotClaimYet, kRowText);
}

void ActiveUiItme::claim() const {
    if (gift_.id == -1)
        return showTipText(kTextNoSuchGift);
    // Only a request: the button keeps its look until setBtnEnt() runs again or the row is
    // rebuilt.
    if (LocalPlayer* player = localPlayer())
        player->sendReceiveActive(gift_.id);
}

BoxItmeNode* ActiveUiItme::onTouch(const Touch& touch) {
    return openTipOfTouchedCell(cell_, touch) ? this : nullptr;
}

// A task row.

Ref<ObtainVitalityItem> ObtainVitalityItem::create(const tagActiveProto& task, int doneToday, float width) {
    const Ref<ObtainVitalityItem> row = make<ObtainVitalityItem>();
    row->task_ = HuoYueData(task);
    // The count is fixed when the row is made; a task finished later shows only after the next
    // updateDate().
    row->doneToday_ = doneToday;
    row->setContentSize({width, kHeight});
    row->addChild(taskLabel(task.name, engine::kWhite, kTaskColumns[0], kHeight));
    row->addChild(taskLabel(fmt::format("{}/{}", doneToday, task.number), kClaimGreen, kTaskColumns[1], kHeight));
    row->addChild(taskLabel(std::to_string(task.active_value), kClaimGreen, kTaskColumns[2], kHeight));
    const Ref<MarkupLabel> action = taskLabel(kTakePart, kClaimRed, kTaskColumns[3], kHeight);
    row->addChild(action);
    // A plain pointer is enough, since the row owns the label as its child.
    row->action_ = action;
    return row;
}

BoxItmeNode* ObtainVitalityItem::onTouch(const Touch& touch) {
    // Only the action text responds; a touch elsewhere on the row is left unanswered.
    if (!isTouchOnShownNode(action_, touch))
        return nullptr;
    onControlBtn();
    return this;
}

void ObtainVitalityItem::onControlBtn() {
    if (task_.open_ui == kOpenGuild) {
        WelfareUi::close();
        UiBackground::openOnTab(UiBackground::kTabGuild);
        return;
    }
    // Unlike the other choices, this one does not close the welfare window here.
    if (task_.open_ui == kGoToTask)
        return goToTask();
    const auto window = std::ranges::find(kTaskWindows, task_.open_ui, &std::pair<int, eWroldChildTag>::first);
    if (window == kTaskWindows.end())
        return;
    // The entry found lies in the constant table, not in this row, so it can still be read after
    // the window has closed.
    WelfareUi::close();
    UiMgr::getInstance()->openUi(window->second);
}

void ObtainVitalityItem::goToTask() const {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    // Automatic play stops even if one of the tests below then refuses the trip.
    AutoActionMgr::getInstance()->Set_Auto_Action(false);
    if (!HuoYueData::isFreeToAct(*player))
        return;
    if (player->getLevel() < task_.level)
        return showTip(kLevelTooLow);
    // With 2 of 3 done the player is sent on; with 3 of 3 only the tip appears.
    if (doneToday_ < task_.number)
        InstanceMgr::getInstance()->gotoDakMap(task_.gotoId);
    else
        showTipText(kTextTaskDone);
}

// The page.

void ActiveUiNode::Xinit() {
    WelfareUiNode::Xinit();
    Attres::getInstance()->loadActiveProto();
    Attres::getInstance()->loabeHuoYueProto();
    setMyHuoYueDu(pointsNow());
    gifts_.showIn(child(kTagGiftList));
    tasks_.showIn(child(kTagTaskList));
    setAllChildernButtonPriority(this, kPageButtonPriority);
}

void ActiveUiNode::setMyHuoYueDu(uint32_t points) {
    Node* area = child(kTagPoints);
    if (!area)
        return;
    // The label is made at the first call and only gets new text afterwards.
    if (!points_) {
        const Ref<engine::RichLabel> label =
            engine::RichLabel::create({}, {area->contentSize().width + kPointsWidening, 0});
        // The label is wider than its area by kPointsWidening, so centring is what keeps the text
        // over the middle.
        label->setHorizontalAlignment(engine::TextAlign::Center);
        label->setAnchor(engine::kAnchorCenter);
        label->setPosition({area->contentSize().width / 2, area->contentSize().height / 2});
        area->addChild(label);
        points_ = label;
    }
    points_->setMarkup(quib::getHLStr_S2(kPointsNow, kPointsTextSize, kPointsCaptionColor) +
                       quib::getHLStr_S2(std::to_string(points), kPointsTextSize, kPointsColor));
}

void ActiveUiNode::updateDate() {
    setMyHuoYueDu(pointsNow());

    gifts_.clear();
    const Node* giftArea = findChild(this, {kTagGiftList});
    const float giftWidth = giftArea ? giftArea->contentSize().width : 0;
    for (const xHuoYueProto& gift : Attres::getInstance()->getHuoYueGifts())
        gifts_->addItme(ActiveUiItme::create(gift, giftWidth));
    gifts_->updateDisplayWN(0, 0, kRowGap);
    gifts_.scrollToTop();

    tasks_.clear();
    const LocalPlayer* player = localPlayer();
    const Node* taskArea = findChild(this, {kTagTaskList});
    const float taskWidth = taskArea ? taskArea->contentSize().width : 0;
    for (const tagActiveProto& task : Attres::getInstance()->getActiveProtoList()) {
        // A task outside the record, or a missing player, counts as 0 times done.
        const int done = player ? recordAt(player->getActiveData().finishedCounts, task.ID) : 0;
        tasks_->addItme(ObtainVitalityItem::create(task, done, taskWidth));
    }
    tasks_->updateDisplayWN(0, 0, kRowGap);
    tasks_.scrollToTop();
    // Must follow the rebuilding, as it takes the number of lines from tasks_.
    drawTaskGrid();
}

void ActiveUiNode::drawTaskGrid() {
    Node* area = child(kTagTaskList);
    if (!area)
        return;
    // The node is kept between refreshes, so its old lines have to be cleared before drawing.
    if (!grid_) {
        grid_ = DrawNode::create(kGridColor);
        area->addChild(grid_, 1);
    }
    grid_->clear();
    const Size size = area->contentSize();
    const float left = kGridInset;
    const float right = size.width - kGridInset;
    const float top = size.height - kGridInset;
    const float bottom = kGridInset;
    const size_t rows = tasks_->size();
    for (size_t row = 1; row <= rows; ++row) {
        // Each line falls half a gap below its row. In an area 200 high, top is 198 and a row with
        // its gap takes 32 + 5 = 37, so the first line is at 198 - 37 + 2.5 = 163.5 and the second
        // at 126.5.
        const float y = top - static_cast<float>(row) * (ObtainVitalityItem::kHeight + kRowGap) + kRowGap / 2;
        // Later lines would lie lower still, so the first one to reach the frame ends the loop.
        if (y <= bottom)
            break;
        grid_->drawLine({left, y}, {right, y}, row == rows ? kOuterLine : kRowLine);
    }
    grid_->drawLine({left, top}, {right, top}, kOuterLine);
    grid_->drawLine({left, bottom}, {right, bottom}, kOuterLine);
    grid_->drawLine({left, bottom}, {left, top}, kOuterLine);
    grid_->drawLine({right, bottom}, {right, top}, kOuterLine);
}

bool ActiveUiNode::onTouchBegan(const Touch& touch) {
    // The touch is taken only if a cell answers it; the tasks are asked only when no gift does.
    return gifts_.cellUnder(touch) != nullptr || tasks_.cellUnder(touch) != nullptr;
}
