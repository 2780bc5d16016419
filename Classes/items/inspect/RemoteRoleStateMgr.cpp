/*
 * Keeps one record of another player, filled from server answers or from a player on the map;
 * answers and arriving names are announced to the windows through InspectHooks.
 * RefreshRemoteRoleAllInfo() sets the inspected role and sends two requests, and the card and
 * state answers count only if they name that role. The equipment answer replaces the record and
 * the worn pieces, then looks up names; those not yet known are filled in when their signals
 * arrive. Star counts live in a map of their own and outlast both the record and Destroy().
 */
#include "items/inspect/RemoteRoleStateMgr.h"

#include "foundation/db/Query.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Clock.h"
#include "items/inspect/InspectHooks.h"
#include "items/model/ItemTypes.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/Player.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

constexpr double kFreshSeconds = 15;
constexpr int kTextPlayerOffline = 178;

/// Like the rings, bracelets are worn in pairs, and their type names only the first position.
constexpr auto kEquipFirstBracelet = static_cast<EEquipPos>(5);

/// The values that a player on the map has as attributes.
constexpr RemoteValue kAttributeValues[] = {
    kRemoteMaxHp,        kRemoteHp,          kRemoteMaxMp,          kRemoteMp,          kRemoteHit,
    kRemoteDodge,        kRemoteCritical,    kRemoteCriticalDamage, kRemoteAttackSpeed, kRemoteAttack,
    kRemoteOuterDefense, kRemoteInnerAttack, kRemoteInnerDefense,   kRemoteLuck,
};
static_assert(areAllKept(kAttributeValues));

/// The values that are taken over from a role's state.
constexpr std::array kStateValues{kRemoteMaxHp,       kRemoteHp,          kRemoteMaxMp,    kRemoteMp,
                                  kRemoteHit,         kRemoteDodge,       kRemoteCritical, kRemoteCriticalDamage,
                                  kRemoteCastSpeed,   kRemoteAttack,      kRemoteLuck,     kRemoteOuterDefense,
                                  kRemoteInnerAttack, kRemoteInnerDefense};

// Adds the worth of the piece's type and of the runes in it; star level, quality and bonuses do
// not count. Both 0 and kNoId mean an empty socket and are never looked up.
int64_t worthOf(const tagEquipViewInfo& equipment) {
    const InspectHooks& items = inspectHooks();
    int64_t worth = items.itemWorth(equipment.typeId);
    for (const ItemTypeId rune : equipment.runeIds) {
        if (rune != 0 && rune != kNoId)
            worth += items.itemWorth(rune);
    }
    return worth;
}

} // namespace

void tagRoleInfo::clear() {
    id = kNoId;
    name.clear();
    // Level -1 marks a record without data; onGetName() does not store a name in it.
    level = -1;
    values = {};
    look = {};
}

RemoteRoleStateMgr* RemoteRoleStateMgr::getInstance() {
    return &singleton<RemoteRoleStateMgr>();
}

// Connected for as long as the object lives, whereas the guild names and the message handlers come
// with init() and go with Destroy().
RemoteRoleStateMgr::RemoteRoleStateMgr()
    : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &RemoteRoleStateMgr::onGetName)) {}

void RemoteRoleStateMgr::init() {
    handlers_.add(this, &RemoteRoleStateMgr::onServerGetRemoteRoleEquipInfo,
                  &RemoteRoleStateMgr::onServerCanntGetRoleInfo, &RemoteRoleStateMgr::onServerGetRemoteSocialData,
                  &RemoteRoleStateMgr::onServerGetRemoteRoleData);
    guildNameArrived_ =
        NameMgr2::getInstance()->guildNameArrived.connect(this, &RemoteRoleStateMgr::OnServerGetGuildName);
}

// Star counts and the profile survive this. With inspectedId_ back at kNoId, late card and state
// answers for a real role are dropped.
void RemoteRoleStateMgr::Destroy() {
    inspectedId_ = kNoId;
    ResetAllEquip();
    handlers_.clear();
    guildNameArrived_.disconnect();
}

void RemoteRoleStateMgr::ResetAllEquip() {
    equipment_.clear();
    role_.clear();
    // The member's default is the first sign, so 0, which lies outside 1 to 13, has to be given to
    // leave the sign unset.
    card_ = {.constellation = 0};
}

void RemoteRoleStateMgr::RefreshRemoteRoleAllInfo(RoleId id) {
    const double now = Clock::seconds();
    // Asked at second 100, a repeat at 114.9 shows what is held now, even if the answer is still
    // on its way; at 115 the server is asked again. A repeat does not restart the 15 seconds.
    if (id == inspectedId_ && now - requestSeconds_ < kFreshSeconds) {
        updateRoleEquipUi(id);
        return;
    }
    // Must be set by the time the answers come, because the card and state handlers compare
    // against it.
    inspectedId_ = id;
    requestSeconds_ = now;
    RequestRemoteRoleEquipInfo(id);
}

void RemoteRoleStateMgr::RequestRemoteRoleEquipInfo(RoleId id) {
    if (id == kNoId)
        return;
    // Emptied before asking, so that pieces of the previous player cannot pass for those of the
    // new one.
    ResetAllEquip();
    sendMessage(NET_SIC_get_remote_role_equip_info{.roleId = id});
    sendMessage(NET_SIC_get_role_card{.roleId = id});
}

// Leaves the old record alone if the player is not on the map. Values outside kAttributeValues and
// parts of the look not read here stay 0 after clear().
void RemoteRoleStateMgr::RequestRemoteRoleData(RoleId id) {
    const Player* player = RoleManager::getInstance()->findPlayer(id);
    if (!player)
        return;
    role_.clear();
    role_.id = id;
    role_.name = toUtf8(player->getName());
    role_.level = player->getLevel();
    for (const RemoteValue value : kAttributeValues)
        role_.values[value] = player->getAttribute(attributeOf(value));
    for (const ePlayerDisplayAttr part : {kDisplayBody, kDisplayWing, kDisplayWeapon})
        role_.look[part] = player->getDisplayAttr(part);
}

int RemoteRoleStateMgr::GetRoleSignalDataInfo(int index) const {
    return index >= 0 && index < kRemoteValueCount ? role_.values[index] : -1;
}

// The pointer holds until the next request or equipment answer clears the map, so it should not be
// stored.
const tagEquipViewInfo* RemoteRoleStateMgr::GetEquipInfoByIndex(EEquipPos position) const {
    const auto worn = equipment_.find(position);
    return worn == equipment_.end() ? nullptr : &worn->second;
}

// A missing piece counts as bound.
bool RemoteRoleStateMgr::bEquipBind(const tagEquipViewInfo* equipment) {
    return !equipment || equipment->isBound();
}

// Runs a database query on each call. For rings and bracelets the row names the first position of
// the pair; wear() finds the second.
EEquipPos RemoteRoleStateMgr::GetEquipPos(ItemTypeId typeId) {
    if (typeId == kNoId)
        return kEquipNone;
    Query query("SELECT * FROM EquipData WHERE typeId = ?1", typeId);
    const Row* row = query.next();
    return row ? static_cast<EEquipPos>(row->integer("PosIndex")) : kEquipNone;
}

unsigned RemoteRoleStateMgr::onServerGetRemoteRoleEquipInfo(const NET_SIS_get_remote_role_equip_info& msg,
                                                            MessageReader& tail) {
    // The whole list is read before anything is changed, so a message that is cut short leaves the
    // record and the equipment as they were.
    const auto worn = tail.readList<tagEquipViewInfo>(msg.equipCount);
    if (!tail.ok())
        return 0;
    takeRoleInfo(msg);
    equipment_.clear();
    for (const tagEquipViewInfo& equipment : worn)
        wear(equipment);
    // Needs the ids that takeRoleInfo() has just stored.
    lookUpNames();

    const RoleId id = msg.roleId;
    updateRoleEquipUi(id);
    // Counting works on equipment_, so it has to follow the loop above. A role that already has a
    // count gets that one again, whatever it wears now.
    equipStarSignal.emit(id, getEquipStar(id));
    return 0;
}

void RemoteRoleStateMgr::takeRoleInfo(const NET_SIS_get_remote_role_equip_info& msg) {
    // Assigning the whole record also empties the name, which the message does not carry;
    // lookUpNames() asks for it afterwards. The same goes for the names in profile_.
    role_ = {.id = msg.roleId,
             .level = msg.level,
             .values = msg.values.toArray(),
             .guildId = msg.guildId,
             .roleClass = msg.roleClass,
             .sex = msg.sex,
             .extraValue = msg.extraValue,
             .rebirthLevel = msg.rebirthLevel};
    takeLook(msg.look);
    profile_ = {.guildId = msg.guildId, .roleClass = msg.roleClass, .sex = msg.sex, .extraValue = msg.extraValue};
}

void RemoteRoleStateMgr::takeLook(const WireLook& look) {
    for (const WireDisplay& part : look) {
        // A kind without a place in the look gives null and is skipped. Parts that the message
        // leaves out keep their value.
        if (uint32_t* value = part.kind.in(role_.look))
            *value = part.value;
    }
}

void RemoteRoleStateMgr::wear(const tagEquipViewInfo& equipment) {
    EEquipPos position = GetEquipPos(equipment.typeId);
    if (position == kEquipNone)
        return;
    // Two bracelets both report position 5: the first goes to 5, the second finds 5 taken and goes
    // to 6. A third would also aim at 6, where try_emplace keeps the piece already there.
    if ((position == kEquipFirstRing || position == kEquipFirstBracelet) && equipment_.contains(position))
        position = static_cast<EEquipPos>(position + 1);
    equipment_.try_emplace(position, equipment);
}

void RemoteRoleStateMgr::lookUpNames() {
    NameMgr2* names = NameMgr2::getInstance();
    names->queryName(role_.id, role_.name);
    if (profile_.spouseId != kNoId)
        names->queryName(profile_.spouseId, profile_.spouseName);
    // A guild name already at hand takes the same path as one that arrives later, so the windows
    // are told in both cases.
    if (std::string guild; profile_.guildId != kNoId && names->queryGuildName(profile_.guildId, guild))
        OnServerGetGuildName(profile_.guildId, guild);
}

unsigned RemoteRoleStateMgr::onServerCanntGetRoleInfo(const NET_SIS_get_remote_role_equip_info_offline&) {
    showTipText(kTextPlayerOffline);
    return 0;
}

unsigned RemoteRoleStateMgr::onServerGetRemoteSocialData(const NET_SIS_get_role_card& msg, MessageReader& tail) {
    // Drops a late answer about a player inspected earlier.
    if (msg.roleId != inspectedId_)
        return 0;
    // The length byte can say up to 255, but the card holds 31 units, or 62 bytes, so no more than
    // that is read and copied.
    const ByteView signature = tail.readBytes(std::min<int64_t>(msg.signatureBytes, sizeof card_.signature));
    if (!tail.ok())
        return 0;
    // Building a new card zeroes the signature, so a shorter text leaves no tail of the old one.
    // It must therefore come before the copy.
    card_ = {.constellation = msg.constellation, .address = msg.address};
    std::ranges::copy(signature, card_.signature.bytes);
    updateRoleInfoUi(inspectedId_);
    return 0;
}

unsigned RemoteRoleStateMgr::onServerGetRemoteRoleData(const NET_SIS_get_remote_role_state& msg) {
    // This arrives for everyone who comes into view.
    if (msg.roleId != inspectedId_)
        return 0;
    role_.id = msg.roleId;
    role_.level = msg.level;
    // Values outside kStateValues, such as the attack speed, keep what an earlier source gave.
    for (const RemoteValue value : kStateValues)
        role_.values[value] = msg.values[value];
    takeLook(msg.look);
    // Without a name the windows are not told yet; onGetName() does it once the name is there.
    if (!role_.name.empty())
        updateRoleAttrUi(role_.id);
    return 0;
}

void RemoteRoleStateMgr::onGetName(RoleId id, const std::string& name) {
    // The signal brings names of other roles too, so the id decides whether the name belongs to
    // the record, to the spouse or to neither.
    if (id == role_.id && role_.level != -1) {
        role_.name = name;
        updateRoleAttrUi(id);
    } else if (id == profile_.spouseId) {
        profile_.spouseName = name;
        updateRoleInfoUi(inspectedId_);
    }
}

void RemoteRoleStateMgr::OnServerGetGuildName(uint32_t guildId, const std::string& name) {
    // A name for the guild of an earlier player is ignored.
    if (guildId != profile_.guildId)
        return;
    profile_.guildName = name;
    updateRoleInfoUi(inspectedId_);
}

void RemoteRoleStateMgr::updateRoleInfoUi(RoleId id) {
    inspectHooks().roleInfoShown.emit(id);
}

void RemoteRoleStateMgr::updateRoleAttrUi(RoleId id) {
    inspectHooks().roleAttrShown.emit(id);
}

void RemoteRoleStateMgr::updateRoleEquipUi(RoleId id) {
    inspectHooks().roleEquipShown.emit(id);
    updateRoleAttrUi(id);
}

// Counts equipment_ without checking whose it is, so it must hold this role's pieces when the role
// has no count yet.
int RemoteRoleStateMgr::getEquipStar(RoleId id) {
    if (id == 0)
        return kFewestEquipStars;
    if (const auto known = stars_.find(id); known != stars_.end())
        return known->second;
    int64_t worth = 0;
    for (const auto& [position, equipment] : equipment_) {
        // Pieces at positions outside this range add nothing to the stars.
        if (position >= kEquipWeapon && position < kEquipSlotCount)
            worth += worthOf(equipment);
    }
    // Exactly half a star rounds down.
    const int64_t stars = (worth + kWorthPerEquipStar / 2 - 1) / kWorthPerEquipStar;
    // If a star took 100 worth, 250 would give (250 + 49) / 100 = 2 and 251 would give 3. No
    // equipment gives 0, which the clamp lifts to 1.
    return stars_[id] = static_cast<int>(std::clamp<int64_t>(stars, kFewestEquipStars, kMostEquipStars));
}

int RemoteRoleStateMgr::get_EquipStar(RoleId id, bool request) {
    if (const auto known = stars_.find(id); known != stars_.end())
        return known->second;
    // The answer comes later and is announced by equipStarSignal; until then the caller has the
    // lowest count. Asking also empties the record, the equipment and the card held now.
    if (request)
        RequestRemoteRoleEquipInfo(id);
    return kFewestEquipStars;
}

// Reads notedStars_, not the counts of getEquipStar(), and leaves `stars` untouched if nothing is
// noted.
bool RemoteRoleStateMgr::get_EquipStar(RoleId id, int& stars) const {
    const auto noted = notedStars_.find(id);
    if (noted != notedStars_.end())
        stars = noted->second;
    return noted != notedStars_.end();
}

unsigned RemoteRoleStateMgr::GetEquipStar(const s_net_cmd*) {
    notedStars_[0] = 0;
    equipStarSignal.emit(0, 0);
    return 0;
}
