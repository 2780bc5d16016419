#include "trade/recharge/ConsumptionUi.h"

// TODO(recharge): the window.
Ref<Node> ConsumptionUi::openUi() {
    return nullptr;
}
void ConsumptionUi::updateData() {}
