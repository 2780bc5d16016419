/*
 * Substitutes values into texts and wraps texts in font elements. Replacement rests on one helper
 * that reports where it left off, which lets a second search continue behind the first value. The
 * markup functions each convert one argument and end in a single formatter.
 */
#include "ui/text/TextHelpers.h"

#include "foundation/text/Utf.h"
#include "scene/TextNode.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned kMaxNameBytes = 256;

/// Returns where the value ends, or `from` when there was nothing to replace.
size_t replaceFrom(std::string& text, size_t from, std::string_view placeholder, std::string_view value) {
    // An empty placeholder would be found at once and the value inserted there, so it counts as
    // absent.
    const size_t at = placeholder.empty() ? std::string::npos : text.find(placeholder, from);
    if (at == std::string::npos)
        return from;
    text.replace(at, placeholder.size(), value);
    return at + value.size();
}

} // namespace

std::string replaceStr(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string result(text);
    replaceFrom(result, 0, placeholder, value);
    return result;
}

std::string replaceStrL(std::string_view text, std::string_view placeholder1, std::string_view value1,
                        std::string_view placeholder2, std::string_view value2) {
    std::string result(text);
    // The inner call runs first and yields the start of the second search. "** of **" with the
    // values 3 and 5 becomes "3 of **", and the search from index 1 then gives "3 of 5".
    replaceFrom(result, replaceFrom(result, 0, placeholder1, value1), placeholder2, value2);
    return result;
}

void setLabelString(Node* label, const std::string& text) {
    auto* textNode = dynamic_cast<engine::TextNode*>(label);
    // A null label is passed over before ensure is reached, which leaves ensure for nodes that are
    // not text nodes.
    if (label && ensure(textNode))
        textNode->setString(text);
}

bool hasOnlyDigits(std::string_view text) {
    // An empty text passes too, as all_of holds for an empty range.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string convertName(std::u16string_view name) {
    // A view need not end in a zero, so the copy provides the terminated string that is passed on.
    const std::u16string terminated(name);
    std::array<char, kMaxNameBytes> buffer{};
    return {buffer.data(), Utf16ToUtf8(terminated.c_str(), buffer.data(), kMaxNameBytes)};
}

namespace quib {

std::string createHtmlLabelString(std::string_view text, std::string_view faceSize, std::string_view color) {
    return fmt::format("<font face='font{}' color='{}'>{}</font>", faceSize, color, text);
}

std::string getHLStr_S2(std::string_view text, int faceSize, std::string_view color) {
    return createHtmlLabelString(text, std::to_string(faceSize), color);
}

std::string getHLStr_N2(long long number, int faceSize, std::string_view color) {
    return getHLStr_S2(std::to_string(number), faceSize, color);
}

} // namespace quib
