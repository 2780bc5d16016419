// The seven-day event's window follows the server's day and whether today's reward was taken.
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/SevenDaysMusicUi.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "scene/Scene.h"
#include "ui/layout/ChildLookup.h"
#include "ui/windows/UiMgr.h"

#include <fmt/format.h>

namespace {

constexpr ItemTypeId kGreatLifePotion = 1100015;  // the first reward of day 3
constexpr ItemTypeId kMightyLifePotion = 1100016; // of day 4

class SevenDaysJourney : public WorldJourney {
protected:
    static Node* window() { return getUiNode(kUiSevenDays); }
    static bool dayShows(int day, int frame) {
        const auto* sprite = childOf<Sprite>(window(), day);
        return sprite && sprite->frame() ==
                             engine::SpriteFrameCache::instance().find(fmt::format("SevenDaysMusicUi_{}_btn", frame));
    }
    static const ItemNode* cell(int place) { return childOf<ItemNode>(window(), 37 + place); }
    void tellDay(uint8_t day, uint8_t taken) {
        send(LiteralBytes("NET_SIS_get_seven_reacharge", 10).at(8, day).at(9, taken));
    }
};

TEST_F(SevenDaysJourney, TodaysRewardsAreShownUntilTakenAndAnyDayCanBeLookedAt) {
    enterWorld();
    openWindow(kUiSevenDays);
    waitText("每日充值任意金额");
    // The stand-in is on day 3, not taken yet.
    EXPECT_TRUE(dayShows(1, 0) && dayShows(2, 0) && dayShows(3, 3) && dayShows(4, 4));
    EXPECT_EQ(cell(0)->getDataId(), kGreatLifePotion);

    // A later day is greyed, but its rewards can be looked at; day 2's third place is empty.
    tap(childOf(window(), 8 + 3));
    waitUntil([] { return cell(0)->getDataId() == kMightyLifePotion; }, "day 4's rewards");
    tap(childOf(window(), 8 + 1));
    waitUntil([] { return !cell(2)->isBlaank(); }, "day 2's rewards");
    EXPECT_TRUE(cell(3)->isBlaank());
    // Tapping the empty cell opens no tip.
    tap(childOf(window(), 15 + 2));
    step();
    EXPECT_FALSE(UiMgr::getCurScene()->childByTag(kUiItemTip));

    // Today's reward taken: today looks past, and the window follows while open.
    tellDay(3, 1);
    EXPECT_TRUE(dayShows(3, 0));
    press("onLingQuBtn");
    waitUntil([] { return UiMgr::isOpen(kUiStoreRecharge); }, "the recharge window");
}

} // namespace
