#include "items/bag/Package.h"

#include "foundation/EngineNames.h"

Package* Package::getInstance() {
    return &singleton<Package>();
}

// TODO(items): the grid.
void Package::updateData() {}
void Package::updateItemCd(ItemTypeId, float) {}
