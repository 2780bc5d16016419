/*
 * Cuts text into views and turns them into numbers, colours and decoded characters. The take and
 * skip helpers shorten the caller's view from the front, so a scan is a chain of calls on one view
 * that moves forward without copying. The views returned point into the caller's buffer, which has
 * to outlive them.
 */
#include "text/TextScan.h"

#include <utf8/unchecked.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

/// Removes and returns what comes before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // The stop itself stays at the front of `text`. Without one, npos takes the whole rest.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipBlanks(std::string_view& text) {
    // The search gives npos when nothing but blanks is left, and removing more than the size is
    // undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// A quoted value ends at the same kind of quote, so the other kind may occur in it. If the quote
// is never closed, the value is all the rest.
std::string_view takeAttributeValue(std::string_view& text) {
    skipBlanks(text);
    if (!text.starts_with('"') && !text.starts_with('\''))
        return takeUntil(text, kBlanks);
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    const std::string_view value = takeUntil(text, quote);
    if (!text.empty())
        text.remove_prefix(1);
    return value;
}

// from_chars skips no blanks and takes no plus sign, and `end` shows whether anything follows:
// "12" gives 12, while "12 " and "+12" give nothing, as does a number too large for T.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view trimmed(std::string_view text, std::string_view unwanted) {
    const size_t first = text.find_first_not_of(unwanted);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(unwanted) + 1 - first);
}

std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        if (const std::string_view piece = trimmed(takeUntil(text, separators)); !piece.empty())
            pieces.push_back(piece);
        // takeUntil stopped in front of the separator, which has to go for the loop to advance.
        if (!text.empty())
            text.remove_prefix(1);
    }
    return pieces;
}

// The search resumes behind the inserted value, so a placeholder inside the value is not replaced
// in turn.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::optional<float> takeNumber(std::string_view& text) {
    // Far beyond any measure, yet safe to add up and to convert to int.
    constexpr float kLargest = 1e6F;
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // Written as a negation to refuse NaN too, which compares false with everything. On failure
    // `text` stays as it was.
    if (error != std::errc() || !(std::abs(value) <= kLargest))
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

std::optional<float> parseNumber(std::string_view text) {
    const std::optional<float> value = takeNumber(text);
    return text.empty() ? value : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<ColorRGBA> parseHexColor(std::string_view text) {
    constexpr int kHex = 16;
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()))
        return std::nullopt;
    const std::optional<uint32_t> digits = parseWhole<uint32_t>(text.substr(1), kHex);
    if (!digits)
        return std::nullopt;
    // Six digits move up to make room for alpha: "#102030" becomes 0x10203000 with kOpaque added,
    // so red, green and blue are 16, 32 and 48.
    const uint32_t rgba = hasAlpha ? *digits : *digits << 8 | kOpaque;
    const auto channel = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return ColorRGBA{channel(24), channel(16), channel(8), channel(0)};
}

std::string_view attributeIn(std::string_view list, std::string_view name) {
    for (skipBlanks(list); !list.empty(); skipBlanks(list)) {
        const std::string_view key = takeUntil(list, "= \t\r\n");
        skipBlanks(list);
        if (!list.starts_with('='))
            continue;
        list.remove_prefix(1);
        // Taken even when the name does not match, so that words inside another attribute's quotes
        // are not read as names.
        const std::string_view value = takeAttributeValue(list);
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return {};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale; other bytes have to be equal.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

std::u32string decodeUtf8(std::string_view text) {
    // Outside the block because `text` may view it until the end. The unchecked decoder below
    // relies on valid input.
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
        text = mended;
    }
    std::u32string decoded;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

} // namespace engine
