// A real OpenGL ES 2 context that needs no display, current for as long as it lives.
#pragma once

#include "core/Geometry.h"

struct SDL_Window;

class OffscreenContext {
public:
    /// Ends the process with SDL's reason when there is no context to be had.
    explicit OffscreenContext(engine::Size pixels);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
