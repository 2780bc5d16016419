// JPEG decoding through the image library, shared by the readers of whole pictures and of rows.
#pragma once

#include "core/Bytes.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A JPEG in the pixel format that the library gives it (three bytes a pixel for colour pictures), or null with the
/// library's reason in SDL's error text.
Surface decodeJpegSurface(ByteView encoded);

} // namespace engine
