// The exchange's window: the recipes in groups that open and close, and the chosen one's product and materials.
#pragma once

#include "ui/windows/Window.h"

class ExchangeUiLayer;

class ExchangeUi : public Window<kUiExchange, ExchangeUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Shows the chosen recipe again, with the stock that the bag now holds; nothing while the window is closed.
    void updateDate();
    /// Null while the window is closed.
    static ExchangeUiLayer* getUiLayer();
};
