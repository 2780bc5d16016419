#include "items/popups/ImmediateEquipUi.h"

#include "foundation/EngineNames.h"

ImmediateEquipUi* ImmediateEquipUi::getInstance() {
    return &singleton<ImmediateEquipUi>();
}

// TODO(items): the pop-up and its rules.
void ImmediateEquipUi::open() {}
void ImmediateEquipUi::setData(ItemSerial) {}
bool ImmediateEquipUi::is_ReplaceEquipToIndex(ItemTypeId) const {
    return false;
}
bool ImmediateEquipUi::isopenNewItem(ItemTypeId) const {
    return false;
}
