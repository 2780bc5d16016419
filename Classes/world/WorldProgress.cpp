// Changes of attributes, levels and experience.
#include "foundation/audio/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/PromptTipUi.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiBackground.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldMessages.h"
#include "world/WorldTexts.h"
#include "world/display/HudHooks.h"
#include "world/effects/PlayerLevelsUpUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

using namespace world_texts;

namespace {

// The limit is inclusive: level 30 still gets the hints, level 31 does not.
constexpr int kLastBeginnerLevel = 30;
constexpr int kAssistantLevel = 15;
constexpr int kTextExpGained = 43;
constexpr int kTextExpAnnounced = 2231;
constexpr int kExpPromptSeconds = 5;
constexpr auto kSoundLevelUp = "SkillSound/levelupfx";

// The value types of the local player's messages and the attributes they set. ShikongEnergy has no
// row, because onMainAttrChange hands it to a hook instead of an attribute.
constexpr std::pair<OwnValue, eRoleAttribute> kOwnAttributes[] = {
    {OwnValue::Physique, kAttrPhysique},
    {OwnValue::Strength, kAttrStrength},
    {OwnValue::Spirit, kAttrSpirit},
    {OwnValue::Agility, kAttrAgility},
    {OwnValue::Potential, kAttrPotential},
    {OwnValue::MaxHp, kAttrMaxHp},
    {OwnValue::Hp, kAttrHp},
    {OwnValue::MaxMp, kAttrMaxMp},
    {OwnValue::Mp, kAttrMp},
    {OwnValue::Attack, kAttrAttack},
    {OwnValue::OuterDefense, kAttrOuterDefense},
    {OwnValue::InnerAttack, kAttrInnerAttack},
    {OwnValue::InnerDefense, kAttrInnerDefense},
    {OwnValue::Hit, kAttrHit},
    {OwnValue::Dodge, kAttrDodge},
    {OwnValue::Critical, kAttrCritical},
    {OwnValue::Toughness, kAttrToughness},
    {OwnValue::CriticalDamage, kAttrCriticalDamage},
    {OwnValue::HpRecovery, kAttrHpRecovery},
    {OwnValue::MpRecovery, kAttrMpRecovery},
    {OwnValue::WalkSpeed, kAttrWalkSpeed},
    {OwnValue::RideSpeed, kAttrRideSpeed},
    {OwnValue::MinDamage, kAttrMinDamage},
    {OwnValue::MaxDamage, kAttrMaxDamage},
    {OwnValue::AttackSpeed, kAttrAttackSpeed},
    {OwnValue::CastSpeed, kAttrCastSpeed},
    {OwnValue::Luck, kAttrLuck},
    {OwnValue::Scale, kAttrScale},
};

// What is shown of other roles is a much smaller set. kRemoteSpeed lands on the walk speed, so
// setFromServer converts it just as it does the player's own.
constexpr std::pair<RemoteValue, eRoleAttribute> kRemoteAttributes[] = {
    {kRemoteMaxHp, kAttrMaxHp},     {kRemoteHp, kAttrHp},
    {kRemoteMaxMp, kAttrMaxMp},     {kRemoteMp, kAttrMp},
    {kRemoteSpeed, kAttrWalkSpeed}, {kRemoteRideSpeed, kAttrRideSpeed},
    {kRemoteScale, kAttrScale},     {kRemoteAttackSpeed, kAttrAttackSpeed},
};

// The walk and ride speeds come in the server's units and pass through speedFromServer; every
// other value is stored as it came.
void setFromServer(Role& role, eRoleAttribute attribute, int value) {
    const bool isSpeed = attribute == kAttrWalkSpeed || attribute == kAttrRideSpeed;
    role.setAttribute(attribute, isSpeed ? speedFromServer(value) : value);
    // The walk speed is also kept unconverted for the local player, since the attribute above no
    // longer holds the number the server sent. The ride speed leaves serverSpeed alone.
    if (attribute == kAttrWalkSpeed && role.isLocalPlayer())
        localPlayer()->serverSpeed = value;
}

/// A type that the table lacks is ignored.
template <class Table, class Change>
void apply(Role& role, const Table& attributes, Change change) {
    // The tables are searched from the front, so a type should have one row; of two, only the
    // first would count.
    const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == change.type; });
    if (found != std::end(attributes))
        setFromServer(role, found->second, change.value);
}

/// Null for a role that is unknown or only a placeholder.
Player* findLevellingPlayer(RoleId id) {
    Role* role = RoleManager::getInstance()->findRole(id);
    if (!role || role->getCreatureType() == kCreatureProxy)
        return nullptr;
    // Level messages are expected to name players and no other kind of role. The callers still
    // test the result for null.
    ensure(role->asPlayer());
    return role->asPlayer();
}

// If the display does not open, it is skipped and the rest of the level-up goes on. The level is
// the ordinary or the rebirth one, whichever the caller has just changed.
void showLevelUpDisplay(const LocalPlayer& player, int level) {
    if (const Ref<PlayerLevelsUpUi> display = PlayerLevelsUpUi::openUi())
        display->set_data(player.getNode(), level);
}

void celebrateLevel(LocalPlayer& player, int level) {
    player.showLevelUpGuideInfo(level);
    AudioPlayer::getSigletonPtr()->playerEffect(kSoundLevelUp);
}

} // namespace

// A single change of the local player's own values. The signal goes out after the value is stored,
// so a listener that reads the player finds the new one.
unsigned World::onMainAttrChange(const NET_SIS_single_role_att_change& msg) {
    LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    // This value goes to the feature that fills the hook and is not stored on the player here.
    if (msg.change.type == OwnValue::ShikongEnergy)
        worldFeatureHooks().setShikongEng(msg.change.value);
    else
        apply(*player, kOwnAttributes, msg.change);
    roleHooks().attributesChanged.emit();
    return 0;
}

unsigned World::onMultiAttrChange(const NET_SIS_mutiple_role_att_change& msg, MessageReader& tail) {
    // The list is read whole before anything is applied, so a message that ends too early changes
    // no attribute at all.
    const auto changes = tail.readList<WireOwnValue>(msg.count);
    LocalPlayer* player = localPlayer();
    if (!tail.ok() || !player)
        return 0;
    for (const WireOwnValue& change : changes)
        apply(*player, kOwnAttributes, change);
    // One signal covers the whole batch: ten changes make the listeners refresh once, not ten
    // times.
    roleHooks().attributesChanged.emit();
    return 0;
}

// A role that is not known is skipped, and attributesChanged is not emitted, since it follows the
// player's own values.
unsigned World::onOtherAttrChange(const NET_SIS_single_remote_att_change& msg) {
    if (Role* role = RoleManager::getInstance()->findRole(msg.roleId))
        apply(*role, kRemoteAttributes, msg.change);
    return 0;
}

unsigned World::onOtherMultiAttrChange(const NET_SIS_mutiple_remote_att_change& msg, MessageReader& tail) {
    const auto changes = tail.readList<WireRemoteValue>(msg.count);
    if (Role* role = RoleManager::getInstance()->findRole(msg.roleId)) {
        for (const WireRemoteValue& change : changes)
            apply(*role, kRemoteAttributes, change);
    }
    return 0;
}

// Any known player gets the effect and the new level. Only the local player goes on to the
// windows, hints and sound, and only while its ordinary level is the one on show.
unsigned World::onRoleLevelChanged(const NET_SIS_change_role_level& msg) {
    Player* player = findLevellingPlayer(msg.roleId);
    if (!player)
        return 0;
    const int level = msg.level;
    player->runLevelUpEffect();
    player->setLevel(level);
    // Both 0 and -1 mean that there is no rebirth level. With a rebirth level of 3, the ordinary
    // level is stored above but not displayed, because the portrait shows the rebirth level set by
    // onRoleLevelChangedEx.
    const bool reborn = player->get_nleveEx() != 0 && player->get_nleveEx() != -1;
    if (reborn || !player->isLocalPlayer())
        return 0;

    // Safe to dereference: isLocalPlayer has just held for a role that was found.
    LocalPlayer& self = *localPlayer();
    showLevelUpDisplay(self, level);
    showBeginnerHints(level);
    showLocalLevel(self, level);
    worldFeatureHooks().onRoleLevelChanged();
    celebrateLevel(self, level);
    return 0;
}

// The rebirth level's counterpart of onRoleLevelChanged. It shows that level in the same places,
// but gives no beginner hints and does not call the onRoleLevelChanged hook.
unsigned World::onRoleLevelChangedEx(const NET_SIS_change_role_level_ex& msg) {
    Player* player = findLevellingPlayer(msg.roleId);
    if (!player)
        return 0;
    const int level = msg.level;
    player->runLevelUpEffect();
    player->set_nleveEx(level);
    // The ordinary level does not change here. It is set again, after set_nleveEx, so that
    // setLevel runs with the new rebirth level in place.
    player->setLevel(player->getLevel());
    if (!player->isLocalPlayer())
        return 0;

    LocalPlayer& self = *localPlayer();
    showLevelUpDisplay(self, level);
    showLocalLevel(self, level);
    celebrateLevel(self, level);
    return 0;
}

void World::showBeginnerHints(int level) {
    if (level > kLastBeginnerLevel)
        return;
    hudHooks().portrait.show_Ti_Shi();
    if (UiBackground::isOpen())
        UiBackground::Update_Feature_Tip();
    // The greeting belongs to this one level: a call with 14 or 16 does not bring it up.
    if (level == kAssistantLevel)
        hudHooks().miniMap.set_XiaoGuiStatus(HudHooks::MiniMap::kAssistantGreeting);
}

// The player's own level must be set before this call, because updateCurMaxExp is given no level.
// Both handlers do so.
void World::showLocalLevel(LocalPlayer& player, int level) {
    worldFeatureHooks().levelShown.emit(level);
    hudHooks().portrait.setLevel(level);
    player.updateCurMaxExp();
}

unsigned World::onRoleExpChanged(const NET_SIS_change_role_exp& msg) {
    // From a rebirth level of 1 upwards this message is ignored, as the experience then comes
    // through onRoleExpChangedEx. Levels 0 and -1 pass.
    if (LocalPlayer* player = localPlayer(); ensure(player) && player->get_nleveEx() < 1)
        gainExperience(*player, msg.exp, msg.gain, msg.kind);
    return 0;
}

unsigned World::onRoleExpChangedEx(const NET_SIS_change_role_exp_ex& msg) {
    if (LocalPlayer* player = localPlayer(); ensure(player)) {
        // The rebirth experience is stored on its own here, and gainExperience then also makes it
        // the current experience that is shown.
        player->setRebirthExp(msg.exp);
        gainExperience(*player, msg.exp, msg.gain, msg.kind);
    }
    return 0;
}

// exp is the new amount and gain is what was added to it. With exp 1200 and gain 50, the prompt
// and the chat line say 50 while curExp becomes 1200. The prompt needs a gain above zero; the chat
// line is written for any gain.
void World::gainExperience(LocalPlayer& player, int exp, int gain, ExpKind kind) {
    if (gain > 0)
        PromptTipUi::getInstance()->push(replaceStr(uiText(kTextExpGained), kPlaceholder, gain), kExpPromptSeconds);
    player.curExp = exp;
    // showExperience receives nothing but the player, so curExp has to be stored first.
    showExperience(player);
    worldFeatureHooks().showSystemLine(kGotExp + std::to_string(gain));
    if (kind == ExpKind::Announced)
        showTip(uiText(kTextExpAnnounced) + std::to_string(gain));
}
