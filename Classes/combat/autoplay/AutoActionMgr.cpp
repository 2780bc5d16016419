/*
 * Runs automatic play as a loop that Update drives while autoOn_ is set. Each pass first looks for
 * an item to fetch, then for a monster to fight, and then sends the player to whichever was
 * chosen. pickPoint_ and targetId_ exclude each other: an item is chosen only without a target,
 * and a target only without an item. Server messages about deaths and items clear these plans, and
 * a later pass makes new ones. Init has to run before items can be recognised, since it loads the
 * kinds of each type.
 */
#include "combat/autoplay/AutoActionMgr.h"

#include "combat/autoplay/AutoPlayHooks.h"
#include "combat/autoplay/HookSetUi.h"
#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "items/inventory/PackageManager.h"
#include "ui/tips/Tips.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/display/HudHooks.h"
#include "world/ground/GroundItemManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/LocalPlayerStates.h"

namespace {

constexpr float kSearchPauseSeconds = 0.4F;
constexpr float kSearchTimerLimit = 4;
constexpr float kPickRange = 201;

constexpr int kTextCannotStart = 150;

enum PickUpResult : uint32_t { kPickedUp = 0, kPickUpRefused = 1, kItemGone = 2, kItemNotOurs = 3 };

constexpr ItemTypeId kTravelItems[] = {1300001, 1300002, 1300003, 1300004, 1400040, 1400041, 1400042, 1400113};

bool isBagFull() {
    return PackageManager::getInstance()->getBlankCount(EICT_Bag) <= 0;
}

bool isPickKind(int kind) {
    return kind >= 0 && kind < kPickKindCount;
}

RoleId nearestMonster(Vec2 position) {
    const HookSetUi* settings = findUi<HookSetUi>();
    RoleManager* roles = RoleManager::getInstance();
    RoleId nearest = kNoId;
    // The extra 1 goes with the strict comparison below, so a monster exactly at the edge of the
    // range still counts. Each match shrinks the limit to its own distance, so the nearest is left
    // at the end, and of two equally far the first stays.
    float limit = static_cast<float>(settings ? settings->attackRange : 0) + HookSettings::kLeastFightRange + 1;
    for (const auto& [id, role] : roles->getAllRemoteRole()) {
        const float distance = glm::distance(position, role->getPosition());
        if (distance < limit && role->getCreatureType() == kCreatureMonster && roles->canAttack(role)) {
            nearest = id;
            limit = distance;
        }
    }
    return nearest;
}

} // namespace

AutoActionMgr* AutoActionMgr::getInstance() {
    return &singleton<AutoActionMgr>();
}

void AutoActionMgr::Init() {
    handlers_.add(this, &AutoActionMgr::onServerMonsterKilled, &AutoActionMgr::OnServerItemPickUp,
                  &AutoActionMgr::OnServerItemDisapper);
    loadItemKinds();
}

void AutoActionMgr::loadItemKinds() {
    itemKinds_.clear();
    for (const Row& row : Query("SELECT * FROM PackageData")) {
        std::vector<int>& kinds = itemKinds_[row.unsignedInteger("TypeId")];
        // The type has its entry by now, so -1 leaves an empty list that no kind can match. A text
        // such as "0,2" gives the kinds 0 and 2.
        if (row.integer("autoitem") == -1)
            continue;
        for (const std::string& kind : splitStr(row.text("autoitem"), ','))
            kinds.push_back(toInt(kind));
    }
}

void AutoActionMgr::Destroy() {
    handlers_.clear();
    stop();
    itemKinds_.clear();
}

void AutoActionMgr::Set_Auto_Action(bool on) {
    // Set before the calls below, so that when switching off, a stop() reached from one of them
    // finds the new state and does not start this again.
    autoOn_ = on;
    dropPlans();
    if (LocalPlayer* player = localPlayer())
        on ? player->setEnterAutoAttack() : player->setExitAutoAttack();
    hudHooks().miniMap.setAutoFight(on);
    if (!on)
        autoPlayHooks().stopAutoQuest();
}

void AutoActionMgr::stop() {
    if (autoOn_)
        Set_Auto_Action(false);
}

void AutoActionMgr::BeginOrEnd() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    if (player->isInRoleStateAny(kAttrTrading))
        roleHooks().CancleExchange();
    else if (!player->isRoleInStaticState() && (autoOn_ || CanStartAutoKill()))
        Set_Auto_Action(!autoOn_);
}

bool AutoActionMgr::CanStartAutoKill() const {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return false;
    if (!player->isDead() && player->getAttribute(kAttrPractice) == 0 && player->getAttribute(kAttrStall) == 0)
        return true;
    showTipText(kTextCannotStart);
    return false;
}

void AutoActionMgr::Update(float seconds) {
    // Counts also while automatic play is off, so the first search after switching on need not
    // wait for a full pause.
    searchTimer_ += seconds;
    LocalPlayer* player = localPlayer();
    if (!autoOn_ || !player)
        return;
    if (player->isDead())
        return Set_Auto_Action(false);
    if (targetId_ == kNoId)
        choosePick(*player);
    if (!pickPoint_)
        chooseTarget(*player);
    walk(*player);
    if (searchTimer_ > kSearchTimerLimit)
        searchTimer_ = 0;
}

void AutoActionMgr::choosePick(const LocalPlayer& player) {
    // Also on the way to an item, which could otherwise never be taken.
    if (isBagFull())
        return dropPlans();
    if (pickPoint_)
        return;
    // Refilled only when used up, so items dropped meanwhile wait their turn. The list is ordered
    // by serial, not by distance: of 5 and 9, 5 is fetched first.
    if (pickList_.empty())
        fillPickList(player);
    if (pickList_.empty())
        return;
    pickPoint_ = pickList_.begin()->second;
    if (debugLines)
        logDebug("automatic play fetches item {}", pickList_.begin()->first);
}

void AutoActionMgr::fillPickList(const LocalPlayer& player) {
    for (const auto& [serial, item] : GroundItemManager::getInstance()->getItems()) {
        const bool near = glm::distance(item->getPosition(), player.getPosition()) < kPickRange;
        if (near && IsAutoPickUpItem(item->getTypeId()) && CanPickUpCurItem(item->ownerId, item->ownerTeamId))
            pickList_[serial] = item->getPosition();
    }
}

void AutoActionMgr::chooseTarget(const LocalPlayer& player) {
    if (targetId_ != kNoId) {
        if (!RoleManager::getInstance()->getAllRemoteRole().contains(targetId_))
            targetId_ = kNoId;
        return;
    }
    // The timer restarts at each search and at the target's death. That leaves choosePick 0.4
    // seconds to notice dropped items before a new target blocks it.
    if (searchTimer_ <= kSearchPauseSeconds)
        return;
    searchTimer_ = 0;
    targetId_ = nearestMonster(player.getPosition());
    if (debugLines && targetId_ != kNoId)
        logDebug("automatic play fights role {}", targetId_);
}

// The state checks keep an order from being repeated in each pass while the player is already
// carrying it out.
void AutoActionMgr::walk(LocalPlayer& player) const {
    if (pickPoint_ && !player.isInState(LocalPlayerStateRunPath::getInstance()))
        player.runPathTo(*pickPoint_);
    if (targetId_ != kNoId && !player.isInState(LocalPlayerStatePreAttack::getInstance())) {
        RoleManager::getInstance()->setSelectedRole(targetId_);
        player.attackTo(targetId_, false);
    }
}

bool AutoActionMgr::IsAutoPickUpItem(ItemTypeId typeId) {
    // Refreshes the marks from the settings at each call. Without a settings object the marks last
    // set stay in force.
    if (HookSetUi* settings = findUi<HookSetUi>()) {
        for (int kind = 0; kind < kPickKindCount; ++kind)
            pickKinds_[kind] = settings->picks(ePickKind{kind});
    }
    const auto found = itemKinds_.find(typeId);
    return typeId != kNoId && found != itemKinds_.end() &&
           std::ranges::any_of(found->second, [this](int kind) { return isPickKind(kind) && pickKinds_[kind]; });
}

bool AutoActionMgr::CanPickUpCurItem(RoleId ownerId, uint32_t ownerTeamId) {
    // A role as owner settles the matter alone: an item owned by a team mate is refused without a
    // look at the team. The team counts only when no role owns the item.
    if (ownerId != kNoId)
        return RoleManager::getInstance()->isLocal(ownerId);
    return ownerTeamId == kNoId || ownerTeamId == autoPlayHooks().teamId();
}

void AutoActionMgr::SetAutoPickMark(int kind, bool enabled) {
    if (isPickKind(kind))
        pickKinds_[kind] = enabled;
}

bool AutoActionMgr::CanItemUse(ItemTypeId typeId) {
    return std::ranges::find(kTravelItems, typeId) == std::end(kTravelItems);
}

void AutoActionMgr::forgetPick(ItemSerial serial) {
    // A listed item that goes ends the walk, even one towards another item. With 5 and 9 listed
    // and 9 gone, the next pass sets out for 5 again.
    if (pickList_.erase(serial) > 0) {
        pickPoint_.reset();
        targetId_ = kNoId;
    }
}

void AutoActionMgr::dropPlans() {
    pickList_.clear();
    pickPoint_.reset();
    targetId_ = kNoId;
}

unsigned AutoActionMgr::onServerMonsterKilled(const NET_SIS_role_dead& msg) {
    if (targetId_ != kNoId && targetId_ == msg.roleId) {
        targetId_ = kNoId;
        pickPoint_.reset();
        searchTimer_ = 0;
    }
    return 0;
}

unsigned AutoActionMgr::OnServerItemPickUp(const NET_SIS_role_pickup_item& msg) {
    forgetPick(msg.serial);
    const bool unavailable = msg.result == kItemGone || msg.result == kItemNotOurs;
    // Gone or not ours is final, so the item is released from the ground. A mere refusal leaves it
    // there, and the next list can hold it again.
    if (unavailable)
        GroundItemManager::getInstance()->releaseItem(msg.serial);
    if (unavailable || msg.result == kPickUpRefused)
        dropPlans();
    return 0;
}

unsigned AutoActionMgr::OnServerItemDisapper(const NET_SIS_role_ground_item_disappear& msg) {
    forgetPick(msg.serial);
    return 0;
}
