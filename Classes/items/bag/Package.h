// Reaches the grid that shows the bag.
#pragma once

#include "items/bag/GridLink.h"
#include "items/model/ItemRecords.h"

class Package : public GridLink {
public:
    static Package* getInstance() { return &singleton<Package>(); }

    /// For the guide. Without a grid they give kNoCell and an empty rectangle.
    ItemCell gotoItemPage(ItemTypeId typeId);
    Rect getItemRect(ItemCell cell) const;
};
