/*
 * Opens an SDL window on the offscreen driver and a GL context in it, for drawing without a
 * display.
 */
#include "engine/support/OffscreenContext.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

OffscreenContext::OffscreenContext(engine::Size pixels) {
    // The video subsystem is left running: unloading the driver would make its caches look like leaks.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_LoadLibrary(nullptr);
    window_ = SDL_CreateWindow("test", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                               SDL_WINDOW_OPENGL);
    // A failed window also leaves the context null, so the one check below covers both failures.
    // Creating the context makes it current.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        fmt::print(stderr, "No offscreen GL context: {}\n", SDL_GetError());
        std::abort();
    }
}

OffscreenContext::~OffscreenContext() {
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}
