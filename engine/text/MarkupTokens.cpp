/*
 * Cuts markup in one pass: what lies before a tag becomes a text token, and a known tag becomes
 * one token or two. A `<` that starts no tag stays in the text around it. Tokens are views into
 * the caller's string, which must outlive them, and their entities stay encoded until
 * unescapeMarkup makes a copy.
 */
#include "text/MarkupTokens.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::pair<std::string_view, MarkupElement> kElements[] = {
    {"font", MarkupElement::Font},  {"p", MarkupElement::Paragraph}, {"br", MarkupElement::Break},
    {"a", MarkupElement::Link},     {"button", MarkupElement::Link}, {"img", MarkupElement::Image},
    {"ccb", MarkupElement::Layout}, {"table", MarkupElement::Table}, {"tr", MarkupElement::Row},
    {"td", MarkupElement::Cell},
};

/// The ampersand comes last, so that what it leaves behind is not replaced again.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", "\u00a0"}, {"&amp;", "&"}};

constexpr std::string_view kNewlines = "\r\n";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// What lies between the brackets, when `text` starts with a tag.
std::optional<std::string_view> tagAt(std::string_view text) {
    // The search also stops at another `<`, so in `a < b <p>` the first bracket stays text. Since
    // a `>` was found, the index of the supposed letter is in range: for `</>` it hits the `>`
    // itself, which is no letter.
    const size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>' || !isLetter(text[text[1] == '/' ? 2 : 1]))
        return std::nullopt;
    return text.substr(1, end - 1);
}

void addText(std::string_view text, std::vector<MarkupToken>& tokens) {
    // Blank text with a newline in it counts as indentation between tags and goes, while a lone
    // space, as in `</font> <font>`, stays.
    const bool onlyIndents = trimmed(text).empty() && text.find('\n') != text.npos;
    text = trimmed(text, kNewlines);
    if (!text.empty() && !onlyIndents)
        tokens.push_back({MarkupElement::Text, false, text});
}

void addTag(std::string_view tag, std::vector<MarkupToken>& tokens) {
    const bool closes = tag.starts_with('/');
    const bool closesItself = tag.ends_with('/');
    tag = trimmed(tag, "/");
    const std::string_view name = tag.substr(0, tag.find_first_of(kBlanks));
    for (const auto& [known, element] : kElements) {
        if (!equalsIgnoringCase(name, known))
            continue;
        tokens.push_back({element, closes, tag.substr(name.size())});
        if (closesItself)
            tokens.push_back({element, true, {}});
        return;
    }
}

} // namespace

std::string_view MarkupToken::style(std::string_view property) const {
    // The first declaration of a property wins.
    for (const std::string_view declaration : splitAt(attribute("style"), ";")) {
        const size_t colon = declaration.find(':');
        if (colon != declaration.npos && equalsIgnoringCase(trimmed(declaration.substr(0, colon)), property))
            return trimmed(declaration.substr(colon + 1));
    }
    return {};
}

std::vector<MarkupToken> tokenizeMarkup(std::string_view markup) {
    std::vector<MarkupToken> tokens;
    size_t textStart = 0;
    for (size_t at = markup.find('<'); at != markup.npos; at = markup.find('<', at + 1)) {
        const std::optional<std::string_view> tag = tagAt(markup.substr(at));
        if (!tag)
            continue;
        addText(markup.substr(textStart, at - textStart), tokens);
        addTag(*tag, tokens);
        // In `ab<br>c` the tag is found at 2 and its inside has 2 characters, so text goes on at
        // 6.
        textStart = at + tag->size() + std::string_view("<>").size();
    }
    addText(markup.substr(textStart), tokens);
    return tokens;
}

std::string unescapeMarkup(std::string_view text) {
    std::string plain(text);
    if (text.find('&') != text.npos) {
        for (const auto& [entity, character] : kEntities)
            replaceAll(plain, entity, character);
    }
    return plain;
}

} // namespace engine
