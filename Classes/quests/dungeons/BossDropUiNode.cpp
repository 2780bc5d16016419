/*
 * Builds the panel from its layout and fills it with a boss's drops. createWidthData() makes the
 * panel, gives it its sheets and calls setData(), which adds the item cells once and then shows as
 * many as there are drops. Touches are heard only between onEnter() and onExit(), and one inside
 * the touch area sends the local player at the stored role.
 */
#include "quests/dungeons/BossDropUiNode.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "ui/WindowKit.h"
#include "ui/layout/UiResourceMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// Three runs go side by side: drop k has its place at k, its name at 3 + k and its cell at 7 + k.
constexpr int kTagFirstPlace = 0;
constexpr int kTagFirstName = 3;
constexpr int kTagTouchArea = 6;
constexpr int kTagFirstCell = 7;
/// Above the map's touches, so that a touch on the panel attacks instead of walking.
constexpr int kTouchPriority = 3;
constexpr Vec2 kAnchor{0.5F, 0};
constexpr auto kDropEffect = "zidongshifang";

} // namespace

Ref<Node> BossDropUiNode::createWidthData(const BossDrops& drops, RoleId roleId) {
    engine::SheetSet sheets;
    const Ref<Node> root = readUiFromCCBI("bossdropui", loadersOf<BossDropUiNode>(), &sheets);
    const Ref<BossDropUiNode> panel = dynamic_cast<BossDropUiNode*>(root.get());
    if (!root || !ensure(panel))
        return nullptr;
    panel->setUsedSheets(sheets);
    panel->setAnchor(kAnchor);
    panel->setData(drops, roleId);
    return panel;
}

void BossDropUiNode::setUsedSheets(const engine::SheetSet& sheets) {
    // The read holds them as well, until the panel goes; this hold is the panel's own, and ends with it too.
    usedSheets_ = sheets;
    UiResourceMgr::getInstance()->retainWhileAlive(*this, sheets);
}

void BossDropUiNode::initUi() {
    // setData() may come again with other drops, and a second set of cells would take the same
    // tags.
    if (std::exchange(cellsMade_, true))
        return;
    for (int k = 0; k < kShownDrops; ++k)
        ItemNode::addAt(child(kTagFirstPlace + k), kTagFirstCell + k);
}

void BossDropUiNode::setData(const BossDrops& drops, RoleId roleId) {
    roleId_ = roleId;
    initUi();
    for (int k = 0; k < kShownDrops; ++k) {
        auto* cell = dynamic_cast<ItemNode*>(childByTag(kTagFirstCell + k));
        // With two drops, k = 2 fails this test: the third place, cell and name are hidden, and
        // nothing reads past the end of the list.
        const bool shown = drops.size() > static_cast<size_t>(k);
        setNodeVisible(child(kTagFirstPlace + k), shown);
        setNodeVisible(cell, shown);
        setNodeVisible(child(kTagFirstName + k), shown);
        if (!shown || !cell)
            continue;
        const ItemTypeId typeId = drops[static_cast<size_t>(k)].first;
        cell->setDataId(typeId);
        cell->runAnimation(kDropEffect, 1, 0, true);
        setLabelString(child(kTagFirstName + k), PackageManager::getInstance()->getItemTypeData(typeId).name);
    }
}

void BossDropUiNode::onEnter() {
    listenForTouches(kTouchPriority);
    UiNode::onEnter();
}

void BossDropUiNode::onExit() {
    stopListeningForTouches();
    UiNode::onExit();
}

bool BossDropUiNode::ccTouchBegan(const engine::Touch& touch) {
    if (!isTouchOnNodeContent(child(kTagTouchArea), touch))
        return false;
    // Without a local player the touch is still taken, so it does not fall through to the map.
    if (LocalPlayer* player = localPlayer())
        player->attackTo(roleId_, true);
    return true;
}
