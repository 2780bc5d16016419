/*
 * Checks the rules that decide what the mall shows: when goods are promoted or on sale, which
 * classes see them and which currency picture they get. The time tests run tables of windows
 * through goodsWith and compare the answer for a given moment. The other two tests need no time
 * and set or pass the deciding values directly.
 */
#include "trade/mall/MallMgr.h"
#include "trade/mall/StoreUi.h"

#include <gmock/gmock.h>

namespace {

constexpr uint32_t kUnset = Tag_MallItemInfo::kUnset;
const uint32_t kStart = tagDWORDTime::of(2024, 6, 1);
// The last second of June, one second before kAfter.
const uint32_t kEnd = tagDWORDTime::of(2024, 6, 30, 23, 59, 59);
const uint32_t kInside = tagDWORDTime::of(2024, 6, 12, 10);
const uint32_t kBefore = tagDWORDTime::of(2024, 5, 31, 23, 59, 59);
const uint32_t kAfter = tagDWORDTime::of(2024, 7, 1);

struct Window {
    uint32_t start;
    uint32_t end;
    uint32_t now;
    bool inside;
};

// Promotion and shelf get the same window, so one table row can serve either check.
Tag_MallItemInfo goodsWith(Window window) {
    Tag_MallItemInfo goods;
    goods.promoteStart = goods.shelfStart = window.start;
    goods.promoteEnd = goods.shelfEnd = window.end;
    return goods;
}

TEST(MallGoodsTest, APromotionRunsStrictlyWithinBothEnds) {
    // Both ends are exclusive: at exactly kStart or kEnd there is no promotion. A window with one
    // or both ends unset never counts as running.
    const Window windows[] = {{kStart, kEnd, kInside, true},  {kStart, kEnd, kStart, false},
                              {kStart, kEnd, kEnd, false},    {kStart, kEnd, kBefore, false},
                              {kStart, kEnd, kAfter, false},  {kStart, kUnset, kInside, false},
                              {kUnset, kEnd, kInside, false}, {kUnset, kUnset, kInside, false}};
    for (const Window& window : windows)
        EXPECT_EQ(goodsWith(window).isInPromote(window.now), window.inside)
            << std::hex << window.start << " " << window.end << " " << window.now;
}

TEST(MallGoodsTest, GoodsAreOnSaleWithinTheirWindowOrWithNoneAtAll) {
    // Unlike a promotion, goods with neither end set are on sale at any time, here even at kAfter.
    // With just one end set they stay off sale, although kInside would satisfy the end that is
    // given.
    const Window windows[] = {{kStart, kEnd, kInside, true},  {kStart, kEnd, kStart, false},
                              {kStart, kEnd, kAfter, false},  {kStart, kUnset, kInside, false},
                              {kUnset, kEnd, kInside, false}, {kUnset, kUnset, kAfter, true}};
    for (const Window& window : windows)
        EXPECT_EQ(MallMgr::CanShowInShell(goodsWith(window), window.now), window.inside)
            << std::hex << window.start << " " << window.end << " " << window.now;
}

TEST(MallGoodsTest, ClassGoodsAreHiddenFromTheOtherClasses) {
    struct Case {
        int roleClass;
        ItemTypeId typeId;
        bool hidden;
    };
    // The same goods, 1500164, are shown to class 1 and hidden from classes 2 and 0, so a role of
    // class 0 doesn't see everything.
    const Case cases[] = {{1, 1500164, false}, {1, 1500152, false}, {2, 1500164, true},  {3, 1500167, true},
                          {2, 1500156, false}, {1, 1500171, true},  {3, 1500160, false}, {1, 1500172, true},
                          {0, 1500164, true},  {1, 1100001, false}, {2, 1500176, false}};
    for (const Case& each : cases)
        EXPECT_EQ(isFilterGoods(each.roleClass, each.typeId), each.hidden) << each.roleClass << " " << each.typeId;
}

TEST(MallGoodsTest, TheHotListShowsItsOwnPictureOfTheCurrency) {
    Tag_MallItemInfo goods;
    // Both fields are written on each call, so reusing the goods carries nothing over from the
    // case before.
    const auto frameOf = [&](int8_t home, int32_t list) {
        goods.homeSheet = home;
        goods.listSheet = list;
        return currencyFrameOf(goods);
    };
    EXPECT_EQ(frameOf(4, 4), "util_shuijing");
    // With homeSheet still at 4, a listSheet of 5 alone changes the frame.
    EXPECT_EQ(frameOf(4, 5), "storeui_BaoShi");
    EXPECT_EQ(frameOf(0, 0), "util_zuanshi");
    EXPECT_EQ(frameOf(3, 5), "storeui_zhuanShi");
}

} // namespace
