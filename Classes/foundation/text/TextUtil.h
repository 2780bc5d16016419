// Cutting, reading and escaping UTF-8 texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One piece of a text cut at its marks. A marked piece includes both marks.
struct StringCell {
    bool marked = false;
    std::string text;

    bool operator==(const StringCell&) const = default;
};

/// The pieces between the separators.
std::vector<std::string> splitStr(std::string_view text, char separator, bool keepEmpty = false);

/// Cuts a text into plain stretches and the spans from an `open` to the next `close`, such as the faces in "hi[12]".
std::vector<StringCell> splitStr(std::string_view text, char open, char close);

/// Makes a text safe to put between markup tags. Everything that a player or a server wrote goes through here.
std::string escapeMarkup(std::string_view text);

/// Replaces every occurrence of `from`; what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string toLowerAscii(std::string_view text);

/// The decimal number that a text starts with, after blanks and a sign: 0 if none, the nearest limit if too large.
int toInt(std::string_view text);
int64_t toInt64(std::string_view text);
