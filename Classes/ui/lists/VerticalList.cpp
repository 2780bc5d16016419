/*
 * Owns rows, stacks their nodes in a container and tracks one selected row. Rows are inserted and
 * removed in rows_, and updateDisplay() turns that order into positions and sizes the container.
 * Row callbacks may change the list while it is at work, so removed rows leave rows_ first and are
 * destroyed later, and touchRow() looks its row up again after a callback.
 */
#include "ui/lists/VerticalList.h"

#include "controls/ScrollView.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

/// Keeps a row until the current frame or event is over, as the engine does with nodes.
struct DiscardedRow : engine::Object {
    explicit DiscardedRow(std::unique_ptr<ListItem> discarded) : row(std::move(discarded)) {}

    std::unique_ptr<ListItem> row;
};

/// A row may rebuild its own list from one of its callbacks.
void discard(std::unique_ptr<ListItem> row) {
    // The node leaves the container now, though the row lives on for a while.
    row->node()->removeFromParent();
    make<DiscardedRow>(std::move(row));
}

} // namespace

VerticalListBase::VerticalListBase() : container_(Node::create()) {}

VerticalListBase::~VerticalListBase() {
    rows_.clear();
    container_->removeFromParent();
}

void VerticalListBase::addToScrollView(engine::ScrollView* view) {
    if (!view)
        return;
    container_->setContentSize(view->viewSize());
    container_->setPosition({0, 0});
    view->setContainer(container_);
}

engine::ScrollView* VerticalListBase::showIn(Node* placeholder) {
    const auto view = createScrollViewWithContent(placeholder, kScrollVertical);
    if (!view)
        return nullptr;
    placeholder->addChild(view);
    viewSize = view->viewSize();
    addToScrollView(view);
    return view;
}

int VerticalListBase::indexOf(const ListItem* row) const {
    const auto found = std::ranges::find(rows_, row, &std::unique_ptr<ListItem>::get);
    // Compares addresses without following them, so it can be asked about a row that is gone. Null
    // gives -1.
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

ListItem* VerticalListBase::insertRow(std::unique_ptr<ListItem> row, int index, bool update) {
    if (!ensure(row && index >= 0))
        return nullptr;
    ListItem* added = row.get();
    added->addToParent(container_);
    rows_.insert(rows_.begin() + std::min(index, size()), std::move(row));
    if (update)
        updateDisplay();
    return added;
}

void VerticalListBase::removeItem(int index) {
    if (!ensure(index >= 0) || index >= size())
        return;
    std::unique_ptr<ListItem> row = std::move(rows_[index]);
    rows_.erase(rows_.begin() + index);
    // The row is out of rows_ but still alive, since it may be told that it lost the selection.
    // Removing index 4 of 5 selects min(4, 3) = 3; removing the only row gives -1, which selects
    // nothing.
    if (row.get() == selected_)
        setSelectItem(std::min(index, size() - 1));
    discard(std::move(row));
}

void VerticalListBase::clear() {
    setSelectItem(nullptr);
    for (auto& row : std::exchange(rows_, {}))
        discard(std::move(row));
}

void VerticalListBase::updateDisplay() {
    // There is one gap fewer than rows: three rows of 40 with spacing 10 give -10 + 3 * 50 = 140.
    float total = empty() ? 0 : -spacing;
    for (const auto& row : rows_)
        total += row->getItemHeight() + spacing;

    const float oldHeight = container_->contentSize().height;
    const float height = std::max(viewSize.height, total);
    container_->setContentSize({viewSize.width, height});
    // The top edge, y + height, stays put: growing from 300 to 360 moves y from -100 to -160. The
    // limit of 0 keeps the bottom edge from rising into the view when the content shrinks.
    container_->setPositionY(std::min(0.0F, container_->position().y + oldHeight - height));

    float top = height;
    for (const auto& row : rows_) {
        row->setPosition({leftX, top});
        top -= row->getItemHeight() + spacing;
    }
    placeHighlight();
}

void VerticalListBase::setSelectItem(ListItem* row) {
    if (row == selected_)
        return;
    const engine::DispatchScope scope;
    // Set before the callbacks, so that they find the new selection.
    ListItem* previous = std::exchange(selected_, row);
    if (row) {
        if (previous)
            previous->onSelectChanged(false);
        row->onSelectChanged(true);
        if (showSelectSprite && !selectSprite_ && !pendingFrame_.empty())
            setSelectSpriteFrame(pendingFrame_);
    }
    // Works from selected_ rather than row, because a callback may have changed the selection.
    placeHighlight();
}

void VerticalListBase::setSelectSpriteFrame(const std::string& name) {
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
    if (!frame) {
        pendingFrame_ = name;
        return;
    }
    if (!selectSprite_) {
        selectSprite_ = Sprite::create();
        selectSprite_->setAnchor(engine::kAnchorMiddleLeft);
        selectSprite_->setVisible(false);
        container_->addChild(selectSprite_);
    }
    selectSprite_->setFrame(frame);
}

void VerticalListBase::placeHighlight() {
    if (!selectSprite_)
        return;
    selectSprite_->setVisible(selected_ && showSelectSprite);
    // The sprite is anchored at the middle of its left edge, so it goes half a row below the row's
    // top.
    if (selected_)
        selectSprite_->setPosition(selected_->getPosition() - Vec2(0, selected_->getItemHeight() / 2));
}

ListItem* VerticalListBase::rowAt(int index) const {
    return index >= 0 && index < size() ? rows_[index].get() : nullptr;
}

ListItem* VerticalListBase::rowUnder(Vec2 point) const {
    for (const auto& row : rows_) {
        const float height = row->getItemHeight();
        // Rows are placed by their top, but the rectangle starts at the bottom. The spacing
        // between rows belongs to none.
        if (Rect{leftX, row->getPosition().y - height, viewSize.width, height}.contains(point))
            return row.get();
    }
    return nullptr;
}

ListItem* VerticalListBase::touchRow(const Touch& touch) {
    const engine::DispatchScope scope;
    ListItem* row = rowUnder(container_->toNodeSpace(touch.location));
    if (row)
        row->onTouch(touch);
    // The handler may have removed the row, which must not be selected then. The second check does
    // the same for onSelectChanged().
    if (row && indexOf(row) < 0)
        return nullptr;
    setSelectItem(row);
    return indexOf(row) < 0 ? nullptr : row;
}
