/*
 * Checks texts and name rules that come from database tables. The fixture fills an in-memory
 * database and only then loads the filter, so banned names must be in their table by that time.
 * Texts are looked up on demand and stay as first read.
 */
#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/text/FilterMgr.h"
#include "foundation/text/StringMgr.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

class TextTablesTest : public testing::Test {
protected:
    TextTablesTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        run("CREATE TABLE String(ID, str)");
        run("INSERT INTO String VALUES (1, 'first'), (1, 'last')");
        run("CREATE TABLE NameBan(Name)");
        // The empty and NULL rows must not become banned words: an empty word would match in any
        // text, and the chat text Fine could not pass.
        run("INSERT INTO NameBan VALUES (''), ('aBc'), ('坏'), (NULL)");
        filter.LoadFilterInfoFromDB();
    }

    static void run(std::string_view sql) {
        Query query(sql);
        query.next();
    }

    FilterMgr filter;
};

TEST_F(TextTablesTest, ATextIsReadOnceEvenWhenItIsMissing) {
    const LogCapture log;
    EXPECT_EQ(uiText(1), "last");
    EXPECT_EQ(uiText(2), "");
    run("INSERT INTO String VALUES (1, 'new'), (2, 'new')");
    EXPECT_EQ(uiText(1), "last");
    EXPECT_EQ(uiText(2), "");
    EXPECT_THAT(log.errors(), testing::ElementsAre("missing text 2 in table String"));
}

TEST_F(TextTablesTest, TheAnnouncementBreaksAtSlashes) {
    StringMgr::getInstance()->setTip("a/b");
    EXPECT_EQ(StringMgr::getInstance()->getTip(), "a\nb");
}

TEST_F(TextTablesTest, NamesAreCheckedForLengthThenCharacters) {
    // The limit is 6 UTF-16 units. With its trailing space the second name has 7 and gets -352,
    // not the -354 of a bad character, since length is checked first.
    const std::pair<const char16_t*, int> cases[] = {
        {u"侠客Az09", 0}, {u"侠客Az09 ", -352}, {u"", -353},    {nullptr, -353},   {u"a b", -354},
        {u"a_b", -354},   {u"a，b", -354},      {u"a。", -354}, {u"\u2050", -354}, {u"\u2051Ａ０", 0},
    };
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(filter.IsNameLegal(cases[index].first, 6), cases[index].second) << index;

    // The char overload counts UTF-8 bytes: 侠， has 3 + 3 = 6 and fits, 侠客a has 7. It accepts the
    // comma that the UTF-16 overload refuses.
    EXPECT_EQ(filter.IsNameLegal("侠，", 6), 0);
    EXPECT_EQ(filter.IsNameLegal("侠客a", 6), -352);
    EXPECT_EQ(filter.is_a_valid_name("xAbC", 6), -351);
    EXPECT_EQ(filter.is_a_valid_name("AbC!", 6), -354);
    EXPECT_EQ(filter.CheckContent("AbC!", 6, 0, &filter.bannedWords()), -351);
    EXPECT_EQ(filter.CheckContent("AbC!", 6, 0, nullptr), 0);
}

TEST_F(TextTablesTest, ChatIsMaskedOrRefused) {
    const struct {
        std::string text;
        bool mask;
        int code;
        std::string result;
    } cases[] = {
        {"xABCYabc", true, 0, "x***Y***"}, {"好坏", true, 0, "好***"}, {"xABC", false, -354, "xABC"},
        {"Fine", false, 0, "Fine"},        {"", true, -355, ""},       {"123456abc", true, -356, "123456***"},
    };
    // Copies each case, because words_filter() masks the text in place. The last text has 9 bytes
    // against a limit of 8 and is masked even though it is refused.
    for (auto [text, mask, code, result] : cases) {
        EXPECT_EQ(filter.words_filter(text, 8, mask), code) << result;
        EXPECT_EQ(text, result);
    }
}

} // namespace
