// The names and colours of item qualities and star levels.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

/// From -1 (not identified) to 5; any other value gives "" and the error line.
std::string converQualityToString(int quality);

/// The colour of an item's name.
Color getQualityColor(int quality);

/// A colour as markup writes it.
const char* get_StarLevel_color(int starLevel);
