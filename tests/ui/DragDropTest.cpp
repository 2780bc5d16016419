/*
 * Checks what dragging, tapping and double tapping do to items in container rows. The controller
 * asks a row which cell lies under the touch, asks the fixture, as DragItems, what the cell holds,
 * and reports a drop through move(). Moves, taps and touches that reach the map end up in the same
 * event list. The dragged icon is a text label, so an empty texts() proves that no icon or dialog
 * was left behind.
 */
#include "ui/dragdrop/DropDragDelegate.h"
#include "ui/support/UiTest.h"
#include "ui/text/MarkupTextField.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr float kCellSize = 50;

/// A row of four cells.
struct CellRow : DropDragInterface {
    short getItemBegin(const Touch& touch, eGetResult& result) override {
        result = containsWorldPoint(touch.location) ? kHit : kMiss;
        // The cell comes from the x within the row: 75 / 50 gives cell 1. Off the row there is no
        // cell.
        return result == kHit ? static_cast<short>(toNodeSpace(touch.location).x / kCellSize) : kNoCell;
    }
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType, short) override {
        return getItemBegin(touch, result);
    }
    bool onClicked(const Touch& touch) override { return report("tap", touch); }
    bool onDoubleClicked(const Touch& touch) override { return report("double", touch); }
    EItemConType getConType() const override { return kind; }
    bool enableDoubleClick() const override { return doubleTaps; }

    // Returns whether the touch was on this row, and notes the tap only then.
    bool report(std::string_view what, const Touch& touch) {
        if (containsWorldPoint(touch.location))
            onReport(what);
        return containsWorldPoint(touch.location);
    }

    EItemConType kind{};
    bool doubleTaps = true;
    std::function<void(std::string_view)> onReport;
};

/// Every container holds one item, a stack of five and a locked item; its last cell is empty.
class DragAndDrop : public UiTest, DragItems {
protected:
    // The values are the cell indexes from left to right, so they serve both at() and stackAt().
    enum Cell { kSingle, kFive, kLocked, kEmpty };

    DragAndDrop() {
        addMap();
        controller.init();
        controller.attachToScene();
        for (const auto kind : {EICT_Bag, EICT_Storage, EICT_KungfuEquipment, EICT_DropTarget})
            addRow(kind, kind);
    }

    // The kind and the place are separate so that a row of one kind can be laid over another, as
    // the tap test does.
    CellRow* addRow(EItemConType kind, EItemConType placeOf) {
        CellRow* row = show(nodeAt<CellRow>({0, at(placeOf, 0).y - 10, 4 * kCellSize, 20}));
        row->kind = kind;
        row->onReport = [this, kind](std::string_view what) { note("{} {}", what, static_cast<int>(kind)); };
        return row;
    }

    // The middle of a cell: cell 1 has x 75. Rows stand 25 apart and are 20 high, so they don't
    // overlap.
    static Vec2 at(EItemConType kind, int cell) { return {kCellSize * (cell + 0.5F), 25 * static_cast<int>(kind)}; }

    DragItems* dragItems() override { return this; }
    std::optional<Stack> stackAt(DragCell cell) override {
        if (cell.index == kEmpty)
            return std::nullopt;
        return Stack{.count = cell.index == kFive ? 5 : 1, .locked = cell.index == kLocked};
    }
    Ref<Node> createIcon(DragCell, bool) override { return MarkupLabel::create("icon", 14); }
    // Written as container.cell, so "1.1>4.3 x0" is the stack of five going from the bag to the
    // empty storage cell.
    void move(DragCell from, DragCell to, int count) override {
        note("{}.{}>{}.{} x{}", static_cast<int>(from.container), from.index, static_cast<int>(to.container), to.index,
             count);
    }

    DropDragDelegate& controller = *DropDragDelegate::getInstance();
};

TEST_F(DragAndDrop, WhatADropDoesDependsOnBothContainers) {
    // A count of 0 comes with moves made without asking for an amount. The stack of five dropped
    // on an empty bag cell is left out here, since it opens a dialog. A press that starts outside
    // the rows isn't taken by the controller and reaches the map.
    const std::vector<std::tuple<Vec2, Vec2, Strings>> cases{
        {at(EICT_Bag, kSingle), at(EICT_Bag, kEmpty), {"1.0>1.3 x0"}},
        {at(EICT_Bag, kFive), at(EICT_Bag, kSingle), {"1.1>1.0 x0"}},
        {at(EICT_Bag, kFive), at(EICT_Storage, kEmpty), {"1.1>4.3 x0"}},
        {at(EICT_Storage, kFive), at(EICT_Storage, kEmpty), {"4.1>4.3 x0"}},
        {at(EICT_KungfuEquipment, kSingle), at(EICT_KungfuEquipment, kEmpty), {}},
        {at(EICT_Bag, kSingle), at(EICT_DropTarget, kEmpty), {}},
        {at(EICT_Bag, kLocked), at(EICT_Bag, kEmpty), {}},
        {at(EICT_Bag, kEmpty), at(EICT_Bag, kSingle), {}},
        {at(EICT_Bag, kSingle), {600, 400}, {}},
        {{600, 400}, at(EICT_Bag, kEmpty), {"map"}},
    };
    for (const auto& [from, to, expected] : cases) {
        drag(from, to);
        EXPECT_EQ(takeEvents(), expected) << from.x << ", " << from.y;
        EXPECT_THAT(texts(), IsEmpty());
    }
}

TEST_F(DragAndDrop, AStackOnAnEmptyBagCellIsSplitAsAsked) {
    drag(at(EICT_Bag, kFive), at(EICT_Bag, kEmpty));
    EXPECT_THAT(texts(), IsSupersetOf({"拆分", "1"}));
    tap(topmost<MarkupTextField>());
    // The 9 is above the five in the stack and is cut to 5. The first OK closes the keypad and the
    // second confirms the split.
    for (const char* selector : {"onBtnPressed9", "onOkBtnPressed", "onOkBtnPressed"})
        press(selector);
    EXPECT_THAT(takeEvents(), ElementsAre("1.1>1.3 x5"));

    drag(at(EICT_Bag, kFive), at(EICT_Bag, kEmpty));
    press("onCancelBtnPressed");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(DragAndDrop, ATapWaitsForASecondOneWhereThatMatters) {
    const Vec2 cell = at(EICT_Bag, kSingle);
    touchDown(cell);
    // A shift of 10 is still a tap and not a drag.
    touchMove(cell + Vec2(10, 0));
    touchUp(cell + Vec2(10, 0));
    // Nothing is reported yet, because a second tap could still turn this into a double one.
    EXPECT_THAT(takeEvents(), IsEmpty());
    runFor(0.25F);
    EXPECT_THAT(takeEvents(), ElementsAre("tap 1"));

    tap(cell);
    tap(cell);
    runFor(0.25F);
    EXPECT_THAT(takeEvents(), ElementsAre("double 1"));

    // The new row covers the bag and takes its touches. It wants no double taps, so both taps are
    // reported at once, without a wait.
    CellRow* cover = addRow(EICT_ItemPicker, EICT_Bag);
    cover->doubleTaps = false;
    tap(cell);
    tap(cell);
    EXPECT_THAT(takeEvents(), ElementsAre("tap 17", "tap 17"));

    cover->removeFromParent();
    // With double taps off in the controller, two quick taps on the bag come out as one tap and
    // not as a double.
    controller.doubleClickEnabled = false;
    tap(cell);
    tap(cell);
    runFor(0.25F);
    EXPECT_THAT(takeEvents(), ElementsAre("tap 1"));
}

TEST_F(DragAndDrop, OnlyTheFirstFingerDragsAndACancelDropsNothing) {
    const Vec2 target = at(EICT_Storage, kEmpty);
    touchDown(at(EICT_Bag, kSingle));
    touchMove(target);
    // Stops here if no icon appeared, since the next line would follow a null pointer.
    ASSERT_TRUE(topmost<MarkupLabel>());
    EXPECT_EQ(topmost<MarkupLabel>()->position(), target);
    // A second finger neither disturbs the drag nor starts its own; its touch goes on to the map,
    // hence the "map" before the move.
    touchDown(at(EICT_Bag, kFive), 1);
    touchUp(at(EICT_Bag, kFive), 1);
    touchUp(target);
    EXPECT_THAT(takeEvents(), ElementsAre("map", "1.0>4.3 x0"));

    touchDown(at(EICT_Bag, kSingle));
    touchMove(target);
    cancelTouch(target);
    // Waits long enough for a delayed tap, which a cancelled touch must not produce either.
    runFor(0.25F);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
