// A player's status: plate, team, stall and mount. Its look and its effects have files of their own.
#include "world/roles/Player.h"

#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/animation/EffectSprite.h"
#include "world/effects/PlayerTitleUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTexts.h"
#include "world/roles/plates/RoleHeadBloodUi.h"
#include "world/roles/states/LocalPlayerStates.h"
#include "world/roles/states/RoleStates.h"

using namespace role_texts;

namespace {

/// By RoleType.
constexpr std::array kHeadFrames{"mainui_zhanshiman", "mainui_zhanshiwoman", "mainui_fashiman",
                                 "mainui_fashiwoman", "mainui_daoshiman",    "mainui_daoshiwoman"};

// The local player runs through states of its own, everyone else through the shared ones. Both are
// single instances, so no state is created for a player.
template <class Local, class Remote>
State<Role>* stateFor(const Role& role) {
    if (role.isLocalPlayer())
        return Local::getInstance();
    return Remote::getInstance();
}

} // namespace

Player::Player() : FigureRole(kCreaturePlayer) {}

Player::~Player() = default;

// Puts a newly loaded player into the state its attributes describe. Death comes before everything
// else, then a stall or practice, and standing is what remains.
bool Player::takeFirstState() {
    if (!fsm_ || !lookLoaded_)
        return false;
    if (isDead()) {
        runDeadAni(false);
        fsm_->setCurrentState(stateFor<LocalPlayerStateDead, RoleStateDead>(*this));
        return true;
    }

    // Sitting has no animation of its own, so without this one a sitting player would have no picture at all.
    runStandAni();
    const bool keepsStall = getAttribute(kAttrStall) != 0;
    if (!keepsStall && getAttribute(kAttrPractice) == 0) {
        fsm_->setCurrentState(stateFor<LocalPlayerStateStand, RoleStateStand>(*this));
        return true;
    }
    runSitAni();
    fsm_->setCurrentState(stateFor<LocalPlayerStateSit, RoleStateSit>(*this));
    // A player with both attributes set is treated as keeping a stall.
    if (keepsStall)
        enterStallState();
    else
        enterShuangxiuState();
    return true;
}

void Player::update(float seconds) {
    updateState(seconds);
    if (assaulting_)
        updateAfterimages(seconds);
    Role::update(seconds);
}

std::string Player::getHeadFrameName() const {
    // A player of no known class has no portrait, rather than a warrior's.
    if (!isRoleClass(getAttribute(kAttrClass)))
        return {};
    return kHeadFrames[getRoleType()];
}

std::string Player::getProfessionString() const {
    switch (getAttribute(kAttrClass)) {
    case kClassWarrior:
        return kWarrior;
    case kClassMage:
        return kMage;
    case kClassAssassin:
        return kAssassin;
    default:
        return {};
    }
}

void Player::setLevel(int level, bool levelUp) {
    Role::setLevel(level, levelUp);
    // The rebirth level is put on the plate again after the base class has dealt with the new
    // level.
    if (plate_ && rebirthLevel_ > 0)
        plate_->set_nlevelsEx(rebirthLevel_);
}

// The value is kept even without a plate, and only an existing plate is updated at once.
// setVIPLevel() and setRedLip() work the same way.
void Player::set_nleveEx(int level) {
    rebirthLevel_ = level;
    if (plate_)
        plate_->set_nlevelsEx(level);
}

void Player::setVIPLevel(int level) {
    vipLevel_ = level;
    if (plate_)
        plate_->setVip(level);
}

void Player::setRedLip(bool shown) {
    redLip_ = shown;
    if (plate_)
        plate_->setRedLip(shown);
}

void Player::setCurTille(int titleId) {
    title_ = titleId;
    updateTitleUi();
}

// Without a plate only title_ holds the choice, and a later call shows it. The title display is
// made on first need and emptied before each change, so at most one title is shown; kNoTitle
// leaves it empty.
void Player::updateTitleUi() {
    if (!plate_)
        return;
    if (!titleUi_) {
        titleUi_ = std::make_unique<PlayerTitleUi>();
        plate_->addChild(titleUi_->getNode());
    }
    titleUi_->clear();
    if (title_ != kNoTitle)
        titleUi_->addTitle(title_);
}

// The local player keeps the colour it is given. For others that colour is only the plain one,
// which relationColor() may replace.
void Player::setNameColor(Color color) {
    Role::setNameColor(isLocalPlayer() ? color : relationColor(color));
}

/// Green for a friend and red for a foe, as the local player's battle mode sees this player.
Color Player::relationColor(Color plain) const {
    // Without a local player there is nobody to be friend or foe to.
    const LocalPlayer* local = localPlayer();
    if (!local)
        return plain;
    // Two players without a team both hold kNoId and would pass for team mates if only equality
    // were tested. The same goes for the guild below.
    const bool sameTeam = teamId_ != kNoId && teamId_ == local->getPlayerTeamID();
    const bool sameGuild = getGuildId() != kNoId && getGuildId() == local->getGuildId();
    switch (World::getInstance()->getCurBattleMode()) {
    case kBattlePeace:
        // Peace marks no foes: whoever is not in the team keeps the plain colour.
        return sameTeam ? engine::kGreen : plain;
    case kBattleGuild:
        return sameTeam || sameGuild ? engine::kGreen : engine::kRed;
    case kBattleAll:
        if (sameTeam)
            return engine::kGreen;
        // Guild mates outside the team are neither friend nor foe in this mode and appear white,
        // except in a versus battle, where they turn red.
        return sameGuild && !roleHooks().isVsBattle() ? engine::kWhite : engine::kRed;
    default:
        return plain;
    }
}

// The team is stored before any colour is worked out. A change of the local player's team alters
// how all others relate to it, so every name is refreshed; a change of someone else's team
// concerns that one name.
void Player::setPlayerTeamID(uint32_t teamId) {
    teamId_ = teamId;
    if (isLocalPlayer())
        RoleManager::getInstance()->updatePlayerNameColor();
    else
        updateNameColor();
}

void Player::enterStallState() {
    tell(kMsgSit);
    roleHooks().getStallName(getId());
}

void Player::exitStallState() {
    tell(kMsgStandUp);
}

void Player::enterShuangxiuState() {
    tell(kMsgForceStand);
}

void Player::exitShuangxiuState() {
    tell(kMsgForceStand);
}

void Player::setRideId(uint32_t rideId) {
    // exchange() hands back the old id, so the figure is reloaded only when the mount really
    // changes.
    if (std::exchange(rideId_, rideId) != rideId)
        requestReload();
}

void Player::setRideLv(int level) {
    if (std::exchange(rideLevel_, level) != level) {
        requestReload();
        if (isLocalPlayer())
            roleHooks().rideLevelRaised.emit();
    }
    // Runs even if the level is unchanged, which lets a repeated call apply the cloak setting
    // anew. Other players get the cloak only once their look is loaded.
    showCloak(wantsCloak() && (isLocalPlayer() || lookLoaded_));
}

void Player::enterRideState(uint32_t rideId) {
    setRideId(rideId);
    setAttribute(kAttrRiding, 1);
    // Needed although setRideId() can ask too: mounting the same ride again leaves the id
    // unchanged, yet the riding attribute has changed.
    requestReload();
}

// The ride id stays, so the attribute alone tells whether the player is mounted. It is cleared
// before the reload is requested.
void Player::exitRideState() {
    setAttribute(kAttrRiding, 0);
    requestReload();
    tell(kMsgUnRide);
}

/// Only the local player can turn the cloak off.
bool Player::wantsCloak() const {
    return !isLocalPlayer() || !roleHooks().hidesAura();
}

void Player::showCloak(bool show) {
    if (show)
        startCloakEffect();
    else
        stopCloakEffect();
}

void Player::startCloakEffect() {
    // Ride levels count from 1 and the ride data from 0, so level 3 reads entry 2. Widening before
    // the subtraction keeps even the smallest int from overflowing.
    const std::string& effect = RoleManager::getInstance()->getRideData(int64_t{rideLevel_} - 1).effects;
    if (effect.empty())
        return;
    // Removes the cloak of the former level first, so that two never hang on the node.
    stopCloakEffect();
    cloak_ = EffectSprite::create(effect);
    node_->addChild(cloak_, kZRoleCloak, kTagCloak);
}

void Player::stopCloakEffect() {
    node_->removeChild(cloak_);
    cloak_.reset();
}
