/*
 * Does the page arithmetic for a list from its item count and page size.
 */
#include "ui/lists/Pager.h"

#include <fmt/core.h>

Pager::Pager(size_t itemsPerPage, size_t itemCount)
    : itemsPerPage_(std::max<size_t>(itemsPerPage, 1)), itemCount_(itemCount) {}

void Pager::setItemCount(size_t count) {
    itemCount_ = count;
    // pageCount() is at least 1, so the subtraction cannot wrap.
    page_ = std::min(page_, pageCount() - 1);
}

size_t Pager::pageCount() const {
    // With 5 a page, 10 items give 2 pages and 11 give 3.
    return itemCount_ == 0 ? 1 : (itemCount_ - 1) / itemsPerPage_ + 1;
}

bool Pager::goTo(size_t page) {
    if (page == page_ || page >= pageCount())
        return false;
    page_ = page;
    return true;
}

std::string Pager::label() const {
    return fmt::format("{}/{}", page_ + 1, pageCount());
}
