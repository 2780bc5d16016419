// Breaks a run of text items into lines and stacks the lines from the top down.
#pragma once

#include "text/TextLayout.h"

namespace engine {

/// It places the items that are appended to a layout from its construction on, relative to its own top left corner.
class LineFlow {
public:
    /// Where the items and backgrounds of a layout end at some moment.
    struct Mark {
        size_t item = 0;
        size_t background = 0;

        static Mark endOf(const TextLayout& layout) { return {layout.items.size(), layout.backgrounds.size()}; }
    };

    /// Moves everything between two marks.
    static void shift(TextLayout& layout, Mark begin, Mark end, Vec2 distance);

    /// A width of 0 is unbounded.
    LineFlow(TextLayout& layout, float width, float lineSpacing);

    float width() const { return width_; }

    /// For the lines that end from now on.
    void setStyle(TextAlign alignment, float extraSpacing);

    void add(TextItem item);

    /// Ends the line if anything is on it.
    void endLine();
    /// Ends the line; an empty one still takes `emptyHeight`.
    void breakLine(float emptyHeight);
    /// Keeps at least this much room between the previous line and the next, if there are both.
    void keepGap(float gap);

    /// Makes a line of all that has been laid out since `begin`. The previous line must have ended before that.
    void addBlock(Mark begin, Size size, TextAlign alignment);

    /// Aligns the lines and gives their extent.
    Size finish();

private:
    struct Line {
        Mark begin;
        Mark end;
        float width = 0;
        TextAlign alignment = TextAlign::Left;
    };

    void wrap();
    void placeLine(size_t end);
    /// Reserves a line's height and gives its top.
    float takeHeight(float height);

    TextLayout& layout_;
    float width_;
    float lineSpacing_;
    float extraSpacing_ = 0;
    TextAlign alignment_ = TextAlign::Left;

    std::vector<Line> lines_;
    size_t lineStart_;
    float lineWidth_ = 0;
    float height_ = 0;
    float gap_ = 0;
};

} // namespace engine
