#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "items/inventory/PackageManager.h"
#include "trade/recharge/ChargeInfo.h"

#include <gmock/gmock.h>

namespace {

void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

struct Total {
    int64_t recharged;
    int tier;
};

TEST(ChargeTierTest, ATotalFindsTheFirstStoredTierAboveItWithinItsBounds) {
    c_db_manager::getSingleton()->create_a_connection(":memory:", "");
    run("CREATE TABLE ChargeInfo (Level INTEGER, Sex INTEGER, Class INTEGER, Yuanbao INTEGER)");
    // Out of order on purpose: the first row that lies above the total counts, not the lowest tier.
    run("INSERT INTO ChargeInfo VALUES (4, 0, 1, 20), (1, 0, 1, 100), (2, 0, 1, 500)");

    const Total totals[] = {
        {0, 0},
        {9, 0},
        {10, 4},
        {20, 1},
        {499, 2},
        {500, 0},
        {500000, 0},
        {500001, 10},
        {-5, 0},
        {(int64_t{1} << 32) + 10, 4}, // only the low 32 bits count
        {int64_t{1} << 32 | 600000, 10},
    };
    for (const Total& total : totals) {
        PackageManager::getInstance()->setTotalChargeYuanBao(total.recharged);
        EXPECT_EQ(currentChargeTier(), total.tier) << total.recharged;
    }
}

} // namespace
