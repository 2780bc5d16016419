#include "trade/vip/VIPUi.h"

// TODO(vip): the window.
Ref<Node> VIPUi::openUi() {
    return nullptr;
}
void VIPUi::updateDate() {}
