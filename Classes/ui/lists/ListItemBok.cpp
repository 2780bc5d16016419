/*
 * Keeps cells in order and places them from the top of a layer down, in coordinates that grow
 * upwards. Adding or erasing moves nothing, so a layout call has to follow. The layer is made at
 * least as tall as the view, which keeps a short list at the top.
 */
#include "ui/lists/ListItemBok.h"

#include "ui/helpers/NodeHelpers.h"

BoxItmeNode* BoxItmeNode::onTouch(const Touch& touch) {
    return isTouchOnNodeContent(this, touch) ? this : nullptr;
}

void ListItemBokBase::initWith(Node* view) {
    if (!ensure(view))
        return;
    view_ = view;
    setContentSize(view->contentSize());
}

void ListItemBokBase::addCell(BoxItmeNode* cell) {
    if (!cell)
        return;
    addChild(cell);
    cell->set_index(static_cast<int>(cells_.size()));
    cells_.emplace_back(cell);
}

BoxItmeNode* ListItemBokBase::cellUnder(const Touch& touch) const {
    // A cell's handler may change the list.
    for (BoxItmeNode* cell : std::vector(cells_)) {
        if (cell->onTouch(touch))
            return cell;
    }
    return nullptr;
}

void ListItemBokBase::fitHeight(float total) {
    if (view_)
        setContentSize({view_->contentSize().width, std::max(view_->contentSize().height, total)});
}

void ListItemBokBase::updateDisplay() {
    if (cells_.empty())
        return;
    float total = 0;
    for (const BoxItmeNode* cell : cells_)
        total += cell->contentSize().height;
    fitHeight(total);

    float y = contentSize().height;
    for (BoxItmeNode* cell : cells_) {
        // In a view 300 high, cells of 40 and 60 get y 260 and 200.
        y -= cell->contentSize().height;
        cell->setPositionY(y);
    }
}

void ListItemBokBase::updateDisplayWN(int columns, float horizontalGap, float verticalGap) {
    if (cells_.empty())
        return;
    const auto perRow = static_cast<size_t>(std::max(columns, 1));
    float total = 0;
    // The first cell of a row stands for the height of the whole row.
    for (size_t i = 0; i < cells_.size(); i += perRow)
        total += cells_[i]->contentSize().height + verticalGap;
    fitHeight(total);

    // Leaves half a gap above the first row: with height 200, gap 10 and cells of 50, it starts at
    // 205 and the row lands at 145, its top at 195.
    Vec2 place(0, contentSize().height + verticalGap / 2);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Size size = cells_[i]->contentSize();
        if (i % perRow == 0)
            place = {horizontalGap / 2, place.y - size.height - verticalGap};
        cells_[i]->setPosition(place);
        place.x += size.width + horizontalGap;
    }
}

void ListItemBokBase::my_erase(int index, bool reindex) {
    if (index < 0 || index >= std::ssize(cells_))
        return;
    removeChild(cells_[index]);
    cells_.erase(cells_.begin() + index);
    // Without reindex, the later cells keep their old indices, which no longer match their places.
    for (int i = index; reindex && i < std::ssize(cells_); ++i)
        cells_[i]->set_index(i);
}

void ListItemBokBase::clear() {
    removeAllChildren();
    cells_.clear();
}
