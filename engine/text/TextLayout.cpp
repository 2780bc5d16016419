/*
 * Turns markup into placed characters, pictures, backgrounds and links. Typesetter reads its
 * tokens with one cursor: flowContent feeds them to a LineFlow until the markup or the cell ends,
 * and a table leads through addRow and flowCell back into flowContent. All levels append to the
 * same layout, so the marks taken around a cell's content name the stretch to shift once its place
 * is known. The pens, the open link and the pending separator are shared by all levels too. At the
 * end, run turns y upwards and finds the areas of the links.
 */
#include "text/TextLayout.h"

#include "text/Font.h"
#include "text/InlineItems.h"
#include "text/LineFlow.h"

#include <algorithm>

namespace engine {

namespace {

using Element = MarkupElement;
using Mark = LineFlow::Mark;

// Tables within tables recurse, so this bounds the call depth however deeply the markup nests
// them.
constexpr int kMaxTableDepth = 8;

/// `12`, `12px` or a percentage of `whole`; 0 for anything else.
float measureOf(std::string_view text, float whole = 0) {
    // takeNumber moves `text` past the number, which brings a `%` to the front: `50%` of 200 gives
    // 100. Negative numbers count as 0 and percentages above 100 as 100.
    const float number = std::max(takeNumber(text).value_or(0), 0.0F);
    return text.starts_with('%') ? std::min(number, 100.0F) * whole / 100 : number;
}

TextAlign alignmentOf(std::string_view word, TextAlign otherwise) {
    if (equalsIgnoringCase(word, "center"))
        return TextAlign::Center;
    if (equalsIgnoringCase(word, "right"))
        return TextAlign::Right;
    return equalsIgnoringCase(word, "left") ? TextAlign::Left : otherwise;
}

/// The share of a cell's spare height that goes above its content.
float shareAbove(std::string_view verticalAlignment) {
    return verticalAlignment == "top" ? 0.0F : verticalAlignment == "bottom" ? 1.0F : 0.5F;
}

std::optional<ColorRGBA> backgroundOf(const MarkupToken& tag) {
    const std::optional<ColorRGBA> color = parseHexColor(tag.attribute("bgcolor"));
    // A fully transparent colour counts as none, so it adds no background.
    return color && color->a > 0 ? color : std::nullopt;
}

// Opening tags count too, so `<td>a<td>b` gives two cells without a `</td>`. An opening table does
// not, as it belongs inside the cell.
bool endsCell(const MarkupToken& token) {
    return token.element == Element::Row || token.element == Element::Cell ||
           (token.element == Element::Table && token.closes);
}

class Typesetter {
public:
    Typesetter(std::string_view markup, const TypesetOptions& options)
        : options_(options), tokens_(tokenizeMarkup(markup)), pens_{{FontCache::instance().find(options.font)}} {}

    TextLayout run() {
        layout_.size = flowContent(options_.width, options_.alignment);
        // Mirrors a box within the height of the text: in a layout 100 high, a box of height 20 at
        // y 10 gets y 70.
        const auto flip = [this](Rect& rect) { rect.y = layout_.size.height - rect.maxY(); };
        for (TextItem& item : layout_.items)
            flip(item.box);
        for (TextBackground& background : layout_.backgrounds)
            flip(background.area);
        // Has to follow the flip: it compares boxes whose y runs up, and the link backgrounds that
        // it adds must not be turned again.
        findLinkAreas();
        return std::move(layout_);
    }

private:
    /// What the open font elements say.
    struct Pen {
        const Font* font = nullptr;
        // While this is empty, text takes the fill colour of its font's style.
        std::optional<ColorRGBA> color;
    };

    /// The whole label or one cell.
    struct Block {
        LineFlow flow;
        TextAlign alignment;
        float paragraphMargin = 0;
    };

    // A cell that is laid out but not yet in its place in the table. The marks enclose what it
    // added to the layout; `width` includes the padding and `content` does not.
    struct Cell {
        const MarkupToken* tag;
        Mark begin;
        Mark end;
        Size content;
        float width;
    };

    const MarkupToken* peek() const { return next_ < tokens_.size() ? &tokens_[next_] : nullptr; }

    /// Lays out tokens up to the end of the markup or, inside a table, of the cell.
    Size flowContent(float width, TextAlign alignment) {
        Block block{LineFlow(layout_, width, options_.lineSpacing), alignment};
        block.flow.setStyle(alignment, 0);
        // The token that ends a cell is left for the caller to read. Outside tables, stray row and
        // cell tags reach handle, which ignores them.
        while (peek() && !(tableDepth_ > 0 && endsCell(*peek())))
            handle(tokens_[next_++], block);
        return block.flow.finish();
    }

    void handle(const MarkupToken& token, Block& block) {
        if (token.element == Element::Text)
            addText(token.body, block.flow);
        else if (token.element == Element::Font)
            changePen(token);
        else if (token.element == Element::Paragraph)
            changeParagraph(token, block);
        else if (token.element == Element::Link)
            changeLink(token);
        else if (token.opens(Element::Break))
            addText("\n", block.flow);
        else if (token.opens(Element::Image) || token.opens(Element::Layout))
            addInlineItem(token, block.flow);
        else if (token.opens(Element::Table) && tableDepth_ < kMaxTableDepth)
            addTable(token, block.flow);
    }

    void addText(std::string_view raw, LineFlow& flow) {
        const std::string text = unescapeMarkup(raw);
        recordText(text);
        const Font* font = pens_.back().font;
        if (!font)
            return;
        TextItem item{.font = font, .middle = font->middle(), .link = link_};
        item.color = pens_.back().color.value_or(font->style().fill);
        item.box.height = font->lineHeight();
        for (const char32_t character : decodeUtf8(text)) {
            // A tab is set as a space. Other control characters but the newline are left out of
            // the items, though the plain text keeps them.
            item.character = character == U'\t' ? U' ' : character;
            if (character == U'\n') {
                flow.breakLine(item.box.height);
            } else if (item.character >= U' ') {
                item.box.width = font->advance(item.character);
                flow.add(item);
            }
        }
    }

    void recordText(const std::string& text) {
        // The separator waits for text to follow, so none trails at the end, and it is dropped at
        // the start or after a newline. `<p>a</p><p>b</p>` thus gives `a`, one newline and `b`,
        // though four tags asked for one.
        if (separator_ && !layout_.plainText.empty() && !layout_.plainText.ends_with('\n'))
            layout_.plainText += *separator_;
        separator_.reset();
        layout_.plainText += text;
        if (link_ != TextItem::kNoLink)
            layout_.links[link_].text += text;
    }

    void addInlineItem(const MarkupToken& tag, LineFlow& flow) {
        std::optional<TextItem> item = makeInlineItem(tag);
        if (!item)
            return;
        item->middle = pens_.back().font ? pens_.back().font->middle() : 0;
        item->link = link_;
        flow.add(std::move(*item));
    }

    void changePen(const MarkupToken& tag) {
        if (tag.closes) {
            // The bottom pen holds the label's default font and stays, so that a stray `</font>`
            // never empties the stack that other methods take the back of.
            if (pens_.size() > 1)
                pens_.pop_back();
            return;
        }
        // Starting from the pen in force lets an element that names only a colour keep the face
        // around it, and the other way round.
        Pen pen = pens_.back();
        if (const std::string_view face = tag.attribute("face"); !face.empty())
            pen.font = FontCache::instance().find(face);
        if (const std::optional<ColorRGBA> color = parseHexColor(tag.attribute("color")))
            pen.color = color;
        pens_.push_back(pen);
    }

    void changeParagraph(const MarkupToken& tag, Block& block) {
        block.flow.endLine();
        // Closing tags come here as well. The margin of the paragraph that ends is used before the
        // tag's own replaces it; a plain `</p>` has no style, so margin and padding return to 0
        // and the alignment to the block's.
        block.flow.keepGap(block.paragraphMargin);
        block.paragraphMargin = measureOf(tag.style("margin"));
        block.flow.keepGap(block.paragraphMargin);
        block.flow.setStyle(alignmentOf(tag.style("text-align"), block.alignment), measureOf(tag.style("padding")));
        separator_ = '\n';
    }

    void changeLink(const MarkupToken& tag) {
        link_ = tag.closes ? TextItem::kNoLink : static_cast<int>(layout_.links.size());
        if (tag.closes)
            return;
        layout_.links.push_back({parseInteger(trimmed(tag.attribute("id"))).value_or(0),
                                 std::string(tag.attribute("name")), std::string(tag.attribute("value"))});
        // Pushed even when there is no colour, so that a link has the same index here as in the
        // layout's links.
        linkBackgrounds_.push_back(backgroundOf(tag));
    }

    void addTable(const MarkupToken& tag, LineFlow& flow) {
        flow.endLine();
        const Mark begin = Mark::endOf(layout_);
        const float width = measureOf(tag.attribute("width"), flow.width());
        const std::optional<ColorRGBA> color = backgroundOf(tag);
        // Entered before the cells add theirs, so that the table's background lies beneath them.
        // Its area is filled in below, once the size is known.
        if (color)
            layout_.backgrounds.push_back({{}, *color});

        Size size{width, 0};
        ++tableDepth_;
        // Row tags and stray content between rows are skipped. addRow starts at an opening cell
        // and reads at least that token, so the loop always moves on.
        while (peek() && !(peek()->element == Element::Table && peek()->closes)) {
            if (peek()->opens(Element::Cell))
                addRow(tag, width, size);
            else
                ++next_;
        }
        // Skips the closing tag. If the markup ended first, the cursor goes past the end, which
        // peek also reports as the end.
        ++next_;
        --tableDepth_;

        if (color)
            layout_.backgrounds[begin.background].area = Rect::at({}, size);
        flow.addBlock(begin, size, alignmentOf(tag.attribute("align"), TextAlign::Left));
        separator_ = '\n';
    }

    /// Lays out the cells up to the end of their row below what the table has so far, and grows its size.
    void addRow(const MarkupToken& table, float tableWidth, Size& tableSize) {
        const float padding = measureOf(table.attribute("cellpadding"));
        const float spacing = measureOf(table.attribute("cellspacing"));
        // Cells that name no width share the table's evenly: three in a table 300 wide get 100
        // each. The cursor is at an opening cell, so the count is at least 1. Without a table
        // width the result is 0, which lets a cell be as wide as its content.
        const float evenWidth = tableWidth > 0 ? tableWidth / static_cast<float>(countCellsInRow()) : 0;
        std::vector<Cell> cells;
        float height = 0;
        while (peek() && (peek()->element == Element::Cell || !endsCell(*peek()))) {
            const MarkupToken& tag = tokens_[next_++];
            if (!tag.opens(Element::Cell))
                continue;
            // Set before the cell is laid out, as its first text uses it up: in the plain text a
            // new row starts a line, and further cells follow after a space.
            separator_ = cells.empty() ? '\n' : ' ';
            const float width = measureOf(tag.attribute("width"), tableWidth);
            cells.push_back(flowCell(tag, width > 0 ? width : evenWidth, padding));
            height = std::max({height, cells.back().content.height + 2 * padding, measureOf(tag.attribute("height"))});
        }

        // Spacing goes only between rows: below 40 points of table with a spacing of 4, the next
        // row starts at 44.
        Vec2 corner(0, tableSize.height > 0 ? tableSize.height + spacing : 0);
        for (const Cell& cell : cells) {
            // This waits until all cells are known, as the tallest sets the height. In a row 50
            // high, content of 20 with a padding of 5 leaves 20 to spare; centred, it gets 10
            // above and so moves down by 15.
            const float above =
                (height - cell.content.height - 2 * padding) * shareAbove(cell.tag->attribute("valign"));
            LineFlow::shift(layout_, cell.begin, cell.end, corner + Vec2(padding, padding + above));
            // flowCell adds the cell's background right after taking its begin mark, so that index
            // is the cell's own and not that of a table inside it.
            if (backgroundOf(*cell.tag))
                layout_.backgrounds[cell.begin.background].area = Rect::at(corner, {cell.width, height});
            tableSize.width = std::max(tableSize.width, corner.x + cell.width);
            corner.x += cell.width + spacing;
        }
        tableSize.height = corner.y + height;
    }

    Cell flowCell(const MarkupToken& tag, float width, float padding) {
        const Mark begin = Mark::endOf(layout_);
        if (const std::optional<ColorRGBA> color = backgroundOf(tag))
            layout_.backgrounds.push_back({{}, *color});
        const Size content =
            flowContent(std::max(width - 2 * padding, 0.0F), alignmentOf(tag.attribute("align"), TextAlign::Left));
        return {&tag, begin, Mark::endOf(layout_), content, width > 0 ? width : content.width + 2 * padding};
    }

    // Looks ahead from the cursor without moving it. Cells of nested tables are passed over by
    // depth, and a row tag or the end of the table itself stops the count.
    int countCellsInRow() const {
        int cells = 0;
        int nestedTables = 0;
        for (const MarkupToken& token : std::span(tokens_).subspan(next_)) {
            if (nestedTables == 0 && token.element != Element::Cell && endsCell(token))
                break;
            if (token.element == Element::Table)
                nestedTables += token.closes ? -1 : 1;
            else if (nestedTables == 0 && token.opens(Element::Cell))
                ++cells;
        }
        return cells;
    }

    void findLinkAreas() {
        for (const TextItem& item : layout_.items) {
            if (item.link == TextItem::kNoLink)
                continue;
            std::vector<Rect>& areas = layout_.links[item.link].areas;
            const Rect& box = item.box;
            // As y runs up, a centre below the last area's lower edge means a new line, and so
            // does a start left of that area. Otherwise the area grows to take in the box, so
            // taller or lower items on the same line do not split it.
            if (areas.empty() || box.center().y < areas.back().y || box.x < areas.back().x)
                areas.push_back(box);
            else
                areas.back() = Rect::between({areas.back().x, std::min(areas.back().y, box.y)},
                                             {box.maxX(), std::max(areas.back().maxY(), box.maxY())});
        }
        // Added after those of tables and cells, so that a link's background lies over them.
        for (size_t link = 0; link < linkBackgrounds_.size(); ++link) {
            if (!linkBackgrounds_[link])
                continue;
            for (const Rect& area : layout_.links[link].areas)
                layout_.backgrounds.push_back({area, *linkBackgrounds_[link]});
        }
    }

    // Held by reference, and the tokens point into the markup, so both must outlive the
    // typesetter; typeset uses it up within one call.
    const TypesetOptions& options_;
    const std::vector<MarkupToken> tokens_;
    size_t next_ = 0;
    std::vector<Pen> pens_;
    int link_ = TextItem::kNoLink;
    int tableDepth_ = 0;
    /// What goes into the plain text before whatever text comes next.
    std::optional<char> separator_;
    std::vector<std::optional<ColorRGBA>> linkBackgrounds_;
    TextLayout layout_;
};

} // namespace

TextLayout typeset(std::string_view markup, const TypesetOptions& options) {
    return Typesetter(markup, options).run();
}

} // namespace engine
