/*
 * Gives out the single link object that belongs to the storage.
 */
#include "items/bag/Storage.h"

#include "foundation/EngineNames.h"

Storage* Storage::getInstance() {
    return &singleton<Storage>();
}

// TODO(items): the grid.
void Storage::updateData() {}
void Storage::updateItemCd(ItemTypeId, float) {}
