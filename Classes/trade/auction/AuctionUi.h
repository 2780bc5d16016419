// The consignment auction's window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class AuctionUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiAuction;

    Ref<Node> openUi() override;
    void onMoneyChanged();
};
