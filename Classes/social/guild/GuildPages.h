// The rows of a guild page, seven to a page, of which a clipping node shows one at a time.
#pragma once

#include "ui/lists/ListItemBok.h"
#include "ui/lists/Pager.h"
#include "ui/widgets/ClippingNode.h"

#include <vector>

/// Pages count from 1 here, as the page label shows them. A page that does not exist is never asked for: the
/// number is kept within the pages that there are.
template <class Row>
class GuildPages {
public:
    static constexpr size_t kRowsPerPage = 7;

    /// Clips the pages to the viewport. Without one, the rows are merely not seen.
    void showIn(Node* viewport) {
        if (!viewport)
            return;
        clip_ = ClippingNode::create();
        clip_->setContentSize(viewport->contentSize());
        clip_->setAnchor({0, 0});
        clip_->setPosition({0, 0});
        viewport->addChild(clip_);
    }

    void clear() {
        pages_.clear();
        rowCount_ = 0;
        pager_.setItemCount(0);
        if (clip_)
            clip_->removeAllChildren();
    }

    /// Appends a row to the last page, or to a new one when that is full. A new page waits out of sight.
    void add(Row* row) {
        if (!clip_ || !row)
            return;
        if (pages_.empty() || pages_.back()->size() == kRowsPerPage) {
            const auto page = ListItemBok<Row>::create();
            page->initWith(clip_);
            page->setPosition({hiddenX(), 0});
            clip_->addChild(page);
            pages_.push_back(page);
        }
        pages_.back()->addItme(row);
        pages_.back()->updateDisplayWN(1, 0, 0);
        pager_.setItemCount(++rowCount_);
    }

    /// Shows a page; a number beyond the pages shows the nearest one.
    void show(int page) {
        const int wanted = std::clamp(page, 1, count()) - 1;
        if (ListItemBok<Row>* shown = at(pager_.page()))
            shown->setPositionX(hiddenX());
        pager_.goTo(static_cast<size_t>(wanted));
        if (ListItemBok<Row>* chosen = at(pager_.page()))
            chosen->setPositionX(0);
    }

    bool empty() const { return pages_.empty(); }
    int current() const { return static_cast<int>(pager_.page()) + 1; }
    int count() const { return static_cast<int>(pager_.pageCount()); }
    /// "2/5"
    std::string label() const { return pager_.label(); }

    /// The row of the shown page under the touch, or null.
    Row* rowUnder(const engine::Touch& touch) const {
        const ListItemBok<Row>* shown = at(pager_.page());
        return shown ? shown->onTouch(touch) : nullptr;
    }

    /// Every row of every page, page by page.
    template <class Visit>
    void forEachRow(Visit visit) const {
        for (const auto& page : pages_) {
            for (size_t index = 0; index < page->size(); ++index)
                visit(*page->_at(index));
        }
    }

    ListItemBok<Row>* at(size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }

private:
    float hiddenX() const { return clip_ ? clip_->contentSize().width : 0; }

    Ref<ClippingNode> clip_;
    std::vector<Ref<ListItemBok<Row>>> pages_;
    size_t rowCount_ = 0;
    Pager pager_{kRowsPerPage};
};
