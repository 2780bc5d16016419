/*
 * Checks how rows are split into pages of seven, which page stands in view and what the label
 * says. The fixture shows the pages in a 700 by 280 node, addRows appends rows 40 high, and a
 * shown page is told from the others by its x of 0. Page numbers given to show() start at 1, while
 * at() counts from 0.
 */
#include "social/guild/GuildPages.h"
#include "ui/support/UiTest.h"

namespace {

class GuildPagesTest : public UiTest {
protected:
    GuildPagesTest() { pages.showIn(show(nodeAt({0, 0, 700, 280}))); }

    void addRows(int count) {
        for (int i = 0; i < count; ++i)
            pages.add(nodeAt<BoxItmeNode>({0, 0, 700, 40}).get());
    }

    /// How many pages stand in the viewport rather than beside it.
    int pagesInView() const {
        int shown = 0;
        // The loop relies on at() giving null past the last page.
        for (size_t index = 0; pages.at(index); ++index)
            shown += pages.at(index)->position().x == 0 ? 1 : 0;
        return shown;
    }

    GuildPages<BoxItmeNode> pages;
};

TEST_F(GuildPagesTest, SevenRowsMakeAPageAndOnlyTheShownOneStandsInView) {
    addRows(15);
    pages.show(1);
    // Fifteen rows make pages of 7, 7 and 1, so the last page, at(2), holds a single row.
    EXPECT_EQ(pages.label(), "1/3");
    EXPECT_EQ(pages.at(2)->size(), 1U);
    pages.show(3);
    EXPECT_EQ(pages.label(), "3/3");
    EXPECT_EQ(pages.at(2)->position().x, 0);
    EXPECT_EQ(pagesInView(), 1);
}

TEST_F(GuildPagesTest, PagingAfterARebuildWithFewerPagesStaysWithinThem) {
    addRows(15);
    pages.show(3);
    pages.clear();
    // Three rows leave one page, so the request below goes past the end and must land on 1/1.
    addRows(3);
    // What the next-page button asks for once the list has shrunk under it.
    pages.show(pages.current() + 1);
    EXPECT_EQ(pages.label(), "1/1");
    EXPECT_EQ(pages.at(0)->position().x, 0);
    EXPECT_EQ(pagesInView(), 1);
}

TEST_F(GuildPagesTest, AnEmptyListHasOnePageAndNoRowUnderATouch) {
    pages.show(2);
    EXPECT_EQ(pages.label(), "1/1");
    Touch touch;
    touch.location = {10, 10};
    EXPECT_EQ(pages.rowUnder(touch), nullptr);
}

} // namespace
