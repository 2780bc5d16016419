// The registry itself: who is on the map, their frame, and the settings that concern them all.
#include "world/roles/RoleManager.h"

#include "foundation/Random.h"
#include "foundation/config/ClientCfg.h"
#include "foundation/db/Query.h"
#include "world/effects/ShuangXiuMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/Monster.h"
#include "world/roles/NPC.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/names/NameMgr2.h"

namespace {

constexpr auto kScaleSection = "roleTARGET";
constexpr auto kScaleKey = "_TARGET_sclev";
// Indexed by scaleLevel_, which set_TARGET_sclev() keeps in range.
constexpr std::array kScales{1.0F, 1.1F, 1.2F};

constexpr float kChatSeconds = 20;
constexpr int kChatLines = 20;

} // namespace

LocalPlayer* localPlayer() {
    return RoleManager::getInstance()->getLocalPlayer();
}

RoleManager* RoleManager::getInstance() {
    return &singleton<RoleManager>();
}

RoleManager::RoleManager() : handlers_(std::make_unique<Handlers>(*this)) {}
RoleManager::~RoleManager() = default;

// The player must exist before the hook receives it and before the scale is set, since
// set_TARGET_sclev() scales only the roles that are there.
void RoleManager::init() {
    destory();
    localPlayer_ = std::make_unique<LocalPlayer>();
    roleHooks().localPlayerCreated(*localPlayer_);
    set_TARGET_sclev(ClientCfg::getInstance()->getInt(kScaleSection, kScaleKey));
    handlers_->registerAll();
    guildNameArrived_ = NameMgr2::getInstance()->guildNameArrived.connect(this, &RoleManager::onGetGuildName);
    syncRideData();
}

void RoleManager::destory() {
    // The handlers tell whether there is anything to undo: freeAll() may already have taken the local player.
    if (handlers_->empty())
        return;
    freeAll();
    awaitedGuildNames_.clear();
    handlers_->clear();
    guildNameArrived_.disconnect();
    ClientCfg::getInstance()->setInt(kScaleSection, kScaleKey, scaleLevel_);
    ClientCfg::getInstance()->flush();
}

void RoleManager::freeAll() {
    clearAllRemote(true);
    localPlayer_.reset();
    shadows_.clearAll();
}

// Roles that freeRole() marked are deleted before the others are updated, so they get no further
// frame. Proxies are updated but cast no shadow. In an instance map the chat clock stands still.
void RoleManager::update(float seconds) {
    requests_.update(seconds);
    deleteLeavingRoles();
    updateRoles(seconds);
    for (const auto& [id, proxy] : proxies_)
        proxy->update(seconds);
    if (!roleHooks().IsPlayerInInstanceMap())
        updateMonsterChat(seconds);
}

void RoleManager::deleteLeavingRoles() {
    // The set is emptied before the walk. Each id in it must still be in roles_, so whatever
    // erases a role elsewhere has to take its mark away too.
    for (const RoleId id : std::exchange(leaving_, {})) {
        // The index holds bare pointers, so its entry goes before the extracted role is destroyed
        // at the end of the if statement.
        rolesById_.erase(id);
        if (const auto role = roles_.extract(id); ensure(!role.empty()))
            role.mapped()->stopAni();
    }
}

void RoleManager::updateRoles(float seconds) {
    // One object serves all roles. The base getRoleShadowData() resets only the frame, so the
    // other fields may still hold the previous role's values.
    RoleShadowData shadow;
    const auto updateRole = [&](Role& role) {
        role.update(seconds);
        role.getRoleShadowData(shadow);
        shadows_.addShadow(shadow);
    };
    shadows_.preUpdate();
    if (localPlayer_)
        updateRole(*localPlayer_);
    // roles_ must not lose the current entry during this loop. freeRole() erases a reusable
    // monster at once, so calling it for the role being updated would invalidate the iterator.
    for (const auto& [id, role] : roles_)
        updateRole(*role);
    shadows_.afterUpdate();
}

void RoleManager::updateMonsterChat(float seconds) {
    secondsSinceChat_ += seconds;
    if (secondsSinceChat_ <= kChatSeconds)
        return;
    // The clock restarts even when nobody can talk, so the next attempt is again more than 20
    // seconds away.
    secondsSinceChat_ = 0;
    std::vector<Role*> talkers;
    for (const auto& [id, role] : roles_) {
        if (role->getCreatureType() == kCreatureMonster && role->getCreatureInfo().canSay)
            talkers.push_back(role.get());
    }
    if (!talkers.empty())
        talkers[randomBelow(static_cast<int>(talkers.size()))]->say(getRandSayStr());
}

// An id that has no row gives an empty string.
std::string RoleManager::getRandSayStr() {
    Query query("SELECT * FROM MonsterChat WHERE ID = ?1", randomBelow(kChatLines));
    const Row* row = query.next();
    return row ? row->text("text") : std::string();
}

// Erases from roles_ and rolesById_ together. Erasing from roles_ alone would leave findRole() a
// dangling pointer.
template <class Predicate>
void RoleManager::eraseRolesIf(Predicate erases) {
    std::erase_if(roles_, [&](const auto& entry) {
        if (!erases(entry))
            return false;
        rolesById_.erase(entry.first);
        return true;
    });
}

void RoleManager::clearAllRemote(bool all) {
    const auto isOfOldMap = [all](const auto& entry) { return all || !entry.second->isSynchronized(); };
    // The proxies go first because the cancelling below spares the requests of ids that still have
    // one.
    std::erase_if(proxies_, isOfOldMap);
    eraseRolesIf(isOfOldMap);
    // A role that stands still is reported only once. If it is met again soon, that report must lead to a request.
    requests_.cancelIf([this](RoleId id) { return !proxies_.contains(id); });
    leaving_.clear();
    hiddenMonsters_.clear();
}

void RoleManager::clearAllRemotePlayer() {
    // The test is by id because a proxy's creature type is kCreatureProxy, whomever it stands for.
    const auto isPlayer = [](const auto& entry) { return isPlayerId(entry.first); };
    std::erase_if(proxies_, isPlayer);
    eraseRolesIf(isPlayer);
    // A mark left here would make deleteLeavingRoles() look for a role that is already gone.
    std::erase_if(leaving_, isPlayerId);
    requests_.cancelIf(isPlayerId);
}

void RoleManager::addNewMapRole() {
    for (const Roles* group : {&proxies_, &roles_}) {
        for (const auto& [id, role] : *group) {
            // The mark covers a single map change. If it stayed, the role would survive the next
            // change as well.
            role->setSynchronized(false);
            role->addToMap();
        }
    }
}

void RoleManager::onOpenNewMap() {
    shadows_.clearAll();
    shadows_.addToMap();
}

bool RoleManager::isLocal(RoleId id) const {
    return localPlayer_ && id == localPlayer_->getId();
}

// Looks for the local player, then a registered role, then a proxy. With takeBack, a role marked
// by freeRole() is kept after all, and an unknown id is requested; requestAlways sends that
// request even if a proxy stands in. Without takeBack, a marked role reads as null although it
// still exists until the next update().
Role* RoleManager::findRole(RoleId id, bool takeBack, bool requestAlways) {
    // Also the id of a local player that has not been given one yet.
    if (id == kNoId)
        return nullptr;
    if (isLocal(id))
        return localPlayer_.get();
    if (Role* role = rolesById_.find(id)) {
        if (takeBack)
            leaving_.erase(id);
        // A registered role must have no request under way.
        ensure(!requests_.isAwaited(id));
        return leaving_.contains(id) ? nullptr : role;
    }
    Role* proxy = findProxy(id);
    if (takeBack && (!proxy || requestAlways))
        addRoleRequest(id);
    return proxy;
}

Player* RoleManager::findPlayer(RoleId id) {
    Role* role = findRole(id);
    return role ? role->asPlayer() : nullptr;
}

Role* RoleManager::findProxy(RoleId id) const {
    const auto proxy = proxies_.find(id);
    return proxy == proxies_.end() ? nullptr : proxy->second.get();
}

// Returns the first match among the registered roles, including those marked as leaving. The local
// player and the proxies are not searched.
Role* RoleManager::getRoleByTypeId(uint32_t typeId) const {
    for (const auto& [id, role] : roles_) {
        if (role->getTypeId() == typeId)
            return role.get();
    }
    return nullptr;
}

// The pointers are borrowed from roles_ and end with the roles. Roles marked as leaving, proxies
// and the local player are left out.
std::map<RoleId, Role*> RoleManager::getAllRemoteRole() const {
    std::map<RoleId, Role*> present;
    for (const auto& [id, role] : roles_) {
        if (!leaving_.contains(id))
            present.emplace_hint(present.end(), id, role.get());
    }
    return present;
}

std::map<RoleId, Role*> RoleManager::getAllRemotePlayer() const {
    std::map<RoleId, Role*> players = getAllRemoteRole();
    std::erase_if(players, [](const auto& entry) { return entry.second->getCreatureType() != kCreaturePlayer; });
    return players;
}

void RoleManager::AddRole(std::unique_ptr<Role> role) {
    if (!ensure(role))
        return;
    const RoleId id = role->getId();
    ensure(role->getCreatureType() != kCreatureProxy && !roles_.contains(id));
    role->setRoleScale(kScales[scaleLevel_]);
    // The pointer must be taken before the move below, which leaves the argument null.
    rolesById_.set(id, role.get());
    roles_[id] = std::move(role);
}

void RoleManager::addProxy(std::unique_ptr<Role> proxy) {
    if (!ensure(proxy))
        return;
    const RoleId id = proxy->getId();
    ensure(proxy->getCreatureType() == kCreatureProxy && !proxies_.contains(id));
    proxies_[id] = std::move(proxy);
}

// The extracted proxy is destroyed at the end of the if statement. An id without a proxy is
// ignored.
void RoleManager::releaseProxy(RoleId id) {
    if (const auto proxy = proxies_.extract(id))
        ensure(proxy.mapped()->getCreatureType() == kCreatureProxy);
}

// A proxy goes at once. A reusable monster is hidden and kept in hiddenMonsters_ for
// getMonstFromCache(); any other role is only marked, so pointers to it hold until the next
// update() and findRole() can take it back. The local player is never freed here.
void RoleManager::freeRole(RoleId id) {
    if (isLocal(id))
        return;
    if (id == selectedId_)
        setSelectedRole(kNoId);
    releaseProxy(id);
    const auto role = roles_.find(id);
    if (role == roles_.end())
        return;
    requests_.dropUnsent(id);

    auto* monster = dynamic_cast<Monster*>(role->second.get());
    if (!monster || monster->getCreatureType() != kCreatureMonster || monster->isNoReuse()) {
        leaving_.insert(id);
        return;
    }
    monster->setVisiable(false);
    monster->setAttackedMode(false);
    // Ownership passes to the cache, and an older monster hidden under this id is destroyed. The
    // entry in roles_ holds null until it is erased below, so nothing may look at it in between.
    hiddenMonsters_[id].reset(static_cast<Monster*>(role->second.release()));
    rolesById_.erase(id);
    roles_.erase(role);
    // An earlier call may have marked the role. It is no longer in roles_, so the mark must go
    // too.
    leaving_.erase(id);
}

// The caller becomes the owner. findRole() does not see the monster until it is handed to
// AddRole().
std::unique_ptr<Monster> RoleManager::getMonstFromCache(RoleId id) {
    auto cached = hiddenMonsters_.extract(id);
    if (!cached)
        return nullptr;
    cached.mapped()->restart();
    return std::move(cached.mapped());
}

void RoleManager::addRoleRequest(RoleId id) {
    if (!isLocal(id))
        requests_.add(id);
}

// When the name is not known yet, the role is noted as waiting and the answer is what the query
// left in the string. onGetGuildName() then sets the guild again.
std::string RoleManager::getGuildName(RoleId roleId, uint32_t guildId) {
    std::string name;
    if (!NameMgr2::getInstance()->queryGuildName(guildId, name))
        awaitedGuildNames_[guildId].insert(roleId);
    return name;
}

void RoleManager::onGetGuildName(uint32_t guildId, const std::string&) {
    // Taken out before the walk, so that a role which asks for the name again during setGuild()
    // cannot change the set being walked.
    const auto waiting = awaitedGuildNames_.extract(guildId);
    if (!waiting)
        return;
    for (const RoleId id : waiting.mapped()) {
        // The role may have changed guilds while the name was on its way.
        if (Role* role = findRole(id); role && role->getGuildId() == guildId)
            role->setGuild(guildId);
    }
}

std::string RoleManager::getDiaoXiangNpcName(uint32_t typeId) const {
    const auto name = statueNames_.find(typeId);
    return name == statueNames_.end() ? std::string() : name->second;
}

bool RoleManager::isPet(uint32_t typeId) {
    constexpr uint32_t kPetsOfAKind = 9;
    constexpr std::array kFirstPets{2203019U, 2211003U};
    // Unsigned subtraction checks both ends at once. The first kind covers 2203019 to 2203027;
    // 2203018 wraps to a huge number and 2203028 gives 9, so both fail.
    return std::ranges::any_of(kFirstPets, [&](uint32_t first) { return typeId - first < kPetsOfAKind; });
}

void RoleManager::updatePlayerNameColor() {
    for (const auto& [id, role] : roles_) {
        if (role->getCreatureType() == kCreaturePlayer)
            role->updateNameColor();
    }
}

// Setting the same guild again makes each registered player refresh what depends on it. The local
// player is not in roles_ and is not touched.
void RoleManager::updateRoleGuildName() {
    for (const auto& [id, role] : roles_) {
        if (role->getCreatureType() == kCreaturePlayer)
            role->setGuild(role->getGuildId());
    }
}

void RoleManager::updateNpcShowState() {
    for (const auto& [id, role] : roles_) {
        if (auto* npc = dynamic_cast<NPC*>(role.get()))
            npc->requestQuestMark();
    }
}

void RoleManager::set_TARGET_sclev(int level) {
    // A negative level becomes huge in the cast and is refused like one that is too large. The old
    // level then stays.
    if (static_cast<size_t>(level) >= kScales.size())
        return;
    scaleLevel_ = level;
    for (const auto& [id, role] : roles_)
        role->setRoleScale(kScales[level]);
    if (localPlayer_)
        localPlayer_->setRoleScale(kScales[level]);
}

// Hiding removes the players now present, unless the map shows others regardless. Turning it off
// only clears the flag and brings nobody back by itself.
void RoleManager::hideOtherRole(bool hide) {
    hideOtherRoles_ = hide;
    if (hide && !mapShowsOthers_)
        clearAllRemotePlayer();
}

void RoleManager::hideOtherEffect(bool hide) {
    hideOtherEffects_ = hide;
    if (hide)
        roleHooks().removeAllRemoteRoleSkill();
    ShuangXiuMgr::getInstance()->showAnim(!hide);
}

// Monsters in hiddenMonsters_ are in neither group and stay hidden.
void RoleManager::showAllRole(bool visible) {
    if (ensure(localPlayer_))
        localPlayer_->setVisiable(visible);
    for (const Roles* group : {&roles_, &proxies_}) {
        for (const auto& [id, role] : *group)
            role->setVisiable(visible);
    }
}

// Only a real change is sent. The player's own flag is not altered here.
void RoleManager::showFashion(bool show) {
    if (localPlayer_ && localPlayer_->isFashionShown() != show)
        sendMessage(NET_SIC_fashion{.show = show});
}

void RoleManager::setLocalPlayerPrivilege(const tagPrivilegeProto& privilege) {
    privilege_ = privilege;
    // One end time other than 0 is enough. The flag is only ever raised here, so a later message
    // with all zeros leaves it set.
    if (std::ranges::any_of(privilege.endTimes, [](uint32_t time) { return time != 0; }))
        hasPrivilege_ = true;
}
