// The recharge window: six diamond packs priced in RMB, each of which asks the Java side to start a payment.
#pragma once

#include "ui/windows/Window.h"

#include <string>

class StoreRechargeUiLayer;

class StoreRechargeUi : public Window<kUiStoreRecharge, StoreRechargeUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Relabels the packs; nothing while the window is closed.
    void updateData();
};

/// The order text that a payment on the platform that asks for one carries: the local player's crystals, VIP level,
/// level, guild, name, role id and server, joined by "_". Empty without a local player.
std::string rechargeOrderText();
