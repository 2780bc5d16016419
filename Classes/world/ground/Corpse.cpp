/*
 * Shows a dead body in one of two ways and counts down the time it may stay. The constructors
 * place the sprites on the open map and lengthen the countdown by any motion that comes first.
 * After that the owner calls needRemove with the elapsed time and destroys the corpse once it
 * answers true. The destructors then take the picture off the map, at once or by a fade that runs
 * on after the corpse is gone.
 */
#include "world/ground/Corpse.h"

#include "actions/Actions.h"
#include "foundation/Random.h"
#include "foundation/config/CFGReader.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/AnimationPlayer.h"
#include "world/animation/BSAnimate.h"
#include "world/map/MapManager.h"

namespace {

constexpr auto kSmokeEffect = "siwang";
constexpr float kPictureSeconds = 2;
constexpr float kFadeSeconds = 1;
constexpr float kNoDelay = -1;
constexpr int kDrawnFacings = 2;

constexpr float kKnockChance = 0.3F;
constexpr float kKnockSeconds = 0.3F;
constexpr float kKnockDistance = 120;
constexpr float kKnockFirstControl = 80;
constexpr float kKnockSecondControl = 108;
constexpr int kZKnockedBody = 10;

int depthAt(Vec2 point) {
    return MapManager::getInstance()->depthAt(point);
}

void fadeAway(Sprite& sprite) {
    sprite.runAction(engine::sequence({engine::fadeOut(kFadeSeconds), engine::removeSelf()}));
}

/// Throws the body backwards, and returns where it lands.
Vec2 knockAway(Node& map, Sprite& body, Vec2 from, float facing) {
    // Distances are measured against the facing, so the flight is a straight line. The control
    // points lie ever closer together, which slows the body down: halfway through the time it has
    // covered (3 * 80 + 3 * 108 + 120) / 8 = 85.5 of the 120 points.
    const auto along = [&](float distance) { return getPosFromAngle(from, facing + engine::kPi, distance); };
    const engine::BezierPath flight{along(kKnockFirstControl), along(kKnockSecondControl), along(kKnockDistance)};
    body.setPosition(from);
    map.addChild(&body, kZKnockedBody);
    body.runAction(engine::sequence({
        engine::spawn({engine::bezierTo(kKnockSeconds, flight), engine::fadeTo(kKnockSeconds, 0)}),
        engine::removeSelf(),
    }));
    return flight.end;
}

} // namespace

// A corpse with exactly 0 seconds left stays until the next call that takes time off. Each call
// subtracts, so call it once per update.
bool Corpse::needRemove(float seconds) {
    secondsLeft_ -= seconds;
    return secondsLeft_ < 0;
}

PicCorpse::PicCorpse(Vec2 point, float angle, Sprite* body) : Corpse(kPictureSeconds) {
    addCorpse(point, angle, body);
}

PicCorpse::~PicCorpse() {
    if (sprite_)
        fadeAway(*sprite_);
}

void PicCorpse::addCorpse(Vec2 point, float angle, Sprite* body) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!ensure(map))
        return;
    float delay = kNoDelay;
    if (body && randomBetween(0, 1) < kKnockChance) {
        point = knockAway(*map, *body, point, angle);
        // The flight must not eat into the time of the remains: 2 seconds become 2.3, of which
        // they are visible for 2.
        secondsLeft_ += kKnockSeconds;
        delay = kKnockSeconds;
    }
    if (body)
        layRemains(*map, point, angle, delay);
    // Smoke, remains and depth all use the landing point if the body was thrown, and both pictures
    // wait for the same delay.
    AnimationPlayer::getInstance()->runAnimation(map, kSmokeEffect, point, depthAt(point), delay);
}

void PicCorpse::layRemains(Node& map, Vec2 point, float angle, float delay) {
    sprite_ = Sprite::createFromFile(artPath("UI", "death.png"));
    if (!sprite_)
        return;
    sprite_->setPosition(point);
    // Keeps the remains hidden until the thrown body has landed. The negative kNoDelay skips this.
    if (delay > 0) {
        sprite_->setVisible(false);
        sprite_->runAction(engine::sequence({engine::delay(delay), engine::show()}));
    }
    map.addChild(sprite_, depthAt(point));

    const eFourDirEx facing = getFourExDir(angle);
    // One picture serves four facings: UpRight is shown as drawn, UpLeft is mirrored sideways,
    // DownRight upside down, and DownLeft both ways.
    sprite_->setFlipX(facing == eFourDirEx::UpLeft || facing == eFourDirEx::DownLeft);
    sprite_->setFlipY(facing == eFourDirEx::DownLeft || facing == eFourDirEx::DownRight);
}

AnimCorpse::AnimCorpse(Vec2 point, float angle, const std::string& name, float lifetime, bool fade)
    : Corpse(lifetime), fade_(fade) {
    addCorpse(point, angle, name);
}

// Without a sprite addCorpse gave up before taking animations, so there is nothing to release
// either.
AnimCorpse::~AnimCorpse() {
    if (!sprite_)
        return;
    if (fade_ && name_ != kSmokeEffect)
        fadeAway(*sprite_);
    else
        sprite_->removeFromParent();
    AnimationCache::getInstance()->releaseSpecislEffect(name_);
}

void AnimCorpse::setScale(float scale) {
    if (sprite_)
        sprite_->setScale(scale);
}

void AnimCorpse::addCorpse(Vec2 point, float angle, const std::string& name) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!ensure(!name.empty()) || !ensure(map))
        return;
    name_ = name;
    sprite_ = Sprite::create();
    sprite_->setAnchor(kAnimationAnchor);
    sprite_->setPosition(point);
    map->addChild(sprite_, depthAt(point));

    const bool hasFacings = name != kSmokeEffect;
    const AnimateList animations =
        AnimationCache::getInstance()->takeAnims({kAnimsSpecialEffect, name}, hasFacings ? kDrawnFacings : 1);
    BSAnimate* dying = animations.front();
    if (hasFacings) {
        const eFourDirEx facing = getFourExDir(angle);
        flipFourDirSprite(facing, {sprite_});
        // Only two facings are drawn, so the other two borrow one of them on a flipped sprite.
        dying = animations[static_cast<size_t>(flipFourDir(facing))];
    }
    sprite_->runAction(dying);
    // The lifetime begins when the animation ends: 1.5 seconds of dying and a lifetime of 5 give
    // 6.5.
    secondsLeft_ += dying->duration();
}
