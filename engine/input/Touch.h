// A finger on the screen.
#pragma once

#include "core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where one finger is, as a host reports it.
struct TouchPoint {
    int id = 0;
    Vec2 position;
};

/// All points are in world space; `node->toNodeSpace(touch.location)` gives a node's own.
struct Touch {
    /// The same from the finger's going down to its lifting.
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
    float distanceFromStart() const { return glm::distance(location, startLocation); }
};

} // namespace engine
