/*
 * Checks two forging tabs without a screen: the markup that lists a piece's identified attributes,
 * by counting its tags and values, and the number of holes the inlay tab takes as open. Each test
 * fills a tagEquipSpec by hand.
 */
#include "items/forging/JianDingNode.h"
#include "items/forging/XiangQianNode.h"

#include <gtest/gtest.h>

namespace {

size_t occurrences(const std::string& text, std::string_view part) {
    size_t count = 0;
    // The search resumes behind the whole match, so `part` must not be empty: it would match at
    // the same place for ever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// An attribute that the tabs give no name, so that no text of the string table is needed.
constexpr ERoleAttribute kUnnamed{99};

} // namespace

TEST(IdentifyTab, ListsTheIdentifiedAttributesTwoToARow) {
    struct Case {
        int attributes;
        size_t rows;
    };
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 1}, {4, 2}, {5, 3}}) {
        tagEquipSpec spec{};
        spec.attributes.fill({ERoleAttribute::None, 0});
        spec.attributes[0] = {kUnnamed, 7};
        // The values are the indices, so the first is +0 and, with five at most, none is mistaken
        // for the base attribute's +7.
        for (int index = 0; index < c.attributes; ++index)
            spec.attributes[tagEquipSpec::kBaseAttributeCount + index] = {kUnnamed, index};
        const std::string markup = identifiedAttributesMarkup(spec);
        EXPECT_EQ(occurrences(markup, "<tr>"), c.rows) << c.attributes;
        EXPECT_EQ(occurrences(markup, "</tr>"), c.rows) << c.attributes;
        EXPECT_EQ(occurrences(markup, "<td "), static_cast<size_t>(c.attributes)) << c.attributes;
        EXPECT_EQ(occurrences(markup, "+0"), c.attributes > 0 ? 1U : 0U) << "a value of 0 is listed too";
        EXPECT_EQ(occurrences(markup, "+7"), 0U) << "base attributes are not identified ones";
        EXPECT_TRUE(markup.ends_with("</table>"));
    }
}

TEST(InlayTab, LooksAtNoMoreHolesThanThereAre) {
    // Any number above five counts as five, up to 255, the largest the byte holds.
    for (const auto& [opened, counted] : {std::pair{0, 0}, {2, 2}, {5, 5}, {6, 5}, {255, 5}}) {
        tagEquipSpec spec{};
        spec.openHoles = static_cast<uint8_t>(opened);
        EXPECT_EQ(openedHoles(spec), counted) << opened;
    }
}
