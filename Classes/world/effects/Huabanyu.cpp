/*
 * Drops petals over the current scene, driven by the frame signal. While a shower runs, update()
 * adds petals at a steady rate, and each petal that lands is sent down again from a new place.
 * After stop() no petal is added, and each one leaves as its current fall ends.
 */
#include "world/effects/Huabanyu.h"

#include "actions/Actions.h"
#include "foundation/Random.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "ui/UiHost.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/effects/EffectsHooks.h"

namespace {

constexpr auto kEffect = "huabanyu";
constexpr int kFallCount = 4;
constexpr float kShowerSeconds = 20;
constexpr float kSpawnInterval = 0.0375F;
constexpr size_t kEnoughPetals = 40;

} // namespace

/// Holds one use of the effect for as long as it lives.
class Huabanyu::Petal : public Sprite {
public:
    Petal() : falls_(AnimationCache::getInstance()->takeAnims({kAnimsSpecialEffect, kEffect}, kFallCount)) {
        setAnchor(kAnimationAnchor);
    }
    // Pairs with the take in the constructor.
    ~Petal() override { AnimationCache::getInstance()->releaseSpecislEffect(kEffect); }

    /// One of its ways to fall, by chance.
    engine::ActionRef createAction() const { return falls_[randomBelow(kFallCount)]; }

private:
    AnimateList falls_;
};

// Connected for the object's whole life, so the frames between showers also pass through update().
Huabanyu::Huabanyu() : onFrame_(effectsHooks().frameSignal.connect(this, &Huabanyu::update)) {}

void Huabanyu::stop() {
    stopped_ = true;
    runningSeconds_ = 0;
    spawnSeconds_ = 0;
}

void Huabanyu::update(float seconds) {
    // A petal whose scene has gone will never finish its fall, and must not take the place of a new one.
    std::erase_if(petals_, [](const Ref<Petal>& petal) { return !petal->parent(); });
    if (!stopped_ && runningSeconds_ > kShowerSeconds)
        stop();
    if (stopped_)
        return;
    runningSeconds_ += seconds;
    // Spawning pauses from 41 petals on. The shower's time still runs, but spawnSeconds_ doesn't,
    // so no burst follows the pause.
    if (petals_.size() > kEnoughPetals)
        return;
    // The remainder carries over: a frame of 0.1 seconds from zero makes two petals and leaves
    // 0.025.
    for (spawnSeconds_ += seconds; spawnSeconds_ > kSpawnInterval; spawnSeconds_ -= kSpawnInterval)
        createCell();
}

void Huabanyu::createCell() {
    Node* scene = uiHost().currentScene();
    if (!scene)
        return;
    const Ref<Petal> petal = petals_.emplace_back(make<Petal>());
    scene->addChild(petal);
    replaceSprite(*petal);
}

void Huabanyu::replaceSprite(Petal& petal) {
    const Size screen = engine::screenSize();
    // Gives 1 or 2, so on a screen 640 high a fall starts at 213 or 426.
    const int thirds = randomBelow(2) + 1;
    petal.setPosition({randomBelow(static_cast<int>(screen.width)), std::trunc(thirds * screen.height / 3)});
    petal.runAction(
        engine::sequence({petal.createAction(), engine::call([this](Node* node) { spriteCallback(node); })}));
}

void Huabanyu::spriteCallback(Node* node) {
    auto* petal = dynamic_cast<Petal*>(node);
    if (!ensure(petal))
        return;
    if (!stopped_)
        return replaceSprite(*petal);
    // petals_ still holds a reference here, so the petal outlives its removal from the scene.
    petal->removeFromParent();
    std::erase(petals_, petal);
}
