// Reads the .plist sprite sheets that docs/formats/sheets-and-maps.md describes.
#pragma once

#include "render/SpriteFrame.h"

#include <unordered_map>
#include <vector>

namespace engine {

using SpriteSheet = std::unordered_map<std::string, Ref<SpriteFrame>>;

/// A sheet's frames by name. A missing or damaged sheet or picture gives nothing and one log line. `imagePath`, when
/// given, receives the path of the sheet's picture.
std::optional<SpriteSheet> readSpriteSheet(const std::string& path, std::string* imagePath = nullptr);
/// The names of a sheet's frames, without reading its picture. A missing or damaged sheet gives nothing and one log
/// line.
std::optional<std::vector<std::string>> readSpriteSheetNames(const std::string& path);

} // namespace engine
