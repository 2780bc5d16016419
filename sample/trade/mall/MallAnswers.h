// The item mall on the stand-in server: the goods of SampleMall.csv, sold for diamonds or crystals.
#pragma once

#include "items/SampleInventory.h"
#include "trade/mall/MallMessages.h"

#include <vector>

class MallAnswers : public Answers {
public:
    /// Refused when a purchase of the crystal sheet finds too few crystals; the client explains it through "ErrorCode".
    static constexpr MallBuyResult kNotEnoughCrystals{30};

    explicit MallAnswers(StandInServer& server);

    /// Read from the table at the first request of a world entry; a test may change them after that.
    std::vector<MallGoodsRecord> goods;
    /// The next purchase that goes through costs nothing.
    bool nextIsFree = false;

    /// The goods of SampleMall.csv, with their windows set around the server's time now.
    static std::vector<MallGoodsRecord> stock();
    void sendGoods();

private:
    void onGet(const NET_SIC_mall_get& request);
    void onBuy(const NET_SIC_mall_buy_item& request);
    MallBuyResult buy(const NET_SIC_mall_buy_item& request);

    SampleInventory& inventory_;
};
