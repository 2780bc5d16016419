// The base of the guild window's pages: each fills itself from the guild manager and is built anew at every visit.
#pragma once

#include "input/TouchDelegate.h"
#include "ui/layout/UiNode.h"

using engine::Touch;

class GuildNode : public UiNode {
public:
    /// Remembers where the page stands, and hides it.
    virtual void XInit();
    virtual void Show(bool) {}
    virtual bool onBeginTouch(const engine::Touch&) { return false; }
    virtual void onEndTouch(const engine::Touch&) {}
    /// Fills the page from the guild manager: once before it is shown, and at every refresh of the window.
    virtual void UpdateDate() {}
    virtual int get_etage() const { return etage_; }
    virtual void set_etage(int etage) { etage_ = etage; }

protected:
    /// Moves a page that is laid out for the design size to the middle of a larger screen.
    void centerPage();
    /// Scales the backdrop, child 1 of child 1, to fill its holder, which the layout sizes to the screen.
    void stretchBackdrop();

private:
    int etage_ = -1;
    Vec2 savedPosition_{};
};

/// A page that hears touches itself. What onBeginTouch claims, nobody after it hears of.
class TouchingGuildNode : public GuildNode, public engine::TouchDelegate {
public:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return onBeginTouch(touch); }
    void ccTouchEnded(const engine::Touch& touch) override { onEndTouch(touch); }

protected:
    /// A page's touches come after its own buttons, which are lifted above it.
    static constexpr int kPageTouchPriority = 1;
    static constexpr int kPageButtonPriority = 0;

    /// Puts the page's buttons before the page, so that a touch on a button never reaches a row beneath it.
    void liftButtons();
};
