// Shows the items that the server lays on the map, and asks for those that the player stands on.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "world/ground/GroundItem.h"
#include "world/ground/GroundMessages.h"

#include <map>
#include <memory>
#include <vector>

class GroundItemManager {
public:
    using Items = std::map<ItemSerial, std::unique_ptr<GroundItem>>;

    static GroundItemManager* getInstance() { return &singleton<GroundItemManager>(); }

    void init();
    /// Harmless when repeated.
    void destroy();
    void update(float seconds);

    /// The items on the map.
    const Items& getItems() const { return items_; }
    /// The item under that serial, or an idle one that is now entered under it.
    GroundItem* getFromCache(ItemSerial serial);
    /// A serial that is not on the map is ignored.
    void releaseItem(ItemSerial serial);

    /// Not registered: the answer is automatic play's concern.
    unsigned onRolePickItem(const NET_SIS_role_pickup_item&) { return 0; }

private:
    void fillPool();
    void playDropSound(ItemTypeId typeId) const;
    void pickUpAt(Vec2 position);

    unsigned onSynchronizeItem(const NET_SIS_synchronize_item& msg);
    unsigned onItemDisappear(const NET_SIS_role_ground_item_disappear& msg);

    Items items_;
    std::vector<std::unique_ptr<GroundItem>> idle_;
    std::map<ItemTypeId, int> species_;
    float secondsSinceRequest_ = 0;
    MessageHandlers handlers_;
};
