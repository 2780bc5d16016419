// An exchange takes the recipe's materials from the bag and gives its product, as "ComposeInfo" says.

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "trade/exchange/ExchangeMessages.h"

#include <array>

namespace {

constexpr ProduceResult kNoSuchRecipe{1};
constexpr ProduceResult kTooFewMaterials{2};
// Each pair names the columns for a material's id and its amount; produce goes through all the
// pairs.
constexpr std::array kMaterialColumns{std::pair{"StuffId1", "StuffNumber1"}, std::pair{"StuffId2", "StuffNumber2"}};

class ExchangeAnswers : public Answers {
public:
    explicit ExchangeAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
        answer(&ExchangeAnswers::onProduce);
    }

private:
    // Recipe, materials and room are all checked before anything is taken, so a refused exchange
    // costs nothing.
    ProduceResult produce(int32_t recipeId) {
        Query query("SELECT * FROM ComposeInfo WHERE id = ?1", recipeId);
        const Row* row = query.next();
        if (!row)
            return kNoSuchRecipe;
        std::vector<std::pair<ItemTypeId, int>> materials;
        // A material id of 0 marks an unused place, so a recipe may need fewer materials than
        // there are column pairs.
        for (const auto& [idColumn, countColumn] : kMaterialColumns)
            if (const ItemTypeId typeId = row->unsignedInteger(idColumn); typeId != 0)
                materials.emplace_back(typeId, row->integer(countColumn));
        for (const auto& [typeId, count] : materials)
            if (inventory_.count(typeId) < count)
                return kTooFewMaterials;
        const ItemTypeId product = row->unsignedInteger("ComposeItem");
        const int productCount = row->integer("ComposeNumber");
        // Asked while the materials are still in the bag, so room that they would free does not
        // count: with no room for the product beforehand, the answer is BagFull.
        if (!inventory_.hasRoomFor(product, productCount))
            return ProduceResult::BagFull;
        // Materials go first and the product comes last, once nothing can refuse the exchange any
        // more.
        for (const auto& [typeId, count] : materials)
            inventory_.take(typeId, count);
        inventory_.give(product, productCount, ObtainReason::Gift);
        return ProduceResult::Ok;
    }

    void onProduce(const NET_SIC_produce& request) { send(NET_SIS_produce{.result = produce(request.recipeId)}); }

    SampleInventory& inventory_;
};

const RegisterAnswers<ExchangeAnswers> registration;

} // namespace
