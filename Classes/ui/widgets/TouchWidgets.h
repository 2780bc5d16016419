// A sprite, a node and a label that report taps without being buttons.
#pragma once

#include "foundation/Signal.h"
#include "input/TouchDelegate.h"
#include "render/Sprite.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/layout/UiLoaders.h"
#include "ui/text/MarkupLabel.h"

/// The tap detector of a widget of class Self. It swallows the touches that begin on it, so inside a window that
/// swallows too it needs a `touchPriority` that beats the window's.
template <class Self, class Base, int DefaultPriority>
class Tappable : public Base, public engine::TouchDelegate {
public:
    static Ref<Self> create() { return make<Self>(); }

    /// True for a tap; false for a touch that begins elsewhere, if `notifyTouchOutside` is set.
    c_signal<void, Self*, bool> touchSignal;
    bool notifyTouchOutside = false;
    /// These two are read when the widget enters the scene.
    int touchPriority = DefaultPriority;
    bool touchEnabled = true;

    bool isTouched(const Touch& touch) const { return isTouchOnNodeContent(this, touch); }

    bool setLayoutProperty(const LayoutProperty& property) {
        if (property.name() != "touchPriority")
            return false;
        touchPriority = property.integer();
        return true;
    }

    void onEnter() override {
        Base::onEnter();
        if (touchEnabled)
            listenForTouches(touchPriority);
    }

    void onExit() override {
        stopListeningForTouches();
        Base::onExit();
    }

    bool ccTouchBegan(const Touch& touch) override {
        if (!this->isVisibleInTree())
            return false;
        if (isTouchOnShownNode(this, touch))
            return true;
        if (notifyTouchOutside)
            touchSignal.emit(static_cast<Self*>(this), false);
        return false;
    }

    void ccTouchEnded(const Touch& touch) override {
        if (isTap(touch) && isTouchOnShownNode(this, touch))
            touchSignal.emit(static_cast<Self*>(this), true);
    }
};

class TouchSprite : public Tappable<TouchSprite, Sprite, kTouchBehindWindow> {};
class TouchNode : public Tappable<TouchNode, Node, kTouchWindow> {};
class TouchLabel : public Tappable<TouchLabel, MarkupLabel, kTouchWindow> {};

using TouchSpriteLoader = UiSpriteLoader<TouchSprite>;
using TouchNodeLoader = UiNodeLoader<TouchNode>;
using TouchLabelLoader = quibClassloader<TouchLabel, engine::LabelLoader>;
