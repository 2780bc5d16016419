// What buttons, menu items and sliders share: they can be disabled, and they swallow the touches that begin on them.
#pragma once

#include "scene/Layer.h"

#include <string>

namespace engine {

/// A control is anchored at its centre and listens for touches while it is in the running scene.
class Control : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 1;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The name under which a layout bound the control, by which tools find it.
    const std::string& selectorName() const { return selectorName_; }
    void setSelectorName(std::string name) { selectorName_ = std::move(name); }

    /// Whether the control is enabled and shown, and the point is on a part of it that no ancestor clips away.
    bool isTouchableAt(Vec2 world) const;

protected:
    Control();

    /// What a finger can hit, in the control's own space.
    virtual Rect touchArea() const { return localBounds(); }

private:
    bool enabled_ = true;
    std::string selectorName_;
};

} // namespace engine
