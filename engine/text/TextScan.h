// The small pieces of text scanning that markup, layouts and font files share.
#pragma once

#include "core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text, std::string_view unwanted = kBlanks);

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators);

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value);

/// Reads the finite number at the front of `text` and removes it from there.
std::optional<float> takeNumber(std::string_view& text);

/// Nothing unless the whole text is the number.
std::optional<float> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

/// `#rrggbb` or `#rrggbbaa`, in either case.
std::optional<ColorRGBA> parseHexColor(std::string_view text);

/// The value of `name` in a list like `a=1 b ="two"c='3'`; empty when it is absent. Names match in any case.
std::string_view attributeIn(std::string_view list, std::string_view name);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Bytes that are not UTF-8 become replacement characters.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
