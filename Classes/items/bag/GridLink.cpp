/*
 * Passes content and cooldown updates on to the attached grid, and drops them while there is none.
 */
#include "items/bag/GridLink.h"

#include "items/bag/PackageUiLayer.h"

void GridLink::detach(const PackageUiLayer* grid) {
    if (grid_ == grid)
        grid_ = nullptr;
}

void GridLink::updateData() {
    if (grid_)
        grid_->updateContent();
}

void GridLink::updateItemCd(ItemTypeId typeId, float share) {
    if (grid_)
        grid_->updateItemCd(typeId, share);
}
