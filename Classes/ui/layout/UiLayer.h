// The base of the layers of windows and dialogs.
#pragma once

#include "scene/Layer.h"
#include "ui/UiConstants.h"
#include "ui/layout/UiNode.h"

using engine::Touch;

/// The protected helpers are meant for onNodeLoaded. What they set up lasts while the layer is in the scene, so none
/// needs undoing. A subclass that overrides onEnter or onExit calls the base's.
class UiLayer : public FromLayout<engine::Layer> {
public:
    /// Claims what swallowTouches() asked for.
    bool ccTouchBegan(const Touch& touch) override;
    /// Calls onTap for a claimed touch that has stayed within the tap distance.
    void ccTouchEnded(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    /// Moves a layout of the design size to the middle of the screen.
    void centerOnScreen();
    /// Moves it to the middle of the tabbed frame's content area instead.
    void centerInTabFrame();

    /// Keeps touches from whatever is served later: all of them, or those that begin on `area`.
    void swallowTouches(int priority = kTouchWindow, Node* area = nullptr);
    /// Swallows every touch, and puts the buttons at `buttonPriority`.
    void makeModal(int priority, int buttonPriority);

    /// Hides the heads-up display while this layer is shown.
    void coverResidentUi();

    virtual void onTap(const Touch&) {}

private:
    Weak<Node> touchArea_;
    bool coversResidentUi_ = false;
};
