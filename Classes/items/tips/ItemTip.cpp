#include "items/tips/ItemTip.h"

ItemTip* ItemTip::getInstace() {
    return &singleton<ItemTip>();
}

// TODO(items): the tip.
void ItemTip::open() {}
void ItemTip::close() {}
void ItemTip::setBtnShowState(bool, bool, bool, bool) {}
void ItemTip::showUi(Vec2, ItemTypeId) {}
void ItemTip::showUi(Vec2, const f_item*) {}
