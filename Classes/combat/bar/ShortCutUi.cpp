#include "combat/bar/ShortCutUi.h"

// TODO(skills): the window.
Ref<Node> ShortCutUi::openUi() {
    return nullptr;
}
void ShortCutUi::showUi(bool, bool) {}
void ShortCutUi::showUiUpSystemUi(bool) {}
void ShortCutUi::runSKillCd(int, float) {}
void ShortCutUi::updateMP_Enabled(int) {}
void ShortCutUi::updateMedicineAndRandtran() {}
void ShortCutUi::updateUsedItem() {}
void ShortCutUi::useItem(ItemSerial) {}
