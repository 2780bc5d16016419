// A list of cells in a vertical scroll view that fills a placeholder. A member of its page.
#pragma once

#include "controls/ScrollView.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/lists/ListItemBok.h"

/// Cells have `Select(bool)`, and one at most is selected. Without a placeholder the list is merely not seen.
template <class Cell>
class ScrollingCells {
public:
    void showIn(Node* placeholder) {
        list_->initWith(placeholder);
        view_ = createScrollViewWithContent(placeholder, kScrollVertical);
        if (view_) {
            view_->setContainer(list_);
            placeholder->addChild(view_);
        }
    }

    ListItemBok<Cell>* operator->() const { return list_; }

    void clear() {
        selected_ = nullptr;
        list_->clear();
    }

    void scrollToTop() {
        if (view_)
            view_->scrollToTop();
    }

    bool isUnder(const Touch& touch) const { return isTouchOnNodeContent(view_, touch); }
    /// Null also for a cell that has scrolled out of the view.
    Cell* cellUnder(const Touch& touch) const { return isUnder(touch) ? list_->onTouch(touch) : nullptr; }

    /// The first cell for which the predicate holds, or null.
    template <class Predicate>
    Cell* find(Predicate predicate) const {
        for (size_t index = 0; index < list_->size(); ++index) {
            if (predicate(*list_->_at(index)))
                return list_->_at(index);
        }
        return nullptr;
    }

    Cell* selected() const { return selected_; }

    /// Null leaves the selection as it is.
    void select(Cell* cell) {
        if (!cell || cell == selected_)
            return;
        if (selected_)
            selected_->Select(false);
        selected_ = cell;
        selected_->Select(true);
    }

private:
    Ref<ListItemBok<Cell>> list_ = ListItemBok<Cell>::create();
    Ref<engine::ScrollView> view_;
    Cell* selected_ = nullptr;
};
