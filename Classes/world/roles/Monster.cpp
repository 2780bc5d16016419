/*
 * Gives a creature its picture, name and movements from its creature row. initFsm() has to come
 * first, as it makes the figure and the state machine; loadAnimate() then fills in the look, and
 * takeFirstState() refuses until both are there. Standing, running and attacking share
 * currentAnimation_, by which a loop that is already playing is recognised and left alone.
 * update() puts the owner's name in front of the creature's own once that name can be found.
 */
#include "world/roles/Monster.h"

#include "actions/Actions.h"
#include "foundation/GameShaders.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/config/CFGReader.h"
#include "render/ShaderCache.h"
#include "render/Sprite.h"
#include "text/RichLabel.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/TextHelpers.h"
#include "world/animation/BSAnimate.h"
#include "world/animation/Direction.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleTables.h"
#include "world/roles/RoleTexts.h"
#include "world/roles/names/NameMgr2.h"
#include "world/roles/plates/RoleHeadBloodUi.h"
#include "world/roles/states/RoleStates.h"

using namespace role_texts;

namespace {

// A monster's file has each action twice: facing up-left, then down-left.
constexpr int kAttackAnimations = 0;
constexpr int kRunAnimations = 2;
// The facing adds 0 or 1 to these numbers, so attacking uses animations 0 and 1, running 2 and 3,
// standing 4 and 5.
constexpr int kStandAnimations = 4;

constexpr uint32_t kBlizzardTypeId = 2103015;
constexpr auto kBlizzardSound = "SkillSound/baofengxue";

constexpr Color kPetNameColor{182, 146, 4};
constexpr float kFlashSeconds = 0.4F;
constexpr float kShortShakeSeconds = 0.15F;
constexpr float kLongShakeSeconds = 0.5F;
constexpr float kBubbleMargin = 10;

} // namespace

Monster::Monster() : FigureRole(kCreatureMonster) {}

// Ends the sound that loadAnimate() started, which would otherwise outlast the creature.
Monster::~Monster() {
    if (loopingSound_)
        AudioPlayer::getSigletonPtr()->stopEffect(*loopingSound_);
}

void Monster::initFsm() {
    createFigure();
    fsm_ = std::make_unique<StateMachine<Role>>(this);
}

// May be called repeatedly: the colour is reset each time, the look is loaded only while it is
// missing, and a sound that is already playing is not started twice.
void Monster::loadAnimate() {
    if (!ensure(body_))
        return;
    clearRoleColor();
    if (!lookLoaded_)
        loadLook();
    if (getTypeId() == kBlizzardTypeId && !loopingSound_) {
        const int sound = AudioPlayer::getSigletonPtr()->playerEffect(kBlizzardSound, AudioPlayer::kAtOnce, true);
        // Only a sound that really started is remembered, so a failed start is tried again on the
        // next call.
        if (sound != AudioPlayer::kNoEffect)
            loopingSound_ = sound;
    }
}

void Monster::loadLook() {
    const CreatureRow& row = getCreatureInfo();
    // Set before nameColor() is asked below, which depends on it.
    hostile_ = row.type != kUseFight;
    releaseAllLoadAnim();
    animations_ = takeAnimations(kAnimsMonster, row.animationFile, kMonsterAnimationCount);
    // The loops are made from the animations just replaced, so they must not outlive them.
    loops_.clear();
    setNameColor(nameColor());
    setName(row.name);
    // The plain name has just been written, so update() has to add the owner again.
    showsOwnerName_ = false;
    lookLoaded_ = true;
}

Color Monster::nameColor() const {
    if (getCreatureType() != kCreatureMonster)
        return engine::kGreen;
    return hostile_ ? engine::kRed : engine::kWhite;
}

// Other kinds keep their colour, so the one that showOwnerName() gives a pet is not overwritten
// here.
void Monster::setCreatureType(eCreatureType kind) {
    Role::setCreatureType(kind);
    if (kind == kCreatureNpc || kind == kCreatureMonster)
        setNameColor(nameColor());
}

// Someone already dead goes straight to the dead state. The picture is chosen here together with
// the state.
bool Monster::takeFirstState() {
    if (!fsm_ || !lookLoaded_)
        return false;
    if (isDead()) {
        runDeadAni(false);
        fsm_->setCurrentState(RoleStateDead::getInstance());
    } else {
        runStandAni();
        fsm_->setCurrentState(RoleStateStand::getInstance());
    }
    return true;
}

void Monster::update(float seconds) {
    updateState(seconds);
    // Asked on every update until the name is known, then no more.
    if (getOwnerId() != kNoId && !showsOwnerName_)
        showOwnerName();
    Role::update(seconds);
}

void Monster::showOwnerName() {
    std::string owner;
    if (!NameMgr2::getInstance()->queryName(getOwnerId(), owner))
        return;
    // Wraps the present name, so doing it twice would name the owner twice; showsOwnerName_
    // prevents that.
    setName(fmt::format(kSummoned, owner, getNameUtf8()));
    setNameColor(kPetNameColor);
    showsOwnerName_ = true;
}

int Monster::getRoleDir() const {
    return static_cast<int>(getFourExDir(getDirection()));
}

/// Mirrors the body as its facing needs, and returns which of an action's two animations shows that facing.
int Monster::turnBody() {
    const eFourDirEx facing = getFourExDir(getDirection());
    flipFourDirSprite(facing, {body_});
    return static_cast<int>(flipFourDir(facing));
}

// Starts a loop unless it is already playing, so repeated calls do not throw it back to its first
// frame. Running down-left gives 2 + 1 = 3.
void Monster::repeatAnimation(int firstIndex) {
    if (!lookLoaded_)
        return;
    // The body is turned before the comparison, because a turn from left to right can change the
    // mirroring while the index stays the same.
    const int index = firstIndex + turnBody();
    if (index == currentAnimation_)
        return;
    stopAni();
    currentAnimation_ = index;
    body_->runAction(loops_.of(animations_, index));
}

void Monster::runStandAni() {
    repeatAnimation(kStandAnimations);
}

void Monster::runRunAni() {
    repeatAnimation(kRunAnimations);
}

// Unlike the loops, an attack starts afresh even if the same one is playing. The skill makes no
// difference, as there is one attack for each facing.
int Monster::runAttrackAni(uint32_t) {
    if (!lookLoaded_)
        return kNoAttackVariant;
    stopAni();
    currentAnimation_ = kAttackAnimations + turnBody();
    BSAnimate* attack = animations_[currentAnimation_];
    attack->limitDuration(longestAttackSeconds());
    body_->runAction(attack);
    // Read after the limit is applied, so that the end of the attack is announced when the
    // shortened animation ends.
    timedMessages_[kMsgAttackFinished] = attack->duration();
    return kNoAttackVariant;
}

void Monster::runAttrackedAni() {
    if (body_)
        body_->runAction(createShakeAction(kLongShakeSeconds));
}

void Monster::stopAni() {
    // Forgetting the index lets repeatAnimation() start the same loop again.
    currentAnimation_ = kNoAnimation;
    if (!body_)
        return;
    // A shake that is cut short leaves its node where it was.
    body_->stopAllActions();
    body_->setPosition({0, 0});
    container_->setPosition({0, 0});
}

// Moves the container, whereas runAttrackedAni() moves the body inside it, so the two shakes do
// not fight over one position.
void Monster::shake() {
    if (container_)
        container_->runAction(createShakeAction(kShortShakeSeconds));
}

void Monster::setRoleColor(Color color) {
    if (body_)
        body_->setColor(color);
}

// Goes back to the tint of the creature's row, which need not be white.
void Monster::clearRoleColor() {
    setRoleColor(getCreatureInfo().color);
}

// A repeated call with the same value does nothing, so a second hit during the flash does not
// extend its 0.4 seconds.
void Monster::setAttackedMode(bool on) {
    if (!body_ || on == attackedMode_)
        return;
    attackedMode_ = on;
    if (on)
        attackedSecondsLeft_ = kFlashSeconds;
    body_->setShaderLocked(false);
    body_->setShader(on ? engine::ShaderCache::instance().find(kShaderAttacked) : nullptr);
}

void Monster::say(const std::string& markup) {
    if (!body_ || markup.empty())
        return;
    const Ref<Sprite> background = Sprite::create(SpriteFrame::createFromFile(artPath("UI", "say_dlg.png")));
    const Ref<engine::RichLabel> label =
        engine::RichLabel::create(quib::createHtmlLabelString(markup, "14", "#ffa200"));
    label->setAnchor(engine::kAnchorCenter);
    // Stretches the background to the text: for a label 150 wide on a picture 100 wide the scale
    // is (150 + 10) / 100 = 1.6. A picture without width is left alone to avoid dividing by zero.
    if (const float width = background->contentSize().width; width > 0)
        background->setScaleX((label->contentSize().width + kBubbleMargin) / width);

    // Background and label are siblings, so stretching the one does not distort the other.
    const Ref<Node> bubble = Node::create();
    bubble->addChild(background);
    bubble->addChild(label);
    const float plateHeight = plate_ ? plate_->getUiHeight() : 0;
    // Sits above the body and its plate: a height of 120 and a plate of 30 put it at 160.
    bubble->setPositionY(static_cast<float>(getCreatureInfo().boundingH) + kBubbleMargin + plateHeight);
    node_->addChild(bubble);
    bubble->runAction(engine::sequence({engine::delay(kSpeechSeconds), engine::removeSelf()}));
}

Ref<Sprite> Monster::captureSprite() const {
    if (!body_)
        return nullptr;
    const Ref<Sprite> picture = snapshotOf(*body_);
    // The scale belongs to the container, not to the body that is pictured, so it is carried over.
    picture->setScale(container_->scale());
    return picture;
}
