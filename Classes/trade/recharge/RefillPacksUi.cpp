/*
 * Fills five cells from fixed tables, four alike for everyone and the last found by the local
 * player's role type, and opens an item tip when one is tapped. The filling happens once, in
 * onNodeLoaded(), so the class reward is the one that fitted the player at that moment. The two
 * buttons work through UiMgr alone and use nothing of the layer.
 */
#include "trade/recharge/RefillPacksUi.h"

#include "items/cells/ItemNode.h"
#include "items/tips/TipOpening.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <array>

namespace {

// The layout's children 0 to 4 are the places and 5 is the panel, so the added cells take 6 to 10.
enum Tag : int { kTagPanel = 5, kTagFirstCell = 6 };

struct PackReward {
    ItemTypeId typeId;
    int count;
};

constexpr std::array<PackReward, 4> kSharedRewards{{{1200007, 2}, {2400019, 50}, {1300006, 1}, {1400004, 5}}};
/// The fifth reward, by class: warriors, mages, assassins.
constexpr std::array<ItemTypeId, 3> kClassRewards{1300017, 1300021, 1300025};
constexpr int kCellCount = static_cast<int>(kSharedRewards.size()) + 1;
constexpr int kRoleTypesPerClass = 2;

constexpr auto kCellEffect = "zidongshifang";

ItemTypeId classRewardOf(const LocalPlayer* player) {
    if (!player)
        return kNoId;
    // Integer division pairs the role types: 0 and 1 give entry 0, 2 and 3 entry 1, 4 and 5 entry
    // 2. A type of 6 gives 3, which is outside the table and ends as kNoId.
    const auto roleClass = static_cast<size_t>(player->getRoleType() / kRoleTypesPerClass);
    return roleClass < kClassRewards.size() ? kClassRewards[roleClass] : kNoId;
}

} // namespace

class RefillPacksUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtn", [] { UiMgr::getInstance()->closeUi(kUiRefillPacks); }},
                {"onChongZhiBtn", [] {
                     UiMgr::getInstance()->closeUi(kUiRefillPacks);
                     UiMgr::getInstance()->openUi(kUiStoreRecharge);
                 }}};
    }

    void onNodeLoaded() override {
        for (int index = 0; index < kCellCount; ++index) {
            ItemNode* cell = ItemNode::addAt(child(index), kTagFirstCell + index);
            if (!cell)
                continue;
            cell->runAnimation(kCellEffect, 1, 0, true);
            if (index < static_cast<int>(kSharedRewards.size())) {
                const PackReward& reward = kSharedRewards[static_cast<size_t>(index)];
                cell->setDataId(reward.typeId);
                cell->setNum(reward.count, false);
            } else {
                cell->setDataId(classRewardOf(localPlayer()));
            }
        }
        setAllChildernButtonPriority(this, kTouchWindowButton);
        swallowTouches(kTouchWindow, child(kTagPanel));
        coverResidentUi();
    }

private:
    void onTap(const Touch& touch) override {
        for (int index = 0; index < kCellCount; ++index) {
            if (!isTouchOnNodeContent(findChild(this, {index}), touch))
                continue;
            // The placeholder takes the hit, but the item is in the cell whose tag is six higher:
            // a tap on child 4 reads tag 10.
            const auto* cell = dynamic_cast<ItemNode*>(findChild(this, {kTagFirstCell + index}));
            if (cell && cell->isBlaank()) // true while it shows an item
                openItemTip_32(toWorldSpace(cell->position()), cell->getDataId());
            return;
        }
    }
};

Ref<Node> RefillPacksUi::openUi() {
    return loadLayout<RefillPacksUiLayer>("refillpacksui");
}
