#include "trade/auction/AuctionUi.h"

// TODO(auction): the window.
Ref<Node> AuctionUi::openUi() {
    return nullptr;
}
void AuctionUi::onMoneyChanged() {}
