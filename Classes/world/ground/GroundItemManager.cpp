/*
 * Turns server messages into items on the map and sends pick-up requests for those near the
 * player. Items move between two owners: items_ holds the ones in use by serial, and idle_ holds
 * spares, so objects are recycled. An item leaves items_ when the server says that it has
 * disappeared, not when a pick-up is requested. Calling update drives the requests, at most one
 * per call and spaced by secondsSinceRequest_.
 */
#include "world/ground/GroundItemManager.h"

#include "foundation/db/Query.h"
#include "foundation/net/TcpClient.h"
#include "ui/UiSounds.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "world/ground/GroundHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kPoolStep = 100;
constexpr float kRequestInterval = 0.5F;
constexpr float kLongestCount = 1000;
constexpr Size kReach{48, 48};

/// By the column "Species".
constexpr std::array kDropSounds{"SkillSound/qita", "SkillSound/zhuangbei", "SkillSound/qianghua", "SkillSound/xiyou"};

} // namespace

void GroundItemManager::init() {
    if (idle_.empty())
        fillPool();
    handlers_.add(this, &GroundItemManager::onSynchronizeItem, &GroundItemManager::onItemDisappear);
    // The species survive destroy, so the table is not read again once it has given rows. This
    // return must stay behind the registration of the handlers.
    if (!species_.empty())
        return;
    for (const Row& row : Query("SELECT * FROM PackageData"))
        species_[row.unsignedInteger("TypeId")] = row.integer("Species");
}

void GroundItemManager::destroy() {
    handlers_.clear();
    items_.clear();
    idle_.clear();
}

void GroundItemManager::fillPool() {
    std::generate_n(std::back_inserter(idle_), kPoolStep, [] { return std::make_unique<GroundItem>(); });
}

GroundItem* GroundItemManager::getFromCache(ItemSerial serial) {
    // A new serial gets an empty entry here, which is then filled from the idle items. The
    // reference stays valid, since filling the pool does not touch items_.
    std::unique_ptr<GroundItem>& item = items_[serial];
    if (!item) {
        if (idle_.empty())
            fillPool();
        item = std::move(idle_.back());
        idle_.pop_back();
    }
    return item.get();
}

void GroundItemManager::releaseItem(ItemSerial serial) {
    if (auto entry = items_.extract(serial)) {
        // Must be off the map before it becomes idle, or its next placement would be refused.
        entry.mapped()->removeFromMap();
        idle_.push_back(std::move(entry.mapped()));
    }
}

unsigned GroundItemManager::onSynchronizeItem(const NET_SIS_synchronize_item& msg) {
    GroundItem* item = getFromCache(msg.serial);
    // The serial may already be shown; an item just taken from the pool passes through this
    // unharmed.
    item->removeFromMap();
    item->init(msg.typeId);
    item->extra = msg.extra;
    item->ownerId = msg.ownerId;
    item->setQuality(msg.quality);
    item->ownerTeamId = msg.ownerTeamId;

    const Role* dropper = RoleManager::getInstance()->findRole(msg.dropperId);
    // Only a fresh drop from a role that is known here jumps and sounds. Otherwise the item simply
    // appears in its place.
    if (dropper && msg.fresh == 1) {
        item->addRunJumpToMap(dropper->getPosition(), msg.position);
        playDropSound(msg.typeId);
    } else {
        item->addToMap(msg.position);
    }
    item->runAnimation("drop", 1, 0, true);
    return 0;
}

unsigned GroundItemManager::onItemDisappear(const NET_SIS_role_ground_item_disappear& msg) {
    releaseItem(msg.serial);
    return 0;
}

void GroundItemManager::playDropSound(ItemTypeId typeId) const {
    const auto found = species_.find(typeId);
    // Species 0 to 3 pick a sound by position; an unknown type or any other number stays silent.
    if (found != species_.end() && found->second >= 0 && found->second < std::ssize(kDropSounds))
        playSound(kDropSounds[found->second]);
}

void GroundItemManager::update(float seconds) {
    if (secondsSinceRequest_ > kLongestCount)
        secondsSinceRequest_ = 0;
    const LocalPlayer* player = localPlayer();
    // Only a sent request resets the time. With updates of 0.2 seconds, those after a request see
    // 0.2, 0.4 and 0.6, so the third may send again.
    if (secondsSinceRequest_ > kRequestInterval && player && !player->isDead())
        pickUpAt(player->getPosition());
    secondsSinceRequest_ += seconds;
}

void GroundItemManager::pickUpAt(Vec2 position) {
    // A square centred on the player: at (100, 200) it spans (76, 176) to (124, 224).
    const Rect reach = Rect::at(position - kReach.center(), kReach);
    GroundHooks& hooks = groundHooks();
    for (const auto& [serial, item] : items_) {
        if (!reach.contains(item->getPosition()))
            continue;
        if (hooks.isBagFull())
            return showTipText(kTextBagFull);
        // Automatic play passes over items it does not want and tries the next serial.
        if (hooks.isAutoAction() && !hooks.IsAutoPickUpItem(item->getTypeId()))
            continue;
        sendMessage(NET_SIC_role_pickup_item{.serial = serial});
        secondsSinceRequest_ = 0;
        return;
    }
}
