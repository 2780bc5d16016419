// Listens for the touches on a rich label's links. It is no base of the label, so that subclasses can take their own.
#pragma once

#include "input/TouchDelegate.h"
#include "text/RichLabel.h"

namespace engine {

class LinkTouchHandler : public TouchDelegate {
public:
    explicit LinkTouchHandler(RichLabel& label) : label_(label) {}

    /// Listens or stops, as the settings below and the label's being in the scene say.
    void refresh();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    RichLabel::LinkHandler onClick;
    RichLabel::LinkHandler onMove;
    bool enabled = true;
    /// That of buttons: like them, a link beats its own window and yields to one that opens later.
    int priority = 1;

private:
    const TextLink* touchableLinkAt(Vec2 world) const;

    RichLabel& label_;
    /// A copy, since the text may change while the finger is down.
    TextLink pressed_;
    bool dragged_ = false;
};

} // namespace engine
