/*
 * Collects items into the current line, cuts it where it grows too wide, and stacks finished lines
 * downwards. add() calls wrap() on overflow, and wrap(), endLine() and breakLine() finish lines
 * through placeLine(), which positions them from x = 0. Horizontal alignment waits for finish(),
 * because it depends on the widest line.
 */
#include "text/LineFlow.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::u32string_view kNeverFirst = U" \u00a0,.;:!?)]}%，。、；：！？）》」』】”’…";
constexpr std::u32string_view kNeverLast = U"\u00a0([{（《「『【“‘";
/// From here on come the scripts that are written without blanks.
constexpr char32_t kFirstWideCharacter = 0x2E80;
/// Lets a text fit a width that was measured from it.
constexpr float kWidthTolerance = 0.01F;

bool isPartOfWord(char32_t c) {
    return c > U' ' && c < kFirstWideCharacter;
}

// A blank counts as never first, so the break falls after it. Two word characters part only after
// a hyphen, while wide characters may part from any neighbour that the two lists allow.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return !isPartOfWord(before) || !isPartOfWord(after) || before == U'-';
}

} // namespace

void LineFlow::shift(TextLayout& layout, Mark begin, Mark end, Vec2 distance) {
    const auto move = [&](Rect& rect) { rect = Rect::at(rect.origin() + distance, rect.size()); };
    for (size_t i = begin.item; i < end.item; ++i)
        move(layout.items[i].box);
    for (size_t i = begin.background; i < end.background; ++i)
        move(layout.backgrounds[i].area);
}

LineFlow::LineFlow(TextLayout& layout, float width, float lineSpacing)
    : layout_(layout), width_(width), lineSpacing_(lineSpacing), lineStart_(layout.items.size()) {}

void LineFlow::setStyle(TextAlign alignment, float extraSpacing) {
    alignment_ = alignment;
    extraSpacing_ = extraSpacing;
}

void LineFlow::add(TextItem item) {
    // Blanks may hang over the edge, so that no wrapped line starts with one.
    const bool mustFit = width_ > 0 && item.character != U' ';
    lineWidth_ += item.box.width;
    layout_.items.push_back(std::move(item));
    // Repeats because what wrap() carries over may still be too wide. A single item stays, however
    // wide, which ends the loop.
    while (mustFit && lineWidth_ > width_ + kWidthTolerance && layout_.items.size() - lineStart_ > 1)
        wrap();
}

// Searches backwards for a break: when the d of "ab cd" overflows, the cut falls before c and "cd"
// moves down. With no break in the line, just the newest item moves.
void LineFlow::wrap() {
    std::vector<TextItem>& items = layout_.items;
    const size_t last = items.size() - 1;
    size_t cut = last;
    while (cut > lineStart_ && !mayBreakBetween(items[cut - 1].character, items[cut].character))
        --cut;
    if (cut == lineStart_)
        cut = last;
    // Blanks at the cut lose their width, so that they do not count when the line is aligned.
    for (size_t i = cut; i > lineStart_ && items[i - 1].character == U' '; --i)
        items[i - 1].box.width = 0;
    placeLine(cut);
}

void LineFlow::endLine() {
    if (lineStart_ < layout_.items.size())
        placeLine(layout_.items.size());
}

void LineFlow::breakLine(float emptyHeight) {
    if (lineStart_ == layout_.items.size())
        takeHeight(emptyHeight);
    endLine();
}

void LineFlow::keepGap(float gap) {
    gap_ = std::max(gap_, gap);
}

// `middle` is the height of an item's centre above the baseline: a box 20 tall with a middle of 6
// reaches 16 above and 4 below.
void LineFlow::placeLine(size_t end) {
    const std::span<TextItem> line = std::span(layout_.items).subspan(lineStart_, end - lineStart_);
    float ascent = 0;
    float descent = 0;
    for (const TextItem& item : line) {
        ascent = std::max(ascent, item.box.height / 2 + item.middle);
        descent = std::max(descent, item.box.height / 2 - item.middle);
    }
    const float baseline = takeHeight(std::round(ascent + descent)) + ascent;
    float x = 0;
    for (TextItem& item : line) {
        item.box.x = x;
        item.box.y = baseline - item.middle - item.box.height / 2;
        x += item.box.width;
    }
    lines_.push_back({{lineStart_}, {end}, x, alignment_});

    lineStart_ = end;
    lineWidth_ = 0;
    // What is left after the cut forms the new line, so its width is summed afresh.
    for (size_t i = end; i < layout_.items.size(); ++i)
        lineWidth_ += layout_.items[i].box.width;
}

// The first line gets no spacing, and a gap asked for before it is dropped. Later the larger of
// the extra spacing and the gap applies, not their sum: after 20, with spacing 2, extra 3 and gap
// 8, the top is 30.
float LineFlow::takeHeight(float height) {
    const float top = height_ > 0 ? height_ + lineSpacing_ + std::max(extraSpacing_, gap_) : 0;
    height_ = top + height;
    gap_ = 0;
    return top;
}

// The block's contents keep their arrangement and move down together. Moving lineStart_ past them
// keeps them out of the next line.
void LineFlow::addBlock(Mark begin, Size size, TextAlign alignment) {
    const Mark end = Mark::endOf(layout_);
    shift(layout_, begin, end, {0, takeHeight(size.height)});
    lines_.push_back({begin, end, size.width, alignment});
    lineStart_ = end.item;
}

Size LineFlow::finish() {
    endLine();
    float extent = 0;
    // One line that is not left-aligned widens the extent to the full width, if there is one. The
    // extent must be complete before any line is indented: a share of 0.5 moves a line of 60 by 20
    // in an extent of 100.
    for (const Line& line : lines_)
        extent = std::max({extent, line.width, line.alignment == TextAlign::Left ? 0 : width_});
    for (const Line& line : lines_) {
        if (const float indent = (extent - line.width) * leadingShare(line.alignment); indent > 0)
            shift(layout_, line.begin, line.end, {indent, 0});
    }
    return {extent, height_};
}

} // namespace engine
