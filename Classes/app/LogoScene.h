// The first thing on the screen.
#pragma once

#include "ui/layout/UiLayer.h"

class LogoScene : public UiLayer {
public:
    static Ref<LogoScene> create() { return make<LogoScene>(); }

    /// A scene with the logo; an empty one, after an error line, when the layout fails.
    static Ref<Scene> createScene();

    void onNodeLoaded() override { centerOnScreen(); }
};
