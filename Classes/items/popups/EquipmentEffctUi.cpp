/*
 * Gives callers the one shared EquipmentEffctUi, held by the singleton helper.
 */
#include "items/popups/EquipmentEffctUi.h"

EquipmentEffctUi* EquipmentEffctUi::getInstance() {
    return &singleton<EquipmentEffctUi>();
}

// TODO(items): the picture.
void EquipmentEffctUi::openUi(GainKind, Vec2) {}
