/*
 * Keeps a laid-out form of the markup up to date and draws it. A change of markup, width, font,
 * alignment or line spacing runs layOut at once, which typesets afresh, invalidates the mesh, sets
 * the content size and adds inline nodes as children. The label then joins a list shared by all
 * labels, and the next label to draw asks for the glyphs of those on the screen in one go. Link
 * settings go to a touch handler that is made on first use.
 */
#include "text/RichLabel.h"

#include "core/Log.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "text/Font.h"
#include "text/LinkTouchHandler.h"
#include "text/TextLayout.h"
#include "text/TextMesh.h"

#include <algorithm>

namespace engine {

Ref<RichLabel> RichLabel::create(const std::string& markup, Size preferredSize) {
    Ref<RichLabel> label = make<RichLabel>();
    // Setting the width before the markup costs no layout, since layOut returns early for an empty
    // label; the other order would typeset twice.
    label->setPreferredSize(preferredSize);
    label->setMarkup(markup);
    return label;
}

RichLabel::RichLabel()
    : defaultFont_(kDefaultFont), layout_(std::make_unique<TextLayout>()), mesh_(std::make_unique<TextMesh>()) {}

RichLabel::~RichLabel() {
    // The shared list holds plain pointers, so the label must leave it before it goes.
    stopWaiting();
}

void RichLabel::setMarkup(const std::string& markup) {
    if (markup == markup_)
        return;
    markup_ = markup;
    layOut();
}

std::string RichLabel::plainText() const {
    return layout_->plainText;
}

void RichLabel::setPreferredSize(Size size) {
    // Only the width decides where lines break, so a new height alone is stored without a new
    // layout.
    if (std::exchange(preferredSize_, size).width != size.width)
        layOut();
}

void RichLabel::setDefaultFont(std::string_view alias) {
    if (std::exchange(defaultFont_, alias) != alias)
        layOut();
}

void RichLabel::setFontSize(float size) {
    // Fractions are cut off, not rounded: 12.7 gives the alias `font12`.
    setDefaultFont(fmt::format("font{:.0f}", std::trunc(size)));
}

void RichLabel::setHorizontalAlignment(TextAlign align) {
    if (std::exchange(alignment_, align) != align)
        layOut();
}

void RichLabel::setLineSpacing(float spacing) {
    if (std::exchange(lineSpacing_, spacing) != spacing)
        layOut();
}

void RichLabel::layOut() {
    // Clearing a label that had text goes on past this, to remove its nodes and shrink its size.
    if (markup_.empty() && layout_->items.empty() && layout_->plainText.empty() && layout_->size == Size())
        return;
    // Only the old layout knows which children are inline nodes, so they must go before it is
    // overwritten.
    for (const TextItem& item : layout_->items) {
        if (item.node)
            removeChild(item.node);
    }
    *layout_ = typeset(markup_, {std::max(0.0F, preferredSize_.width), lineSpacing_, alignment_, defaultFont_});
    mesh_->invalidate();
    wait();
    foreseeGlyphs();
    setContentSize(layout_->size);
    showInlineNodes();
}

void RichLabel::showInlineNodes() {
    for (const TextItem& item : layout_->items) {
        if (!item.node)
            continue;
        // Moves the node by the gap between its bounding box and its place in the layout, whatever
        // its anchor: with the bounding box at x 5 and the item at 20, it moves by 15.
        item.node->setPosition(item.node->position() + item.box.origin() - item.node->boundingBox().origin());
        addChild(item.node);
    }
}

std::span<const TextLink> RichLabel::links() const {
    return layout_->links;
}

const TextLink* RichLabel::linkAt(Vec2 worldPoint) const {
    const Vec2 point = toNodeSpace(worldPoint);
    for (const TextLink& link : layout_->links) {
        if (std::ranges::any_of(link.areas, [&](const Rect& area) { return area.contains(point); }))
            return &link;
    }
    return nullptr;
}

LinkTouchHandler& RichLabel::linkTouchHandler() {
    if (!linkTouchHandler_)
        linkTouchHandler_ = std::make_unique<LinkTouchHandler>(*this);
    return *linkTouchHandler_;
}

void RichLabel::setLinkClickHandler(LinkHandler handler) {
    linkTouchHandler().onClick = std::move(handler);
    linkTouchHandler_->refresh();
}

void RichLabel::setLinkMoveHandler(LinkHandler handler) {
    linkTouchHandler().onMove = std::move(handler);
    linkTouchHandler_->refresh();
}

void RichLabel::setLinksEnabled(bool enabled) {
    linkTouchHandler().enabled = enabled;
    linkTouchHandler_->refresh();
}

void RichLabel::setLinkTouchPriority(int priority) {
    linkTouchHandler().priority = priority;
    linkTouchHandler_->refresh();
}

void RichLabel::onEnter() {
    TextNode::onEnter();
    // An earlier look may have passed over the label while it was out of the scene, so entering
    // calls for a new one.
    if (waiting_)
        waiting().changed = true;
    if (linkTouchHandler_)
        linkTouchHandler_->refresh();
}

void RichLabel::onExit() {
    TextNode::onExit();
    if (linkTouchHandler_)
        linkTouchHandler_->refresh();
}

void RichLabel::draw() {
    if (waiting().changed)
        makeWaitingGlyphs();
    // Drawing ends the wait even if the look took the label to be off the screen, as the mesh now
    // gets its glyphs itself.
    stopWaiting();
    if (layout_->size.height > 0 && Renderer::instance().isVisible(Rect::at({}, layout_->size)))
        mesh_->draw(*layout_, withAlpha(Node::color(), Node::opacity()), shader());
}

RichLabel::Waiting& RichLabel::waiting() {
    // Never destroyed: labels held by other long-lived objects may still go at exit.
    static Waiting& labels = *new Waiting;
    return labels;
}

void RichLabel::wait() {
    if (std::exchange(waiting_, true))
        return;
    Waiting& all = waiting();
    all.labels.push_back(this);
    all.changed = true;
}

void RichLabel::stopWaiting() {
    if (!std::exchange(waiting_, false))
        return;
    std::vector<RichLabel*>& labels = waiting().labels;
    // `waiting_` is true just while the list holds this label, so the search finds it.
    labels.erase(std::ranges::find(labels, this));
}

void RichLabel::foreseeGlyphs() const {
    // Where the label is not in its place yet, its scale then is a guess: glyphs made for a wrong one are let go.
    const float scale = glm::length(nodeToWorld().yAxis) * Renderer::instance().pixelsPerPoint();
    std::vector<GlyphAtlas::Wanted> wanted;
    mesh_->addWantedGlyphs(*layout_, scale, wanted);
    FontCache::instance().atlas().foresee(wanted);
}

bool RichLabel::isOnScreen() const {
    return isRunning() && isVisibleInTree() && layout_->size.height > 0 &&
           Rect::at({}, screenSize()).intersects(nodeToWorld().apply(Rect::at({}, layout_->size)));
}

void RichLabel::makeWaitingGlyphs() {
    Waiting& all = waiting();
    all.changed = false;
    const float pixelsPerPoint = Renderer::instance().pixelsPerPoint();
    std::vector<GlyphAtlas::Wanted> wanted;
    // Labels out of sight keep waiting: they may come into sight later.
    std::erase_if(all.labels, [&](RichLabel* label) {
        if (!label->isOnScreen())
            return false;
        const float scaleNow = glm::length(label->nodeToWorld().yAxis) * pixelsPerPoint;
        label->mesh_->addWantedGlyphs(*label->layout_, scaleNow, wanted);
        label->waiting_ = false;
        return true;
    });
    const uint64_t frame = Director::instance().frameCount();
    // The second argument is true when another look already took place in this frame.
    FontCache::instance().atlas().makeAhead(wanted, std::exchange(all.lastLookFrame, frame) == frame);
}

} // namespace engine
