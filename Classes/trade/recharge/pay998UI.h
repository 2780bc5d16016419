// The supreme gift pack: the equipment, consumables and items of the premium pack that the mall sells for the player's
// class, and its purchase after a question.
#pragma once

#include "ui/windows/Window.h"

class pay998UILayer;

class pay998UI : public Window<kUiPay998, pay998UILayer> {
public:
    static constexpr int64_t kPrice = 998;

    Ref<Node> openUi() override;

    /// Asks whether to buy.
    void onBuyProductBtn();
    /// Checks the diamonds, and buys the pack in the mall or offers the recharge window.
    void BuyProduct();
    void ChongZhi();
};
