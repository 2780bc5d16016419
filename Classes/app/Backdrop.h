// What the full-screen layouts before the world share.
#pragma once

#include "foundation/EngineNames.h"

/// The painting behind the map-change screen, in the UI folder.
inline constexpr auto kBackgroundPicture = "background.jpg";

/// Scales a picture to the screen, separately in x and y. Nothing for null or for one without a size.
void stretchOverScreen(Node* picture);

/// Where pages wait that are out of use, beyond the reach of the eye and of touches.
Vec2 offScreenPosition();
