// How the parts of the heads-up display slide about and get out of the way.
#pragma once

#include "foundation/EngineNames.h"

namespace engine {
class Button;
}

/// A place that is out of sight whatever the parent.
Vec2 offScreen();

/// Ends whatever the node was doing, and moves it.
void slideTo(Node& node, Vec2 place, bool animate = true);

/// Show and enable a button at a place, or hide, disable and move it away. Null is skipped.
void placeButton(engine::Button* button, Vec2 place);
void stowButton(engine::Button* button);
