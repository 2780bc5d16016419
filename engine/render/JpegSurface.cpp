#include "render/JpegSurface.h"

#include <SDL_image.h>

namespace engine {
namespace {

/// SDL keeps a buffer for each thread's error text, and frees it by itself only for the threads that it has started.
struct ThreadErrorBuffer {
    ~ThreadErrorBuffer() { SDL_TLSCleanup(); }
};

} // namespace

Surface decodeJpegSurface(ByteView encoded) {
    thread_local const ThreadErrorBuffer errorBuffer;
    [[maybe_unused]] static const int loadedCodecs = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    // The JPEG loader alone: the typed loader also tries other formats' loaders on the bytes, and its SVG loader leaks
    // on damaged text.
    Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

} // namespace engine
