// A label that lays out the small HTML-like language of docs/formats/markup.md and reports taps on its links.
#pragma once

#include "input/Touch.h"
#include "scene/TextNode.h"
#include "text/TextAlign.h"

#include <memory>
#include <span>

namespace engine {

class LinkTouchHandler;
class TextMesh;
struct TextLayout;

/// An `a` or `button` element.
struct TextLink {
    int id = 0;
    std::string name;
    std::string value;
    /// What the player reads in it.
    std::string text;
    /// One rectangle for each line that it covers, in the label's space.
    std::vector<Rect> areas;
};

/// The content size follows every change at once. It is the extent of the text: only centred or right-aligned lines
/// and tables take up the preferred width. The anchor starts at the bottom left.
///
/// What Node::setColor and Node::setOpacity store tints the whole text. A subclass that writes its colour and opacity
/// into the markup keeps them to itself.
class RichLabel : public TextNode {
public:
    using LinkHandler = std::function<void(const TextLink& link, const Touch& touch)>;

    static Ref<RichLabel> create(const std::string& markup = {}, Size preferredSize = {});

    RichLabel();
    ~RichLabel() override;

    /// The label's string is its markup, unless a subclass makes it something else.
    void setString(const std::string& markup) override { setMarkup(markup); }
    const std::string& getString() const override { return markup_; }
    void setMarkup(const std::string& markup);
    const std::string& markup() const { return markup_; }

    /// The visible text, with a newline for each `br` and between paragraphs, and none where a line merely wraps.
    std::string plainText() const override;

    /// Lines wrap at the width, unless it is 0. The height is only kept: text is never cut off.
    Size preferredSize() const { return preferredSize_; }
    void setPreferredSize(Size size);
    /// What a layout file's `dimensions` sets.
    virtual void setDimensions(Size size) { setPreferredSize(size); }

    /// The font and the alignment of text whose markup names none.
    void setDefaultFont(std::string_view alias);
    void setFontSize(float size) override;
    virtual void setHorizontalAlignment(TextAlign align);

    /// Extra points between lines.
    void setLineSpacing(float spacing);

    // Links. The label shares its touches, so that a list under it still scrolls, and takes none without a handler.

    std::span<const TextLink> links() const;
    const TextLink* linkAt(Vec2 worldPoint) const;

    /// Called for a tap on a link. It may change or remove the label.
    void setLinkClickHandler(LinkHandler handler);
    /// Called whenever a finger that went down on a link moves.
    void setLinkMoveHandler(LinkHandler handler);
    void setLinksEnabled(bool enabled);
    void setLinkTouchPriority(int priority);

    void onEnter() override;
    void onExit() override;
    void draw() override;

private:
    /// Labels laid out since their glyphs were last looked for. When the first of them draws, those on the screen begin
    /// together whatever glyphs they miss, so that a window's many new texts make theirs on several threads, and each
    /// waits only for its own as it draws.
    struct Waiting {
        std::vector<RichLabel*> labels;
        /// Whether a label joined, or entered the scene, since the last look.
        bool changed = false;
        uint64_t lastLookFrame = ~uint64_t{0};
    };
    static Waiting& waiting();
    void wait();
    void stopWaiting();
    /// Whether the label is about to be drawn, by where it is now.
    bool isOnScreen() const;
    static void makeWaitingGlyphs();
    /// Starts making in the background the glyphs that the label will probably miss when it is first drawn.
    void foreseeGlyphs() const;

    void layOut();
    void showInlineNodes();
    LinkTouchHandler& linkTouchHandler();

    std::string markup_;
    std::string defaultFont_;
    Size preferredSize_;
    TextAlign alignment_ = TextAlign::Left;
    float lineSpacing_ = 0;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextMesh> mesh_;
    std::unique_ptr<LinkTouchHandler> linkTouchHandler_;
    bool waiting_ = false;
};

} // namespace engine
