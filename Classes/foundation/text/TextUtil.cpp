/*
 * Cuts, replaces and reads texts through views, and returns results that own their characters.
 * escapeMarkup is built on replaceAll, and toInt on toInt64.
 */
#include "foundation/text/TextUtil.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

std::vector<std::string> splitStr(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> pieces;
    // The start may equal the size, so that a text ending in a separator still yields its last,
    // empty piece: "a,,b," gives "a", "", "b", "" with keepEmpty, and "a", "b" without.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (keepEmpty || end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<StringCell> splitStr(std::string_view text, char open, char close) {
    std::vector<StringCell> cells;
    const auto addCell = [&](bool marked, size_t start, size_t end) {
        if (end > start)
            cells.push_back({marked, std::string(text.substr(start, end - start))});
    };
    size_t plainStart = 0;
    size_t spanStart = text.npos;
    for (size_t index = 0; index < text.size(); ++index) {
        // The close mark is tested first, so the same character can serve as both marks. A later
        // open mark moves the start of the span: "a[b[1]" gives plain "a[b" and marked "[1]". An
        // open mark that is never closed stays in the plain text.
        if (text[index] == close && spanStart != text.npos) {
            addCell(false, plainStart, spanStart);
            addCell(true, spanStart, index + 1);
            plainStart = index + 1;
            spanStart = text.npos;
        } else if (text[index] == open) {
            spanStart = index;
        }
    }
    addCell(false, plainStart, text.size());
    return cells;
}

std::string escapeMarkup(std::string_view text) {
    // "&" has to go first, or the "&" of a new "&lt;" would be escaped again.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match without ever advancing, so the text is then returned unchanged.
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return lower;
}

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // Goes through 64 bits to clamp rather than wrap: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

int64_t toInt64(std::string_view text) {
    constexpr int kDecimal = 10;
    // strtoll needs a terminated string, which a view does not promise, hence the copy.
    return std::strtoll(std::string(text).c_str(), nullptr, kDecimal);
}
