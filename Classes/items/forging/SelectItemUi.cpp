#include "items/forging/SelectItemUi.h"

#include "foundation/EngineNames.h"

SelectItemUi* SelectItemUi::getInstance() {
    return &singleton<SelectItemUi>();
}

// TODO(forging): the picker.
ForgingTab SelectItemUi::get_type() const {
    return {};
}
void SelectItemUi::updateEquipPack() {}
void SelectItemUi::updateSelectItemPack() {}
void SelectItemUi::updateEquipment() {}
