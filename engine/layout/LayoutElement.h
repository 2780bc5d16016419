// The XML of a layout or style file, with the place of everything in it for error lines.
#pragma once

#include "layout/LayoutProperty.h"

#include <string>
#include <vector>

namespace engine {

struct SourcePlace {
    /// Kept for as long as the program runs, so that places copy for nothing.
    const std::string* file = nullptr;
    int line = 0;

    /// Writes the error line, and returns false for the caller to pass on.
    bool fail(std::string_view problem) const;
};

struct LayoutAttribute {
    std::string name;
    std::string value;
    SourcePlace place;

    LayoutProperty property(Size parentSize = {}) const { return {name, value, *place.file, parentSize}; }

    bool failAsUnknown() const;
    bool failAsUnreadable() const;
};

using LayoutAttributes = std::vector<LayoutAttribute>;

const LayoutAttribute* findAttribute(const LayoutAttributes& attributes, std::string_view name);

/// Text content is kept as the attribute `text`.
struct LayoutElement {
    std::string name;
    SourcePlace place;
    LayoutAttributes attributes;
    std::vector<LayoutElement> children;

    /// Empty when there is no such attribute.
    std::string_view valueOf(std::string_view attribute) const;

    /// Whether every attribute is one of these; if not, it writes the error line.
    bool hasOnly(std::initializer_list<std::string_view> known) const;
};

/// The root element of a file, parsed on first use and then kept. Null, with an error line, when the file is missing or
/// broken or the root has another name. `wantedAt` is the place that refers to the file, if any does.
const LayoutElement* loadLayoutFile(const std::string& path, std::string_view rootName, const SourcePlace* wantedAt);

/// Drops every kept file, so that the next use reads it again. Only between readings: what was handed out dies.
void forgetLayoutFiles();

} // namespace engine
