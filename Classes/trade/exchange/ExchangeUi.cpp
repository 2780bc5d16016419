#include "trade/exchange/ExchangeUi.h"

// TODO(exchange): the window.
Ref<Node> ExchangeUi::openUi() {
    return nullptr;
}
void ExchangeUi::updateDate() {}
ExchangeUiLayer* ExchangeUi::getUiLayer() {
    return nullptr;
}
