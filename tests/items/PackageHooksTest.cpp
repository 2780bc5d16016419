// An item's arrival reaches the portrait, the grids and the chat through hooks and signals; this pins their order.
#include "journeys/ItemsJourney.h"

#include "items/inventory/ItemMessages.h"
#include "items/inventory/PackageHooks.h"
#include "items/model/Item.h"

namespace {

using testing::ElementsAre;

class PackageHooksTest : public ItemsJourney {
protected:
    /// Records the calls after those of the features, which the signals still reach, and in place of the hooks'.
    void record() {
        PackageHooks& hooks = packageHooks();
        hooks.addObtainGoodsItem.fill(
            [this](const f_item& item) { calls.push_back(fmt::format("fly {}", item.typeId())); });
        hooks.show_Ti_Shi.fill([this] { calls.push_back("hint"); });
        hooks.showSystemLine.fill([this](const std::string& text) { calls.push_back("chat " + text); });
        const auto note = [this](c_signal<void>& signal, std::string name) {
            connections.push_back(signal.connect([this, name] { calls.push_back(name); }));
        };
        note(hooks.bagChanged, "bag");
        note(hooks.pickerBagChanged, "picker");
        note(hooks.usedItemChanged, "bar");
        note(hooks.mercenaryChanged, "mercenary");
    }

    std::vector<std::string> calls;
    HookConnections connections;
};

TEST_F(PackageHooksTest, AnArrivalFliesToTheBagRefreshesItAndIsAnnouncedBeforeTheHint) {
    enterWithNothing();
    record();
    inventory().give(kPelt, 2);
    waitUntil([&] { return !calls.empty() && calls.back() == "hint"; }, "the arrival");
    EXPECT_THAT(calls, ElementsAre(fmt::format("fly {}", kPelt), "bag", "picker", "chat 您获得物品狼皮*2", "hint"));
}

TEST_F(PackageHooksTest, ARemovalRefreshesTheBagBeforeTheBarAndTheMercenariesLast) {
    enterWithNothing();
    const ItemSerial pelts = put(kPelt, 2, 0);
    record();
    send(NET_SIS_item_remove{.container = EICT_Bag, .serial = pelts, .cell = 0});
    EXPECT_THAT(calls, ElementsAre("bag", "bar", "picker", "hint", "mercenary"));
}

} // namespace
