// The effects around a player: transformations, afterimages, the combo count and the speech bubble.
#include "actions/Actions.h"
#include "foundation/audio/AudioPlayer.h"
#include "render/NineSliceSprite.h"
#include "scene/Director.h"
#include "text/RichLabel.h"
#include "world/animation/AnimationPlayer.h"
#include "world/animation/EffectSprite.h"
#include "world/effects/NodeFadeOut.h"
#include "world/map/MapManager.h"
#include "world/roles/Player.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTexts.h"
#include "world/roles/plates/RoleHeadBloodUi.h"

using namespace role_texts;

namespace {

constexpr float kRaisedPlateY = 115;
constexpr float kTransformSeconds = 0.8F;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr int kTagTransformAction = 1000;

constexpr float kAfterimageInterval = 0.02F;
constexpr float kAfterimageSeconds = 1;

constexpr float kBubbleScreenShare = 0.2F;
constexpr float kBubbleBorder = 10;
constexpr float kBubbleGap = 20;
constexpr float kBubbleBelowTop = 8;

} // namespace

// A buff that names a changed look takes the first branch, so it plays neither the effect nor the
// sound of kBuffGodForm, even if it has that id. Both kinds raise the plate to the same fixed
// height. Any other buff gets just what Role::addBuff() does and the refreshed icons.
void Player::addBuff(uint32_t buffId) {
    Role::addBuff(buffId);
    const std::string& look = RoleManager::getInstance()->getBuffData(buffId).changeDisplay;
    if (!look.empty()) {
        transform(buffId, look);
    } else if (buffId == kBuffGodForm) {
        AnimationPlayer::getInstance()->runAnimation(node_, "tianshen", {0, 0}, kZRoleEffect);
        AudioPlayer::getSigletonPtr()->playerEffect("SkillSound/tianshen");
    }
    if (plate_ && (!look.empty() || buffId == kBuffGodForm))
        plate_->setPositionY(kRaisedPlateY);
    updateBuffIcon();
}

// The look is only recorded here. chooseLook() takes the last entry of displayBuffs_, so the
// newest transformation wins, and the sprites change once the requested reload runs loadAnimate().
void Player::transform(uint32_t buffId, const std::string& look) {
    displayBuffs_.push_back({buffId, look});
    requestReload();

    MapManager* map = MapManager::getInstance();
    // The effect hangs on the map and not on the player's node, so it stays at the spot where the
    // change began, sorted by the depth of that spot.
    if (map->getMapNode())
        AnimationPlayer::getInstance()->runAnimation(map->getMapNode(), "emoef", getPosition(),
                                                     map->depthAt(getPosition()));
    AudioPlayer::getSigletonPtr()->playerEffect("SkillSound/emoef");
    map->hideMap(kTransformSeconds, kOpaqueBlack);
    if (!container_)
        return;
    // An earlier sequence must go first, or its show() would end the new hiding too soon. With a
    // second transformation 0.5 s after the first, the old show() would come 0.3 s into the new
    // 0.8 s.
    container_->stopActionByTag(kTagTransformAction);
    container_->runAction(engine::sequence({engine::hide(), engine::delay(kTransformSeconds), engine::show()}),
                          kTagTransformAction);
}

void Player::updateAfterimages(float seconds) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!body_ || !map)
        return;
    // The time must exceed the interval, and what is left over is dropped. At 60 frames a second
    // the first frame brings 0.017 s and no ghost, the second 0.033 s and one ghost. A slow frame
    // also leaves just one.
    afterimageSeconds_ += seconds;
    if (afterimageSeconds_ <= kAfterimageInterval)
        return;
    afterimageSeconds_ = 0;

    // The ghost belongs to the map, so it stays behind while the player runs on. It removes itself
    // after its fade of one second, and nobody else keeps track of it.
    const Ref<Node> ghost = Node::create();
    ghost->setPosition(getPosition());
    ghost->setScale(container_->scale());
    ghost->addChild(snapshotOf(*body_), body_->zOrder());
    // initFsm() creates the weapon's sprite along with the body, so the check of body_ above
    // covers this dereference too. A weapon that loadAnimate() has hidden leaves no image, and the
    // wings are left out in any case.
    if (const Sprite& weapon = *parts_[kDisplayWeapon].sprite; weapon.isVisible())
        ghost->addChild(snapshotOf(weapon), weapon.zOrder());
    map->addChild(ghost, MapManager::getInstance()->depthAt(getPosition()));
    ghost->runAction(engine::sequence({NodeFadeOut::create(kAfterimageSeconds), engine::removeSelf()}));
}

// Role::setAttribute() calls this whenever kAttrPractice is set, with true for the value 1 alone.
// A repeated true keeps the running effect instead of stacking a second one, and the reset after
// removal lets the next true create it anew.
void Player::setInLove(bool inLove) {
    if (!inLove) {
        node_->removeChild(loveEffect_);
        loveEffect_.reset();
    } else if (!loveEffect_) {
        loveEffect_ = EffectSprite::create("shuangxiu", kAnimsSpecialEffect);
        node_->addChild(loveEffect_, kZRoleLove);
    }
}

void Player::setEnterComboAttackState() {
    ++comboCount_;
    inCombo_ = true;
}

// The text shows one more than the number of entries since the last exit: three calls of
// setEnterComboAttackState() give 4. An exit without an entry shows nothing, and the count starts
// again from 0.
void Player::setExitComboAttackState() {
    inCombo_ = false;
    if (comboCount_ > 0) {
        const std::string text = fmt::format(kMulticast, comboCount_ + 1);
        showRisingText(*node_, {0, 0}, kZRoleEffect,
                       {.text = text, .color = engine::kYellow, .riseSeconds = 1.5F, .fadeSeconds = 0.6F});
    }
    comboCount_ = 0;
}

void Player::runLevelUpEffect() {
    AnimationPlayer::getInstance()->runAnimation(node_, "levelUp", {0, 0}, kZRoleEffect);
}

void Player::stopLevelUpEffect() {
    node_->removeChild(node_->childByTag<Sprite>(kTagLevelUpEffect));
}

void Player::playDeadMusicEffect() {
    const bool male = getAttribute(kAttrSex) == kSexMale;
    AudioPlayer::getSigletonPtr()->playerEffect(male ? "SkillSound/mdeath" : "SkillSound/fdeath");
}

void Player::say(const std::string& markup) {
    if (!body_ || markup.empty())
        return;
    const float screenWidth = engine::screenSize().width;
    const Ref<engine::RichLabel> label = engine::RichLabel::create(markup, {screenWidth * kBubbleScreenShare, 0});
    label->setAnchor(engine::kAnchorCenter);
    // The frame is sized from the finished label, so the label has to be created before it.
    const Size text = label->contentSize();

    const Ref<Node> bubble = Node::create();
    if (const auto frame = engine::NineSliceSprite::createWithFrameName("chatui_role_speak")) {
        frame->setInsets({kBubbleBorder, kBubbleBorder, kBubbleBorder, kBubbleBorder});
        frame->setContentSize({text.width + kBubbleBorder, text.height + kBubbleBorder});
        bubble->addChild(frame);
    }
    bubble->addChild(label);

    // The distance grows with the text, so that a wide bubble keeps clear of the player: a text
    // 100 wide puts the centre (100 + 20) / 2 + 20 = 80 to the side.
    const float aside = (text.width + kBubbleGap) / 2 + kBubbleGap;
    const bool onTheRight = getWorldPosition().x > screenWidth / 2 - 1;
    bubble->setPosition({onTheRight ? aside : -aside, getBoundingH() - kBubbleBelowTop});
    node_->addChild(bubble, kZRolePlate);
    bubble->runAction(engine::sequence({engine::delay(kSpeechSeconds), engine::removeSelf()}));
}
