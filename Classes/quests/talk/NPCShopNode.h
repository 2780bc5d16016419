// The talk window's page of goods, four at a time.
#pragma once

#include "quests/talk/NPCUiNode.h"
#include "trade/shop/ShopTypes.h"

class HorizonList;

class NPCShopNode : public NPCUiNode {
public:
    void initNode() override;

    void setData(const NpcShopData& data);
    void updateMoney();
    void goPrePage();
    void goNextPage();

private:
    HorizonList* list_ = nullptr;
};
