/*
 * Shows one animated spinner per scene, found by its tag, and optionally blocks touches while it
 * is there.
 */
#include "app/loading/WaitLoading.h"

#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/windows/UiMgr.h"
#include "world/animation/EffectSprite.h"

namespace {

constexpr int kZSpinner = 10002;
constexpr int kTouchSpinner = -3;

} // namespace

// Inside WaitLoading this name hides the global class, so the base is written with a leading "::".
class WaitLoading::EffectSprite : public ::EffectSprite, public engine::TouchDelegate {
public:
    bool touchThrough = false;

    bool init() override {
        play("jiazaitexiao");
        setPosition(engine::screenSize().center());
        return true;
    }

    void onEnter() override {
        ::EffectSprite::onEnter();
        // Listening is tied to being in a running scene; onExit() ends it before the base class
        // leaves.
        listenForTouches(kTouchSpinner);
    }

    void onExit() override {
        stopListeningForTouches();
        ::EffectSprite::onExit();
    }

    // Returning true claims the touch, which keeps it from the windows behind.
    bool ccTouchBegan(const engine::Touch&) override { return !touchThrough; }
};

WaitLoading* WaitLoading::getInstance() {
    return &singleton<WaitLoading>();
}

void WaitLoading::start(bool touchThrough) {
    Node* scene = UiMgr::getCurScene();
    if (!scene)
        return;
    // An existing spinner is reused and takes the latest setting. Calls are not counted, so one
    // stop() ends several starts.
    Ref<EffectSprite> spinner = scene->childByTag<EffectSprite>(kUiLoadingSpinner);
    if (!spinner) {
        spinner = make<EffectSprite>();
        scene->addChild(spinner, kZSpinner, kUiLoadingSpinner);
    }
    spinner->touchThrough = touchThrough;
}

void WaitLoading::stop() {
    if (Node* scene = uiHost().currentScene())
        scene->removeChildByTag(kUiLoadingSpinner);
}
