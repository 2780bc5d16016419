/*
 * Checks the layout, selection and paging of the lists by exact coordinates. The fixture holds one
 * vertical list in a view from (100, 100) to (300, 250), and its rows record what the list tells
 * them. Rows are placed by updateDisplay(), so positions are read after it, and touches go
 * straight to the list. The grid, the strip and the pager are built inside their own tests.
 */
#include "controls/ScrollView.h"
#include "ui/lists/HorizonList.h"
#include "ui/lists/ListItemBok.h"
#include "ui/lists/Pager.h"
#include "ui/lists/VerticalList.h"
#include "ui/support/UiTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// 40 points high with its margins.
struct Row : ListItem {
    Size getContentSize() const override { return {100, 26}; }
    void onSelectChanged(bool isSelected) override { selected = isSelected; }
    void onTouch(const Touch&) override {
        if (whenTouched)
            whenTouched();
        ++touches;
    }

    std::function<void()> whenTouched;
    bool selected = false;
    int touches = 0;
};

class Lists : public UiTest {
protected:
    Lists() {
        list.spacing = 10;
        view = list.showIn(show(nodeAt({100, 100, 200, 150})));
    }

    void addRows(int count) {
        for (int i = 0; i < count; ++i)
            list.emplaceItem();
        list.updateDisplay();
    }

    float topOf(int index) const { return list.container()->toWorldSpace(list.getItem(index)->getPosition()).y; }

    // Returns the row that took the touch, or null when the point hit none or the list was emptied
    // meanwhile.
    Row* touchAt(Vec2 point) {
        Touch touch;
        touch.location = point;
        return list.onTouch(touch);
    }

    VerticalList<Row> list;
    engine::ScrollView* view = nullptr;
};

TEST_F(Lists, RowsHangFromTheTopHoweverManyThereAre) {
    // The counts add up to 0, 2 and 6 rows. Six need 6 * 40 + 5 * 10 = 290 points; fewer rows
    // never make the container lower than the view's 150, which keeps the first row at the top
    // edge.
    for (const auto& [added, height] : {std::pair{0, 150.0F}, {2, 150.0F}, {4, 290.0F}}) {
        addRows(added);
        EXPECT_EQ(list.container()->contentSize(), (Size{200, height}));
        EXPECT_EQ(list.container()->worldBounds().maxY(), 250);
    }
    EXPECT_EQ(topOf(1), 200);

    drag({150, 110}, {150, 400});
    runFor(2);
    // The drag is longer than the list can scroll, so it settles with its end at the view's
    // bottom: 100 + 40 = 140 for the top of the last row. Clearing the list must also undo this
    // scroll.
    EXPECT_EQ(topOf(5), 140);
    list.clear();
    addRows(1);
    EXPECT_EQ(topOf(0), 250);
}

TEST_F(Lists, TheHighlightFollowsTheSelection) {
    list.showSelectSprite = true;
    list.setSelectSpriteFrame("util2_clouds");
    useUiSheet(scene(), "ccbResources/util2.plist");
    addRows(2);

    // The second row spans y = 160 to 200. A row is only 100 wide, so x = 290 shows that a touch
    // counts across the full width of the list.
    Row* second = touchAt({290, 180});
    ASSERT_EQ(second, list.getItem(1));
    EXPECT_EQ(second->touches, 1);
    ASSERT_TRUE(topmost<Sprite>());
    EXPECT_EQ(topmost<Sprite>()->worldBounds().center().y, 180);

    EXPECT_EQ(touchAt({150, 110}), nullptr);
    EXPECT_FALSE(topmost<Sprite>());
    EXPECT_TRUE(second->selected) << "a row is not told when nothing takes its place";
}

TEST_F(Lists, RemovingTheSelectedRowSelectsANeighbour) {
    addRows(3);
    list.setSelectItem(1);
    // After the first removal the next row moves up to index 1. Then the last row goes and the
    // selection steps back to 0. Index 5 does not exist and changes nothing, and an empty list
    // selects -1.
    for (const auto& [removed, selected] : {std::pair{1, 1}, {1, 0}, {5, 0}, {0, -1}}) {
        list.removeItem(removed);
        EXPECT_EQ(list.selectedIndex(), selected);
    }
    EXPECT_EQ(list.getSelectItem(), nullptr);
}

TEST_F(Lists, BadIndicesAndRowsThatClearTheirListAreHarmless) {
    addRows(1);
    list.removeItem(-1);
    EXPECT_EQ(list.insertItem(std::make_unique<Row>(), -1, true), nullptr);
    EXPECT_THAT(takeErrors(), SizeIs(2));
    // An index past the end appends, unlike a negative one, which is refused with an error.
    const Row* appended = list.insertItem(std::make_unique<Row>(), 9, true);
    EXPECT_EQ(list.indexOf(appended), 1);

    list.getItem(0)->whenTouched = [this] { list.clear(); };
    EXPECT_EQ(touchAt({150, 240}), nullptr);
    EXPECT_THAT(list.container()->children(), IsEmpty());
}

TEST_F(Lists, CellsFillAGridFromTheTopLeft) {
    const auto grid = ListItemBok<BoxItmeNode>::create();
    grid->initWith(view);
    for (int i = 0; i < 5; ++i)
        grid->addItme(nodeAt<BoxItmeNode>({0, 0, 60, 50}));

    // Each cell gets a slot of 70 x 70, its size plus the gaps, with half a gap on each side. Five
    // cells in two columns make three rows, 210 high; cell 3 is in the second row and column, at
    // (5 + 70, 150 - 70).
    grid->updateDisplayWN(2, 10, 20);
    EXPECT_EQ(grid->contentSize(), (Size{200, 210}));
    EXPECT_EQ(grid->_at(0)->position(), Vec2(5, 150));
    EXPECT_EQ(grid->_at(3)->position(), Vec2(75, 80));
    Touch touch;
    touch.location = {80, 90};
    EXPECT_EQ(grid->onTouch(touch), grid->_at(3));

    // The cells behind the erased one move up and get new indices, so the former cell 4 answers as
    // 3.
    grid->my_erase(1, true);
    EXPECT_EQ(grid->_at(3)->get_index(), 3);
    EXPECT_EQ(grid->_at(4), nullptr);
    // Zero columns are treated as one: four cells of 50 stacked without gaps put the last at (0,
    // 0).
    grid->updateDisplayWN(0, 0, 0);
    EXPECT_EQ(grid->_at(3)->position(), Vec2(0, 0));
}

TEST_F(Lists, AStripSlidesOnePageAtATime) {
    HorizonList* strip = show(HorizonList::create());
    strip->itemsPerPage = 3;
    strip->pageWidth = 400;
    strip->spacing = 2;
    for (int i = 0; i < 7; ++i)
        strip->addItem(nodeAt({0, 0, 100, 50}));
    EXPECT_EQ(strip->getItem(6)->position().x, 612);

    const auto settle = [&] {
        runFor(0.25F);
        return strip->container()->position().x;
    };
    // The second call comes one step into the slide and is ignored, or the first round would end
    // at -800. Seven items make three pages, so -800 is the last stop.
    for (const float stop : {-400, -800, -800}) {
        strip->goNextPage();
        step();
        strip->goNextPage();
        EXPECT_EQ(settle(), stop);
    }
    strip->goPrePage();
    // After 0.15 seconds a new call is accepted, so the strip ends on the last page again.
    runFor(0.15F);
    strip->goNextPage();
    EXPECT_EQ(settle(), -800);
}

TEST(Pager, AlwaysStandsOnAPageThatExists) {
    const std::vector items{1, 2, 3, 4, 5};
    Pager pager(2);
    EXPECT_EQ(pager.label(), "1/1");
    EXPECT_FALSE(pager.previous());

    pager.setItemCount(items.size());
    EXPECT_TRUE(pager.goTo(2));
    EXPECT_FALSE(pager.next());
    EXPECT_EQ(pager.itemsOnPage(items).size(), 1U);
    EXPECT_EQ(pager.itemsOnPage(items).front(), 5);

    // Five items filled three pages and the pager stood on the last. Four fill only two, so it
    // falls back to the second; labels count from 1, page indices from 0.
    pager.setItemCount(4);
    EXPECT_EQ(pager.label(), "2/2");
}

} // namespace
