#include "trade/mall/StoreUi.h"

// TODO(mall): the window.
Ref<Node> StoreUi::openUi() {
    return nullptr;
}
void StoreUi::updateMoney() {}
void StoreUi::updateRongyu() {}
