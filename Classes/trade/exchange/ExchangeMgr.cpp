/*
 * Loads the recipes from the database into groups by tab, hands out copies of them, and carries an
 * exchange from the player's choice to the server's answer. Init must run before the lookups find
 * anything. onDuiHuan stores the choice and asks, confirmTrans sends what was stored, and
 * onProduce refreshes the window or shows a tip.
 */
#include "trade/exchange/ExchangeMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "trade/exchange/ExchangeTexts.h"
#include "trade/exchange/ExchangeUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"

#include <array>

namespace {

constexpr std::array kMaterialColumns{std::pair{"StuffId1", "StuffNumber1"}, std::pair{"StuffId2", "StuffNumber2"}};

// The cast drops all but the low eight bits, so tab 256 shares a group with tab 0. Storing and
// looking up both need this same key.
uint8_t tabKey(int tab) {
    return static_cast<uint8_t>(tab);
}

ExchangeDate recipeOf(const Row& row) {
    ExchangeDate recipe{.tab = row.unsignedInteger("ComposeTag"),
                        .id = row.unsignedInteger("id"),
                        .productId = row.unsignedInteger("ComposeItem"),
                        .productCount = row.unsignedInteger("ComposeNumber"),
                        .name = row.text("ComposeName")};
    // A type id of 0 marks an unused pair and is skipped, so a recipe may end up with no
    // materials.
    for (const auto& [idColumn, countColumn] : kMaterialColumns)
        if (const ItemTypeId typeId = row.unsignedInteger(idColumn); typeId != 0)
            recipe.materials.emplace_back(typeId, row.integer(countColumn));
    return recipe;
}

} // namespace

ExchangeMgr* ExchangeMgr::getInstance() {
    return &singleton<ExchangeMgr>();
}

void ExchangeMgr::Init() {
    handlers_.add(this, &ExchangeMgr::onProduce);
    recipes_.clear();
    for (const Row& row : Query("SELECT * FROM ComposeInfo")) {
        ExchangeDate recipe = recipeOf(row);
        recipes_[tabKey(static_cast<int>(recipe.tab))].push_back(std::move(recipe));
    }
}

void ExchangeMgr::Destroy() {
    recipes_.clear();
    handlers_.clear();
}

bool ExchangeMgr::get_ExchangeDate(int tab, std::vector<ExchangeDate>& out) const {
    const auto found = recipes_.find(tabKey(tab));
    if (found == recipes_.end())
        return false;
    out = found->second;
    return true;
}

ExchangeDate ExchangeMgr::get_ExchangeDate(int tab, int id) const {
    const auto found = recipes_.find(tabKey(tab));
    if (found == recipes_.end())
        return {};
    const auto recipe = std::ranges::find(found->second, static_cast<uint32_t>(id), &ExchangeDate::id);
    return recipe == found->second.end() ? ExchangeDate{} : *recipe;
}

void ExchangeMgr::onDuiHuan(unsigned recipeId) {
    chosenRecipe_ = static_cast<int32_t>(recipeId);
    npcId_ = 0;
    // The box's callback carries no recipe: confirmTrans reads chosenRecipe_, which therefore has
    // to be set before the box opens.
    showConfirmBox(uiText(exchange_texts::kAskExchange), kCaptionNotice, exchange_texts::kExchange).onOk([] {
        ExchangeMgr::getInstance()->confirmTrans();
    });
}

void ExchangeMgr::confirmTrans() {
    if (chosenRecipe_ != kNoRecipe)
        sendMessage(NET_SIC_produce{.npcId = npcId_, .recipeId = chosenRecipe_});
}

// Success refreshes the window, as the bag's stock may differ now. A failure is reported only once
// a recipe has been chosen here.
unsigned ExchangeMgr::onProduce(const NET_SIS_produce& msg) {
    if (msg.result == ProduceResult::Ok)
        notifyUi(&ExchangeUi::updateDate);
    else if (chosenRecipe_ == kNoRecipe)
        return 0;
    else if (msg.result == ProduceResult::BagFull)
        showTipText(kTextBagFull);
    else
        showTip(exchange_texts::kExchangeFailed);
    return 0;
}
