// What a player can see on the screen right now, found by walking the running scene.
#pragma once

#include "foundation/EngineNames.h"

#include <functional>
#include <string>
#include <vector>

/// A node is in sight when it and its ancestors are visible and some of it lies on the screen and inside every clip and
/// scroll view around it. Being covered by another node does not count. Lists are in drawing order: topmost last.
namespace screen {

struct Sighting {
    Node* node = nullptr;
    /// The part that is in sight, in design points.
    Rect area;
};

struct Text {
    std::string text;
    Rect area;
};

std::vector<Sighting> nodes();

/// The texts of all labels, without their markup.
std::vector<Text> texts();
/// The texts of the links inside labels.
std::vector<Text> links();

} // namespace screen
