#include "items/ItemsHooks.h"

#include "items/character/RoleAttrUi.h"
#include "items/inventory/PackageManager.h"
#include "items/popups/EquipmentEffctUi.h"
#include "scene/Director.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/RoleHooks.h"

void fillItemsHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.baibaoGold.fill([] { return PackageManager::getInstance()->baibaoGold(); });

    connections.push_back(roles.attributesChanged.connect([] { notifyUi(&RoleAttrUi::updateAttr); }));
    connections.push_back(roles.mountRaised.connect(
        [] { EquipmentEffctUi::getInstance()->openUi(GainKind::Defence, engine::screenSize().center()); }));
}
