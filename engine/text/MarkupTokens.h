// Cuts markup into tags and text. It accepts anything: what is not a tag is text.
#pragma once

#include "text/TextScan.h"

namespace engine {

enum class MarkupElement { Text, Paragraph, Font, Break, Image, Layout, Link, Table, Row, Cell };

struct MarkupToken {
    MarkupElement element = MarkupElement::Text;
    bool closes = false;
    /// The raw text, or the attributes of a tag.
    std::string_view body;

    bool opens(MarkupElement kind) const { return element == kind && !closes; }
    std::string_view attribute(std::string_view name) const { return attributeIn(body, name); }
    /// A property in the attribute `style`.
    std::string_view style(std::string_view property) const;
};

/// Unknown tags are dropped, and so are the newlines next to tags. `<x/>` gives an opening and a closing token.
/// The tokens point into `markup`.
std::vector<MarkupToken> tokenizeMarkup(std::string_view markup);

/// Replaces the entities in the text of a token.
std::string unescapeMarkup(std::string_view text);

} // namespace engine
