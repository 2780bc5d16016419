// The greeting of a brand-new character: a full-screen picture with an OK button, which holds every touch while the
// camera waits above the map, and brings the view down onto the player when it is pressed.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

class WelcomeUi : public engine::Layer {
public:
    /// Null when the layout is missing.
    static Ref<WelcomeUi> create();

    /// Greets a character that has never gained experience, once for each entry into the world. True when the
    /// greeting is up, also when it already was.
    static bool openWelcomeUi();
    static bool isOpenWelcomeUi();

    bool init() override;
    bool ccTouchBegan(const engine::Touch&) override { return true; }
};
