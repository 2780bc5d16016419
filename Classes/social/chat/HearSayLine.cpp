/*
 * Walks the pattern once from left to right and builds the banner's markup and the chat's plain
 * words side by side, piece by piece.
 */
#include "social/chat/HearSayLine.h"

#include "ui/UiConstants.h"
#include "ui/text/TextHelpers.h"

HearSayLine replaceStr_X(std::string_view pattern, std::initializer_list<HearSayValue> values) {
    constexpr auto kPatternColor = "#ffffff";
    HearSayLine line;
    const auto append = [&line](std::string_view piece, std::string_view color) {
        if (piece.empty())
            return;
        line.markup += quib::getHLStr_S2(escapeMarkup(piece), kFontNormal, color);
        line.text += piece;
    };

    for (const HearSayValue& value : values) {
        const size_t found = pattern.find(value.placeholder);
        if (found == std::string_view::npos)
            continue;
        append(pattern.substr(0, found), kPatternColor);
        append(value.text, value.color);
        // What lies before this point is already written and is not searched again, so the values
        // must be listed in the order of the pattern.
        pattern.remove_prefix(found + value.placeholder.size());
    }
    append(pattern, kPatternColor);
    return line;
}
