#include "trade/recharge/StoreRechargeUi.h"

// TODO(recharge): the window.
Ref<Node> StoreRechargeUi::openUi() {
    return nullptr;
}
void StoreRechargeUi::updateData() {}
