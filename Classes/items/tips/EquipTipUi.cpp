#include "items/tips/EquipTipUi.h"

EquipTipUi* EquipTipUi::getInstance() {
    return &singleton<EquipTipUi>();
}

// TODO(items): the tip.
void EquipTipUi::open() {}
void EquipTipUi::close() {}
void EquipTipUi::setBtnState(bool, bool, bool, bool) {}
void EquipTipUi::showUi(Vec2, ItemTypeId) {}
void EquipTipUi::showUi(Vec2, const f_equipment*) {}
