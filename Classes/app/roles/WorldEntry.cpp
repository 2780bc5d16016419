/*
 * Takes a chosen role into the world in three steps, each driven by a server message.
 * onSelectRole() prepares the local player and its id, onGotoNewMap() places it, changes the map
 * and asks for its attributes, and onRoleInitStateAtt() fills it from the record, opens the world
 * and puts it on the map. entering_ spans these steps: it is set when a selection is accepted and
 * cleared when a readable record arrives or listening stops, and the two later handlers do nothing
 * without it. from_ decides the few points where selection and creation differ.
 */
#include "app/roles/WorldEntry.h"

#include "app/ClientUpdate.h"
#include "app/hud/Hud.h"
#include "app/hud/RoleHeadUi.h"
#include "app/loading/CrossSceneUI.h"
#include "app/roles/RoleEntryTexts.h"
#include "app/roles/WorldEntryMessages.h"
#include "foundation/account/RoleListMessages.h"
#include "foundation/net/InitialState.h"
#include "items/inventory/PackageManager.h"
#include "render/SpriteFrameCache.h"
#include "social/team/TeamMgr.h"
#include "ui/WindowKit.h"
#include "world/World.h"
#include "world/WorldMessages.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace role_entry_texts;

namespace {

using InitialRecord = NET_SIS_get_role_init_state_att;

// Progress on the map-change screen after each of the three answers: 50 once the role is accepted,
// 75 once it is placed, 100 once its record has arrived.
constexpr int kPercentSelected = 50;
constexpr int kPercentPlaced = 75;
constexpr int kPercentDone = 100;

struct AttributeValue {
    eRoleAttribute attribute;
    int value;
};

void setAttributes(LocalPlayer& player, std::initializer_list<AttributeValue> values) {
    for (const auto& [attribute, value] : values)
        player.setAttribute(attribute, value);
}

// Gives the masked bit in its place, not 0 or 1: bits 6 with mask 4 gives 4. Test such an
// attribute for non-zero rather than for 1.
int bitOf(uint32_t bits, uint32_t mask) {
    return static_cast<int>(bits & mask);
}

void copyFightingValues(const InitialRecord& record, LocalPlayer& player) {
    setAttributes(player, {
                              {kAttrSex, record.sex},
                              {kAttrPhysique, record.physique},
                              {kAttrStrength, record.strength},
                              {kAttrSpirit, record.spirit},
                              {kAttrAgility, record.agility},
                              {kAttrPotential, record.potential},
                              {kAttrMaxHp, record.maxHp},
                              {kAttrHp, record.hp},
                              {kAttrMaxMp, record.maxMp},
                              {kAttrMp, record.mp},
                              {kAttrAttack, record.attack},
                              {kAttrOuterDefense, record.outerDefense},
                              {kAttrInnerAttack, record.innerAttack},
                              {kAttrInnerDefense, record.innerDefense},
                              {kAttrHit, record.hit},
                              {kAttrDodge, record.dodge},
                              {kAttrCritical, record.critical},
                              {kAttrToughness, record.toughness},
                              {kAttrCriticalDamage, record.criticalDamage},
                              {kAttrHpRecovery, record.hpRecovery},
                              {kAttrMpRecovery, record.mpRecovery},
                              {kAttrWalkSpeed, speedFromServer(record.speed)},
                              {kAttrRideSpeed, speedFromServer(record.rideSpeed)},
                              {kAttrMinDamage, record.minDamage},
                              {kAttrMaxDamage, record.maxDamage},
                              {kAttrAttackSpeed, record.attackSpeed},
                              {kAttrCastSpeed, record.castSpeed},
                              {kAttrLuck, record.luck},
                              {kAttrScale, record.scale},
                              {kAttrOfficialRank, record.officialRank},
                          });
    player.serverSpeed = record.speed;
}

void copyStanding(const InitialRecord& record, LocalPlayer& player) {
    player.setLevel(record.level, /*levelUp=*/false);
    player.curExp = record.exp;
    setAttributes(player, {
                              {kAttrDead, bitOf(record.statusBits, kStatusBitDead)},
                              {kAttrServerFlag, bitOf(record.stateBits, kStateBitServerFlag)},
                              {kAttrRiding, bitOf(record.stateBits, kStateBitRiding)},
                              {kAttrBattleMode, record.battleMode},
                              {kAttrPkValue, record.pkValue},
                              {kAttrClass, record.roleClass},
                              {kAttrHonour, record.honour},
                              {kAttrFightPower, record.fightPower},
                              {kAttrCharm, record.charm},
                          });
    player.setGuild(record.guildId);
    player.signInLevel = record.signInLevel;
    player.set_nleveEx(record.rebirthLevel);
    player.setRebirthExp(record.rebirthExp);
    player.updateCurMaxExp();
    player.setVIPLevel(record.vipLevel);
    player.instancePassMask = record.instancePassMask;
    PackageManager::getInstance()->setShikongEng(record.shikongEnergy);
    PackageManager::getInstance()->setTotalChargeYuanBao(record.totalCharge);
}

/// Needs the sex and the class.
void copyLook(const InitialRecord& record, LocalPlayer& player) {
    player.setFashionShown(record.displayBits & kDisplayBitFashion);
    player.setRedLip(false);
    player.setCurTille(record.title);
    for (const auto& part : record.look)
        player.setDisplayAttr(part.kind, part.value);
}

// With no buffs the reader is left alone, so their absence cannot fail the caller's tail.ok()
// check. Otherwise it jumps to kBuffsOffset, because the ids do not follow straight after the
// record.
std::vector<uint32_t> readBuffs(const InitialRecord& record, MessageReader& tail) {
    if (record.buffCount <= 0)
        return {};
    tail.seek(InitialRecord::kBuffsOffset);
    return readBuffIds(tail, record.buffCount);
}

/// The state that led there is closed only two frames later, and hears the server until then.
bool isInWorld() {
    return ClientUpdate::getInstance()->requestedState() == GameState::World;
}

void openWorld() {
    MapManager::getInstance()->openMap();
    World::getInstance()->open();
    engine::Director::instance().replaceScene(World::getInstance()->getScene());
}

void putOnMap(LocalPlayer& player) {
    player.initFsm();
    player.requestReload();
    player.addToMap();
    MapManager::getInstance()->setFollowRole(&player);
}

} // namespace

void WorldEntry::closeScreen() {
    // Outside the world state the screen closes at once, and World is not asked. In the world
    // state it stays up while isChangingMap() is true.
    if (!isInWorld() || !World::getInstance()->isChangingMap())
        CrossSceneUI::getInstance()->close();
}

void WorldEntry::startListening() {
    entering_ = false;
    handlers_.add(this, &WorldEntry::onSelectRole, &WorldEntry::onGotoNewMap, &WorldEntry::onRoleInitStateAtt);
}

void WorldEntry::stopListening() {
    handlers_.clear();
    // Nothing else takes down a player whose way into the world was cut short.
    if (std::exchange(entering_, false)) {
        RoleManager::getInstance()->destory();
        MapManager::getInstance()->destroy();
    }
}

LocalPlayer* WorldEntry::enteringPlayer() const {
    return entering_ ? localPlayer() : nullptr;
}

unsigned WorldEntry::onSelectRole(const NET_SIS_select_role& msg, MessageReader& tail) {
    // An answer can still arrive in the last frames of listening. Going on would run init() on the
    // roles when the world has already been requested.
    if (isInWorld())
        return 0;
    if (msg.result != kRoleRequestDone) {
        closeScreen();
        showTip(kEnterFailed);
        return 0;
    }
    const auto roleId = tail.read<RoleId>();
    // The id follows the fixed part of the message. It is checked before anything is built, so a
    // message cut short changes nothing.
    if (!tail.ok())
        return 0;
    RoleManager::getInstance()->init();
    localPlayer()->setId(roleId);
    // From here until the record arrives, stopListening() has a player and a map to take down.
    entering_ = true;
    CrossSceneUI::getInstance()->setPec(kPercentSelected);
    TeamMgr::getInstance()->Init_Signal();
    return 0;
}

// Ignored unless a selection is under way. The position and facing are set before the map changes,
// and the request sent afterwards brings the record that onRoleInitStateAtt() waits for.
unsigned WorldEntry::onGotoNewMap(const NET_SIS_goto_new_map& msg) {
    LocalPlayer* player = enteringPlayer();
    if (!player)
        return 0;
    const Vec2 facing = msg.facing;
    player->setPosition(msg.position);
    player->setAttribute(kAttrDirectionX, static_cast<int>(facing.x));
    player->setAttribute(kAttrDirectionY, static_cast<int>(facing.y));
    MapManager::getInstance()->changeMap(msg.mapId);
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Attributes});
    CrossSceneUI::getInstance()->setPec(kPercentPlaced);
    return 0;
}

unsigned WorldEntry::onRoleInitStateAtt(const InitialRecord& msg, MessageReader& tail) {
    LocalPlayer* player = enteringPlayer();
    // Read before the check below, so that tail.ok() also covers the buff ids. A damaged list
    // rejects the whole record and leaves entering_ set, so stopListening() still cleans up.
    const std::vector<uint32_t> buffs = readBuffs(msg, tail);
    if (!player || !tail.ok())
        return 0;
    // The way in is no longer cut short from here: stopListening() leaves the player alone, and a
    // repeated record finds no entering player.
    entering_ = false;

    // Nobody counts this use of the sheet: it stays for good.
    engine::SpriteFrameCache::instance().addSheet(uiResourcePath("ccbResources/mainui.plist"));
    CrossSceneUI::getInstance()->setPec(kPercentDone);
    player->initBloodUi();
    // The order matters: copyLook() needs the sex, set by copyFightingValues(), and the class, set
    // by copyStanding().
    copyFightingValues(msg, *player);
    copyStanding(msg, *player);
    if (from_ == From::Selection)
        player->loadLocalPlayerTitleData();
    copyLook(msg, *player);

    openWorld();
    RoleHeadUi* portrait = Hud::getInstance()->getRoleHeadUi();
    if (ensure(portrait) && from_ == From::Creation)
        portrait->setupEquipStarLevel(msg.fightPower);
    // The ids were read at the top, but they are applied once the world is open and before the
    // player joins the map.
    for (const uint32_t buffId : buffs)
        player->addBufferId(buffId);
    putOnMap(*player);

    // After a selection the screen is left up here. After a creation it comes down now, unless a
    // map change still needs it.
    if (from_ == From::Creation)
        closeScreen();
    return 0;
}
