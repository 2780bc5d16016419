// The recipes by which the exchange turns materials into an item, grouped by the tab that shows them.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/MessageHandlers.h"
#include "trade/exchange/ExchangeMessages.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// One recipe of the table "ComposeInfo". An empty one has all numbers 0.
struct ExchangeDate {
    /// Of a type id and a count, at most two.
    using Material = std::pair<ItemTypeId, int32_t>;

    uint32_t tab = 0;
    uint32_t id = 0;
    ItemTypeId productId = 0;
    uint32_t productCount = 0;
    std::vector<Material> materials;
    std::string name;
};

/// Reads the recipes on entering the world. The server decides each exchange; the window checks the materials first.
class ExchangeMgr {
public:
    static ExchangeMgr* getInstance();

    void Init();
    void Destroy();

    /// False, leaving `out` as it was, for a tab without recipes. Tabs count by their low eight bits.
    bool get_ExchangeDate(int tab, std::vector<ExchangeDate>& out) const;
    /// An empty recipe when the tab has none with that id.
    ExchangeDate get_ExchangeDate(int tab, int id) const;

    /// Asks the player, and exchanges on "兑换".
    void onDuiHuan(unsigned recipeId);
    /// Nothing before a recipe has been chosen.
    void confirmTrans();

    void setFestivalItemName(const std::string& name) { festivalItemName_ = name; }
    const std::string& festivalItemName() const { return festivalItemName_; }

private:
    static constexpr int32_t kNoRecipe = -1;

    unsigned onProduce(const NET_SIS_produce& msg);

    std::map<uint8_t, std::vector<ExchangeDate>> recipes_;
    int32_t chosenRecipe_ = kNoRecipe;
    uint32_t npcId_ = 0;
    std::string festivalItemName_;
    MessageHandlers handlers_;
};
