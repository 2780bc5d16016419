// The frame and the backdrop that most pop-up windows include in their layouts.
#pragma once

#include "input/Touch.h"
#include "ui/layout/UiNode.h"
#include "ui/windows/WorldChildTag.h"

/// A panel with a close button and a strip of drifting clouds.
class util2ui : public UiNode {
public:
    static Ref<util2ui> create() { return make<util2ui>(); }

    /// The registered window that the close button closes.
    void set_uiTage(eWroldChildTag tag) { owner_ = tag; }
    eWroldChildTag get_uiTage() const { return owner_; }

    /// Whether the touch lies on the panel.
    bool onTouch(const engine::Touch& touch) const;
    /// Takes the close button and the decorations away.
    void setRemoveBtn();

    Selectors selectors() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    void onCloseBtn();

    eWroldChildTag owner_ = kUiNone;
};

/// A picture stretched over the whole screen.
class util2backui : public UiNode {
public:
    static Ref<util2backui> create() { return make<util2backui>(); }

    void onNodeLoaded() override;
};
