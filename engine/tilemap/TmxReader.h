// Reads a .tmx file, with its external tile sets, into plain data.
#pragma once

#include "tilemap/MapData.h"

#include <optional>

namespace engine {

/// A missing, damaged or unsupported file gives nothing and one log line.
std::optional<MapData> readTmx(const std::string& path);

} // namespace engine
