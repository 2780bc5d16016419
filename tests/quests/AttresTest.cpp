/*
 * Creates five small tables in memory, has Attres load them twice, and checks the lookups by id or
 * level and the lists.
 */
#include "quests/attributes/Attres.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Attres, ReadsItsFiveTablesAfreshEachTime) {
    c_db_manager::getSingleton()->create_a_connection(":memory:", "");
    // The tables lack some columns on purpose: SignGift has no num2 and LvlGift only item4, and
    // what is missing must read as 0 in its own place. Of two titles with id 5 the first counts.
    for (const char* sql : {
             "CREATE TABLE TitleData AS SELECT 5 id, 'first' name UNION ALL SELECT 5, 'second'",
             "CREATE TABLE HuoyueData AS SELECT '1100013,7x,y' reward, 4 'goto'",
             "CREATE TABLE SignGift AS SELECT 1 id, 11 item1, 2 num1, 0 item2, 13 item3, 4 num3",
             "CREATE TABLE LvlGift AS SELECT 20 lvl, 14 item4",
             "CREATE TABLE HuoyueGift AS SELECT 3 id UNION ALL SELECT 1 UNION ALL SELECT 2",
         }) {
        Query statement(sql);
        statement.next();
    }
    Attres tables;
    tables.load();
    // A second load must replace the rows; if it added to them, the list checked below would have
    // two entries.
    tables.load();

    EXPECT_EQ(tables.getTitleProto(5)->name, "first");
    ASSERT_EQ(tables.getActiveProtoList().size(), 1U);
    EXPECT_THAT(tables.getActiveProtoList()[0].reward, ElementsAre(1100013, 7, 0));
    EXPECT_EQ(tables.getActiveProtoList()[0].gotoId, 4);
    EXPECT_THAT(tables.getSignGigtProto(1)->items, ElementsAre(11, 0, 13));
    EXPECT_THAT(tables.getSignGigtProto(1)->counts, ElementsAre(2, 0, 4));
    EXPECT_THAT(tables.getLvlGiftProto(20)->items, ElementsAre(0, 0, 0, 14));
    EXPECT_EQ(tables.getLvlGiftProto(21), nullptr);
    const auto hasId = [](int id) { return testing::Field(&xHuoYueProto::id, id); };
    // Inserted as 3, 1, 2 and expected in the order of their ids.
    EXPECT_THAT(tables.getHuoYueGifts(), ElementsAre(hasId(1), hasId(2), hasId(3)));
    EXPECT_FALSE(tables.isSignGigtMap());
}
