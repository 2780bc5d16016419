// The handbook opens on its first topic; a tap on a row shows that topic's page, and a heading keeps the page.
#include "journeys/WorldJourney.h"
#include "quests/activities/NewGuildBibleUi.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/layout/ChildLookup.h"

namespace {

class HandbookJourney : public WorldJourney {
protected:
    static const Sprite* page() { return NewGuildBibleUi::pageSprite(); }
    // Frames are compared by pointer with the cache's own entry, not by picture. A page that is
    // missing or hidden shows nothing, whatever frame it holds.
    static bool pageShows(const char* frame) {
        return page() && page()->isVisible() && page()->frame() == engine::SpriteFrameCache::instance().find(frame);
    }
    static const Sprite* row(int entry) { return NewGuildBibleUi::rowSprite(entry); }
    static bool rowShows(int entry, const char* frame) {
        return row(entry) && row(entry)->frame() == engine::SpriteFrameCache::instance().find(frame);
    }
};

TEST_F(HandbookJourney, RowsShowTheirPagesAndHeadingsKeepThePageShown) {
    enterWorld();
    openWindow(kUiNewGuildBible);
    waitUntil([] { return NewGuildBibleUi::isOpen(); }, "the handbook");
    EXPECT_TRUE(pageShows("newguildbibleui_richangrenwu"));
    EXPECT_TRUE(rowShows(1, "newguildbibleui_dayrenwuhbtn"));

    tap(row(3));
    waitUntil([] { return pageShows("newguildbibleui_anquanguji"); }, "the page of entry 3");
    EXPECT_TRUE(rowShows(1, "newguildbibleui_dayrenwunbtn")) << "the row chosen before is plain again";

    tap(row(6));
    // A heading leaves the page as it was, so the page cannot tell when the tap has been handled;
    // the selected entry can.
    waitUntil([] { return NewGuildBibleUi::selectedEntry() == 6; }, "the heading");
    EXPECT_TRUE(pageShows("newguildbibleui_anquanguji"));

    // A drag over the list chooses nothing.
    const Vec2 from = row(4)->parent()->toWorldSpace(row(4)->position());
    // The drag starts on row 4 and moves 15 units, so if it were taken for a tap the selection
    // would turn from 6 into 4. The step after it lets a late selection show before the check.
    drag(from, from + Vec2(0, 15), 0.3F);
    step();
    EXPECT_EQ(NewGuildBibleUi::selectedEntry(), 6);
    press("onCloseBtnPressed");
    EXPECT_FALSE(NewGuildBibleUi::isOpen());
}

} // namespace
