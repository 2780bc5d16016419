// The stand-in server's items on the ground: loot, and picking it up.
#pragma once

#include "world/SampleWorld.h"
#include "world/ground/GroundMessages.h"

struct SampleDrop {
    ItemTypeId typeId = kNoId;
    int count = 1;
    Vec2 position{0, 0};
    /// The role from which it jumps, if any.
    RoleId dropperId = kNoId;
    uint8_t quality = 0;
};

class SampleGround : public Answers {
public:
    explicit SampleGround(StandInServer& server);

    /// Lays an item on the player's map, where it stays until it is picked up.
    ItemSerial drop(const SampleDrop& item);

    /// Puts what the player picks up into the bag; false refuses it.
    std::function<bool(const SampleDrop&)> take = [](const SampleDrop&) { return true; };

private:
    struct Lying {
        MapNumber map{};
        SampleDrop item;
    };

    void report(ItemSerial serial, const SampleDrop& item, bool fresh);
    void showMap();
    void dropLoot(const SampleRole& victim, RoleId killerId);
    void onPickUp(const NET_SIC_role_pickup_item& request);

    SampleWorld& world_;
    std::map<ItemSerial, Lying> items_;
    ItemSerial lastSerial_ = 0;
    std::minstd_rand random_;
};
