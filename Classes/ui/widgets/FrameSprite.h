// A sprite that blocks touches, for a frame that slides in over other windows.
#pragma once

#include "input/TouchDelegate.h"
#include "render/Sprite.h"
#include "ui/layout/UiLoaders.h"

class FrameSprite : public Sprite, public engine::TouchDelegate {
public:
    static Ref<FrameSprite> create() { return make<FrameSprite>(); }

    int touchPriority = 0;
    /// Whether it claims every touch, or only those on itself.
    bool swallowAll = true;

    /// The frame blocks nothing until its owner switches it on.
    void setTouchEnable(bool enabled);

    bool setLayoutProperty(const LayoutProperty& property);
    bool ccTouchBegan(const engine::Touch& touch) override;
};

using FrameSpriteLoader = UiSpriteLoader<FrameSprite>;
