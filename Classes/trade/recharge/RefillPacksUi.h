// The gift-pack window: the five rewards that a first recharge brings, one of them chosen by the player's class, and
// the way to the recharge window.
#pragma once

#include "ui/windows/Window.h"

class RefillPacksUiLayer;

class RefillPacksUi : public Window<kUiRefillPacks, RefillPacksUiLayer> {
public:
    Ref<Node> openUi() override;
};
