/*
 * Keeps the items lying on the ground, each under a serial and with its map, and tells the client
 * of them. drop() adds and announces an item, whether it comes from SampleWorld::dropItem() or as
 * loot from a creature that the player killed. The world's signals do the rest: a new stay clears
 * the ground, and showing a map reports again what lies there. Picking an item up removes it only
 * if the player could take it.
 */
#include "world/ground/SampleGround.h"

#include "foundation/db/Query.h"
#include "world/animation/Direction.h"

namespace {

constexpr uint32_t kPickedUp = 0;
constexpr uint32_t kNoRoom = 1;
constexpr uint32_t kGone = 2;

constexpr float kReportDelay = 0.2F;
constexpr float kLootDistance = 56;
constexpr float kLootAngleStep = 2.4F;

const RegisterAnswers<SampleGround> registration;

} // namespace

void SampleWorld::dropItem(ItemTypeId typeId, int count, Vec2 position) {
    feature<SampleGround>().drop({typeId, count, position});
}

SampleGround::SampleGround(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    answer(&SampleGround::onPickUp);
    // The serials are not started again, so a late request for an item of the last stay cannot hit
    // a new one.
    world_.entered.connect([this] { items_.clear(); });
    // The client forgets every item during its change of map, so these must not arrive together with the order for it.
    world_.mapShown.connect([this] { this->server().after(kReportDelay, [this] { showMap(); }); });
    world_.killed.connect(this, &SampleGround::dropLoot);
}

ItemSerial SampleGround::drop(const SampleDrop& item) {
    // The item lies on the map where the player is now. The serial is raised before use, so the
    // first is one above the starting value.
    items_[++lastSerial_] = {world_.player().map, item};
    report(lastSerial_, item, true);
    return lastSerial_;
}

void SampleGround::report(ItemSerial serial, const SampleDrop& item, bool fresh) {
    send(NET_SIS_synchronize_item{.serial = serial,
                                  .dropperId = item.dropperId,
                                  .ownerId = kNoId,
                                  .ownerTeamId = kNoId,
                                  .typeId = item.typeId,
                                  .position = item.position,
                                  .fresh = fresh,
                                  .quality = item.quality});
}

// Looks at the player's map when the delay is over, so after two quick changes only items of the
// latest map are reported.
void SampleGround::showMap() {
    for (const auto& [serial, lying] : items_) {
        if (lying.map == world_.player().map)
            report(serial, lying.item, false);
    }
}

void SampleGround::dropLoot(const SampleRole& victim, RoleId killerId) {
    if (killerId != world_.player().id)
        return;
    for (const Row& row : Query("SELECT * FROM SampleLoot WHERE creatureType = ?1", victim.typeId)) {
        // With a chance of 30, rolls from 1 to 30 drop the item and 31 to 100 skip it; 100 always
        // drops and 0 never does. Each row has its own roll, so one victim can leave several
        // items.
        if (std::uniform_int_distribution(1, 100)(random_) > row.integer("chance"))
            continue;
        // drop() raises the serial each time, so the next item lies at another angle around the
        // victim instead of on top of this one.
        const Vec2 place = getPosFromAngle(victim.position, kLootAngleStep * lastSerial_, kLootDistance);
        drop({row.unsignedInteger("typeId"), row.integer("count"), place, victim.id});
    }
}

void SampleGround::onPickUp(const NET_SIC_role_pickup_item& request) {
    const ItemSerial serial = request.serial;
    const auto found = items_.find(serial);
    // take() is tried only for an item that still lies there. If it fails, the item stays on the
    // ground and can be asked for again.
    const uint32_t result = found == items_.end() ? kGone : take(found->second.item) ? kPickedUp : kNoRoom;
    send(NET_SIS_role_pickup_item{.serial = serial, .result = result});
    if (result != kPickedUp)
        return;
    items_.erase(found);
    send(NET_SIS_role_ground_item_disappear{.serial = serial});
}
