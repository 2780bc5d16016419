// What the fuzz targets run in: a writable folder, the sample game's pack, and a screen, made once for the process.
#pragma once

#include "support/TestPlatform.h"

#include <string>

namespace fuzz {

/// The sample game's files, which the rig reads from the project's folder.
inline constexpr auto kSamplePack = "build/brworld.opk";

/// The platform of every target. The pack, when it is needed, is its writable "brworld.opk".
TestPlatform& platform();

/// Installs the sample pack as the source of files.
void usePack();

/// A GL context and a running scene, for what draws or uploads textures.
void useScreen();

/// Lets the scene run one frame, drawn, and then empties it.
void drawAndClear();

/// Writes the input as a writable file of this name and gives its path.
std::string writable(const std::string& name, engine::ByteView input);

} // namespace fuzz
