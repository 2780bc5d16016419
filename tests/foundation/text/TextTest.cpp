/*
 * Pins conversions between UTF-8 and UTF-16, splitting, escaping and number parsing by their edge
 * cases.
 */
#include "foundation/text/TextUtil.h"

#include "foundation/text/Utf.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Utf, ConvertsWithinTheBasicPlane) {
    EXPECT_EQ(toUtf16("aé中"), u"aé中");
    EXPECT_EQ(toUtf8(u"aé中\uFFFF"), "aé中\xEF\xBF\xBF");
    // Four-byte sequences are not decoded: F0 becomes ?, 9F 98 is read as a two-byte sequence,
    // (0x1F << 6) | 0x18 = 0x7D8, and the last byte yields nothing.
    EXPECT_EQ(toUtf16("\xF0\x9F\x98\x80"), u"?\u07D8");
    EXPECT_EQ(toUtf16("a\xE4\xB8"), u"a");
    EXPECT_EQ(toUtf8(u"😀"), "\xED\xA0\xBD\xED\xB8\x80");
}

TEST(Utf, StopsAtTheCapacityAndWritesNoTerminator) {
    char bytes[] = "....";
    EXPECT_EQ(Utf16ToUtf8(u"中", bytes, 2), 0u);
    // The a takes one byte and 中 needs three, 4 against a capacity of 3, so no part of 中 is
    // written.
    EXPECT_EQ(Utf16ToUtf8(u"a中", bytes, 3), 1u);
    EXPECT_STREQ(bytes, "a...");
    char16_t units[] = u"...";
    EXPECT_EQ(Utf8ToUtf16("中文字", units, 2), 2u);
    EXPECT_EQ(std::u16string(units), u"中文.");
}

TEST(TextUtil, SplitsAtASeparator) {
    EXPECT_THAT(splitStr("a,,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(splitStr("a,,b,", ',', true), ElementsAre("a", "", "b", ""));
}

TEST(TextUtil, SplitsIntoPlainAndMarkedCells) {
    // An opening mark counts only if a closing one follows before the next opening one, so a[b
    // stays plain. Unpaired marks remain in the text.
    const std::pair<const char*, std::vector<StringCell>> cases[] = {
        {"ab[12]cd", {{false, "ab"}, {true, "[12]"}, {false, "cd"}}},
        {"a[b[c]d", {{false, "a[b"}, {true, "[c]"}, {false, "d"}}},
        {"]a[bc", {{false, "]a[bc"}}},
        {"[1][]]", {{true, "[1]"}, {true, "[]"}, {false, "]"}}},
        {"", {}},
    };
    for (const auto& [text, cells] : cases)
        EXPECT_EQ(splitStr(text, '[', ']'), cells) << text;
}

TEST(TextUtil, EscapesMarkupOnce) {
    // The & of the input is escaped, those of the new entities are not.
    EXPECT_EQ(escapeMarkup("<a>&lt;"), "&lt;a&gt;&amp;lt;");
    EXPECT_EQ(replaceAll("aa", "", "b"), "aa");
}

TEST(TextUtil, ReadsLeadingNumbers) {
    EXPECT_EQ(toInt(" -12x"), -12);
    EXPECT_EQ(toInt("x12"), 0);
    EXPECT_EQ(toInt("99999999999999999999"), INT32_MAX);
}

} // namespace
