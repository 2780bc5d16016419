/*
 * Gives a row a node that is offset by the margins, so that a list places rows by their outer
 * corner while the content starts at the node's origin.
 */
#include "ui/lists/ListItem.h"

#include "ui/text/MarkupLabel.h"

namespace {

/// Above the list's highlight.
constexpr int kZRow = 1;
constexpr int kTagLabel = 0;

} // namespace

ListItem::ListItem() : node_(Node::create()) {}

ListItem::~ListItem() {
    // The parent may still hold the node, so dropping this reference alone would leave it in the
    // tree.
    node_->removeFromParent();
}

void ListItem::addToParent(Node* parent) {
    if (parent)
        parent->addChild(node_, kZRow);
}

void ListItem::setPosition(Vec2 topLeft) {
    // y points up: with margins of 7, a row at (0, 100) has its node at (7, 93).
    node_->setPosition(topLeft + Vec2(horizontalMargin, -verticalMargin));
}

Vec2 ListItem::getPosition() const {
    return node_->position() - Vec2(horizontalMargin, -verticalMargin);
}

NodeListItem::NodeListItem(Node* content) : content_(content) {
    verticalMargin = 0;
    horizontalMargin = 0;
    if (!content)
        return;
    content->setIgnoresAnchorForPosition(false);
    content->setAnchor(engine::kAnchorTopLeft);
    content->setPosition({0, 0});
    node()->addChild(content);
}

Size NodeListItem::getContentSize() const {
    return content_ ? content_->contentSize() : Size();
}

SimpleTextListItem::SimpleTextListItem(float width) {
    const auto label = MarkupLabel::create();
    // The width is fixed here, so a later change of horizontalMargin does not alter it.
    label->setDimensions({width - 2 * horizontalMargin, 0});
    label->setAnchor(engine::kAnchorTopLeft);
    node()->addChild(label, 0, kTagLabel);
    label_ = label;
}

Size SimpleTextListItem::getContentSize() const {
    return label_->contentSize();
}

void SimpleTextListItem::setData(const std::string& text) {
    label_->setString(text);
}

void SimpleTextListItem::setColor(Color color) {
    label_->setColor(color);
}
