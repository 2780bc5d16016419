// Which page of a list a window shows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

/// There is always at least one page, and the current page always exists. Pages count from 0.
class Pager {
public:
    explicit Pager(size_t itemsPerPage, size_t itemCount = 0);

    /// A list that has shrunk below the current page shows its last one.
    void setItemCount(size_t count);
    /// For a list that the server pages.
    void setPageCount(size_t count) { setItemCount(count * itemsPerPage_); }

    size_t page() const { return page_; }
    size_t pageCount() const;
    size_t itemsPerPage() const { return itemsPerPage_; }

    /// Each tells whether the page changed; a page that does not exist changes nothing.
    bool goTo(size_t page);
    bool next() { return goTo(page_ + 1); }
    bool previous() { return page_ > 0 && goTo(page_ - 1); }

    /// The index in the whole list of the page's first item, or of the item in one of its slots.
    size_t firstIndex() const { return page_ * itemsPerPage_; }
    size_t indexOf(size_t slot) const { return firstIndex() + slot; }

    /// The part of a vector or array that is on the current page.
    template <class Items>
    auto itemsOnPage(Items& items) const {
        const std::span all(items);
        const size_t first = std::min(firstIndex(), all.size());
        return all.subspan(first, std::min(itemsPerPage_, all.size() - first));
    }

    /// "2/5"
    std::string label() const;

private:
    size_t itemsPerPage_;
    size_t itemCount_;
    size_t page_ = 0;
};
