#include "trade/auction/AuctionUi.h"

// TODO(auction): the window.
#include "scene/Node.h"

class AuctionUiLayer : public Node {};

Ref<Node> AuctionUi::openUi() {
    return nullptr;
}
void AuctionUi::onAuctionItem() {}
void AuctionUi::onAcutionItemChanged() {}
void AuctionUi::onSelfAuctionChanged() {}
void AuctionUi::onMoneyChanged() {}
