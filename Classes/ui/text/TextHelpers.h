// Filling in the placeholders of texts, and the fragments from which markup is composed.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/text/TextUtil.h"

#include <concepts>
#include <string>
#include <string_view>

/// What most texts of the string table have in the place of a value.
inline constexpr std::string_view kPlaceholder = "**";

/// Replaces the first occurrence of the placeholder; a text without it is returned as it is.
std::string replaceStr(std::string_view text, std::string_view placeholder, std::string_view value);

template <std::integral T>
std::string replaceStr(std::string_view text, std::string_view placeholder, T value) {
    return replaceStr(text, placeholder, std::to_string(value));
}

/// Replaces the first `placeholder1`, and then the first `placeholder2` after it.
std::string replaceStrL(std::string_view text, std::string_view placeholder1, std::string_view value1,
                        std::string_view placeholder2, std::string_view value2);

/// Shows a text or a number in a label of any kind; nothing for null: `setLabelString(child(kTagPrice), price)`.
void setLabelString(Node* label, const std::string& text);

template <std::integral T>
void setLabelString(Node* label, T value) {
    setLabelString(label, std::to_string(value));
}

/// Whether no character is anything but a decimal digit.
bool hasOnlyDigits(std::string_view text);

/// UTF-16 as UTF-8, cut after 256 bytes.
std::string convertName(std::u16string_view name);

/// Font elements for a rich label. None escapes its text: pass what a player or a server wrote through escapeMarkup.
namespace quib {

std::string createHtmlLabelString(std::string_view text, std::string_view faceSize, std::string_view color);
std::string getHLStr_S2(std::string_view text, int faceSize, std::string_view color);
std::string getHLStr_N2(long long number, int faceSize, std::string_view color);

} // namespace quib
