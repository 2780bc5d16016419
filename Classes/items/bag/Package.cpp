/*
 * Lets the guide turn the attached bag grid to an item and find a cell's place.
 */
#include "items/bag/Package.h"

#include "items/bag/PackageUiLayer.h"

ItemCell Package::gotoItemPage(ItemTypeId typeId) {
    return grid() ? grid()->gotoItemPage(typeId) : kNoCell;
}

Rect Package::getItemRect(ItemCell cell) const {
    return grid() ? grid()->getItemRect(cell) : Rect();
}
