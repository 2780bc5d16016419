// Reads the .plist sprite sheets that docs/formats/sheets-and-maps.md describes.
#pragma once

#include "render/SpriteFrame.h"

#include <unordered_map>
#include <vector>

namespace engine {

using SpriteSheet = std::unordered_map<std::string, Ref<SpriteFrame>>;

/// When a sheet's picture is decoded.
enum class SheetDecoding {
    /// As the sheet is read, for a picture whose pixels are wanted at once.
    AtOnce,
    /// From then on in the background until the texture is first drawn (TextureCache::loadInBackground()).
    InBackground,
};

/// A sheet's frames by name. A missing or damaged sheet or picture gives nothing and one log line. `imagePath`, when
/// given, receives the path of the sheet's picture.
std::optional<SpriteSheet> readSpriteSheet(const std::string& path, std::string* imagePath = nullptr,
                                           SheetDecoding decoding = SheetDecoding::AtOnce);
/// The names of a sheet's frames, without reading its picture. A missing or damaged sheet gives nothing and one log
/// line.
std::optional<std::vector<std::string>> readSpriteSheetNames(const std::string& path);

} // namespace engine
