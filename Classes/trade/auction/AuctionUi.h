// The consignment auction's window: the market, the own consignments and the sell page, under the frame's ninth tab.
#pragma once

#include "ui/windows/Window.h"

class AuctionUiLayer;

class AuctionUi : public Window<kUiAuction, AuctionUiLayer> {
public:
    Ref<Node> openUi() override;

    // Each tells the page that is shown, and does nothing while the window is closed.
    void onAuctionItem();
    void onAcutionItemChanged();
    void onSelfAuctionChanged();
    void onMoneyChanged();
};
