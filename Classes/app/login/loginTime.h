// The overlay that dims the screen and keeps touches away while a connection is being made.
#pragma once

#include "foundation/EngineNames.h"
#include "input/TouchDelegate.h"
#include "render/ColorLayer.h"

/// What the player is told when the login server does not answer.
inline constexpr int kTextConnectTimedOut = 312;

class loginTimeUi : public engine::ColorLayer, public engine::TouchDelegate {
public:
    static Ref<loginTimeUi> create() { return make<loginTimeUi>(); }

    bool init() override;

    void schedule_Update();
    void unschedule_Update();
    /// Turns the picture, and gives up after half a minute.
    void update(float seconds) override;

    void onExit() override;
    bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
    Ref<Sprite> picture_;
    float elapsed_ = 0;
};

class loginTime {
public:
    static loginTime* getInstance();

    bool isOpenUi() const { return overlay_ && overlay_->parent(); }
    /// Covers the running scene, whichever scene is passed.
    void openUi(Scene* unused = nullptr);
    void closeUi();

private:
    /// Only while it is shown.
    Ref<loginTimeUi> overlay_;
};
