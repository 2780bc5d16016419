/*
 * Parses the text of one attribute into the kind of value a loader asks for. Each reader works on
 * the same text and needs no state from another. Text that does not fit sets the rejected mark and
 * gives a fallback value, so a setter runs to its end and the mark is checked afterwards.
 */
#include "layout/LayoutProperty.h"

#include "platform/FileUtils.h"
#include "render/SpriteFrameCache.h"
#include "text/TextScan.h"

namespace engine {

namespace {

constexpr std::string_view kListSeparators = " ,\t\r\n";

// An empty optional rejects the property and becomes `T()`, so callers go on with a zero value.
template <class T>
T valueOrReject(const std::optional<T>& value, const LayoutProperty& property) {
    if (!value)
        property.reject();
    return value.value_or(T());
}

/// `12`, `50%` or `100%-24`.
std::optional<float> parseLength(std::string_view text, float whole) {
    // With a `whole` of 320, `100%-24` gives 100 here and leaves `%-24`; once the sign is cut off,
    // `-24` is added to 320, giving 296.
    const std::optional<float> number = takeNumber(text);
    if (!number || text.empty())
        return number;
    if (!text.starts_with('%'))
        return std::nullopt;
    text.remove_prefix(1);
    const std::optional<float> extra = text.empty() ? 0 : parseNumber(text);
    return extra ? std::optional(*number * whole / 100 + *extra) : std::nullopt;
}

} // namespace

int LayoutProperty::integer() const {
    return valueOrReject(parseInteger(text_), *this);
}

float LayoutProperty::number() const {
    return valueOrReject(parseNumber(text_), *this);
}

// `false` stands first because `choice` falls back to its first entry on unknown text.
bool LayoutProperty::flag() const {
    return choice<bool>({{"false", false}, {"0", false}, {"true", true}, {"1", true}});
}

Color LayoutProperty::color() const {
    return valueOrReject(parseHexColor(text_), *this).rgb();
}

Vec2 LayoutProperty::pair() const {
    if (text_.find('%') != text_.npos)
        reject();
    return lengths();
}

Vec2 LayoutProperty::lengths() const {
    const std::vector<std::string_view> words = splitAt(text_, kListSeparators);
    if (words.empty() || words.size() > 2) {
        reject();
        return {};
    }
    // A single word is both front and back: `50%` in a parent of 200 by 100 gives (100, 50).
    return {valueOrReject(parseLength(words.front(), parentSize_.width), *this),
            valueOrReject(parseLength(words.back(), parentSize_.height), *this)};
}

Size LayoutProperty::size() const {
    const Vec2 sides = lengths();
    return {sides.x, sides.y};
}

std::vector<float> LayoutProperty::numbers() const {
    std::vector<float> values;
    for (const std::string_view word : splitAt(text_, kListSeparators))
        values.push_back(valueOrReject(parseNumber(word), *this));
    return values;
}

std::string LayoutProperty::path() const {
    return siblingPath(file_, text_);
}

SpriteFrame* LayoutProperty::frame() const {
    return text_.empty() ? nullptr : SpriteFrameCache::instance().require(text());
}

} // namespace engine
