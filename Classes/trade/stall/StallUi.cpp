/*
 * Builds the stall window's layer and its three kinds of frame from one layout, and passes role
 * changes and redraws on to that layer.
 */
#include "trade/stall/StallUi.h"

#include "trade/stall/StallUiLayer.h"
#include "ui/layout/UiLayouts.h"

Ref<Node> StallUi::openUi() {
    return loadLayout<StallUiLayer, StallUiSellSetFrame, StallUiBuyFrame, StallStallNameFrame>("StallUi");
}

void StallUi::setRoleId(RoleId roleId) {
    tellLayer(&StallUiLayer::setRoleId, roleId);
}

StallUiLayer* StallUi::getUiLayer() {
    return layer();
}

void StallUi::updateData() {
    tellLayer(&StallUiLayer::updateDisplayData);
}
