// Plays an effect animation inside a window.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

/// Adds a sprite that plays animation `index` of the `count` in the effect file: for ever, or once before it removes
/// itself. Returns the sprite; null for a null parent or an index outside the count.
Sprite* runAnimation(Node* parent, const std::string& effectName, Vec2 position, int tag, int zOrder, int count,
                     int index, bool loop);
