// How long the character was away and how much experience waits, beside the server's notice, with the three ways of
// collecting it: free, doubled or tripled for a price.
#pragma once

#include "ui/windows/Window.h"

class OffLineExpUiLayer;

class OffLineExpUi : public Window<kUiOffLineExp, OffLineExpUiLayer> {
public:
    Ref<Node> openUi() override;
    void updateData();
};
