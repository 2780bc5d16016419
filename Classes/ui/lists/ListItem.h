// The rows of a VerticalList: their base class, and a row of plain text.
#pragma once

#include "foundation/EngineNames.h"
#include "input/Touch.h"
#include "scene/Node.h"

#include <string>

class MarkupLabel;

/// A row is no node but has one, whose origin is the top left corner of the content: the content hangs below it.
class ListItem {
public:
    static constexpr float kDefaultMargin = 7;

    ListItem();
    ListItem(const ListItem&) = delete;
    ListItem& operator=(const ListItem&) = delete;
    virtual ~ListItem();

    float verticalMargin = kDefaultMargin;
    float horizontalMargin = kDefaultMargin;

    virtual float getItemHeight() const { return getContentSize().height + 2 * verticalMargin; }
    virtual float getItemWidth() const { return getContentSize().width + 2 * horizontalMargin; }
    virtual Size getContentSize() const { return {}; }
    virtual void onTouch(const engine::Touch&) {}
    virtual void onSelectChanged(bool /*selected*/) {}

    Node* node() const { return node_; }
    void addToParent(Node* parent);

    /// The row's top left corner, margins included.
    void setPosition(Vec2 topLeft);
    Vec2 getPosition() const;

private:
    Ref<Node> node_;
};

/// A row that shows one node, usually the root of a layout, without margins.
class NodeListItem : public ListItem {
public:
    explicit NodeListItem(Node* content);

    Node* content() const { return content_; }
    Size getContentSize() const override;

private:
    Ref<Node> content_;
};

class SimpleTextListItem : public ListItem {
public:
    explicit SimpleTextListItem(float width);

    Size getContentSize() const override;
    void setData(const std::string& text);
    void setColor(Color color);

protected:
    MarkupLabel* label() const { return label_; }

private:
    MarkupLabel* label_ = nullptr;
};
