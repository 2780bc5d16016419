/*
 * Checks lookups in the game's tables against a few rows of its own, which each test puts in place
 * after launch().
 */
#include "foundation/db/Query.h"
#include "journeys/Journey.h"
#include "ui/helpers/GameLookups.h"
#include "ui/tips/Tips.h"
#include "ui/tips/ToolTip.h"

namespace {

class TableLookups : public Journey {
protected:
    /// A temporary table hides the sample's of the same name.
    static void replaceTable(std::string_view name, std::string_view rows) {
        Query query(fmt::format("CREATE TEMP TABLE {} AS {}", name, rows));
        query.next();
    }
};

TEST_F(TableLookups, AResultCodeShowsTheLastTextOfItsKeyOrNothing) {
    launch();
    // The first row is a SELECT because it names the columns, which VALUES cannot. Code 4 has no
    // row, 5 has two and 6 has an empty text, so one tip remains.
    replaceTable("ErrorCode", "SELECT 'buy_5' AS msg, '旧' AS str UNION ALL VALUES ('buy_5', '太远了'), ('buy_6', '')");
    for (const int code : {4, 5, 6})
        runMsgError("buy", code);
    ASSERT_EQ(ToolTip::getInstance()->queue().size(), 1U);
    EXPECT_EQ(ToolTip::getInstance()->queue().front().text, "太远了");
}

TEST_F(TableLookups, EachTypeHasItsOwnThousandRowsOfExperience) {
    launch();
    // Type 3 at level 7 reads row 3007, type 4 reads row 7, and type 1 finds no row and gets 0.
    replaceTable("PlayerMaxExp", "SELECT 7 AS Level, 70 AS MaxExp UNION ALL VALUES (3007, 900)");
    EXPECT_EQ(get_PlayerMaxExp(3, 7), 900);
    EXPECT_EQ(get_PlayerMaxExp(4, 7), 70);
    EXPECT_EQ(get_PlayerMaxExp(1, 7), 0);
}

} // namespace
