// The consumption-reward window: eight tiers of the gold spent, each with two rewards and a claim button that works
// once the total reaches it, the gold still to spend to the next tier, and the way to the item mall.
#pragma once

#include "ui/windows/Window.h"

#include <string>

class ConsumptionUiLayer;

/// A row of "CostInfo".
struct CostInfo {
    std::string icon;
    /// The total spent at which the tier is reached.
    int32_t cost = 0;
    int32_t tier = -1;
    int32_t items[2] = {};
    int32_t counts[2] = {};
};

class ConsumptionUi : public Window<kUiConsumption, ConsumptionUiLayer> {
public:
    static constexpr int kTierCount = 8;

    Ref<Node> openUi() override;
    /// Rebuilds the rows; nothing while the window is closed.
    void updateData();
};

/// Empty without a local player or for a tier outside 0 to 8.
CostInfo readCostInfo(int tier);
