// The window of a running trade: the own offer above, the partner's below, and the bag beside them.
#pragma once

#include "ui/windows/Window.h"

class TradeUiLayer;

class TradeUi : public Window<kUiTrade, TradeUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Null while the window is closed.
    static TradeUiLayer* getUiLayer();
    void updateData();
};
