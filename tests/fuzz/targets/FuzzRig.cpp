#include "fuzz/targets/FuzzRig.h"

#include "engine/support/OffscreenContext.h"
#include "foundation/pack/PackFileUtils.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <SDL_error.h>
#include <SDL_image.h>

#include <memory>

namespace fuzz {
namespace {

/// The scene is laid out for the game's screen, but drawn into few pixels: what is drawn is as on a phone, and
/// rasterising it costs the campaign next to nothing.
constexpr engine::Size kDesign{800, 480};
constexpr engine::Size kPixels{200, 120};
constexpr float kFrameSeconds = 1.0F / 60;

struct Screen {
    Screen() : context(kPixels) {
        engine::Renderer::instance().restoreContext();
        engine::Director& director = engine::Director::instance();
        director.setFrameSize(kPixels);
        director.setDesignSize(kDesign);
        director.replaceScene(engine::make<engine::Scene>());
        director.advance(0);
    }

    OffscreenContext context;
};

void decodeOneJpeg() {
    constexpr int kSide = 4;
    constexpr int kQuality = 90;
    constexpr size_t kRoom = 4096;
    std::vector<uint8_t> file(kRoom);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    IMG_SaveJPG_RW(surface, stream, 0, kQuality);
    file.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    engine::Image::decode(file, "a first JPEG");
}

std::unique_ptr<Screen>& screen() {
    static std::unique_ptr<Screen> made;
    return made;
}

} // namespace

TestPlatform& platform() {
    static TestPlatform made;
    return made;
}

void usePack() {
    const std::optional<engine::Bytes> pack = engine::readFile(kSamplePack);
    platform().addWritable("brworld.opk", pack.value_or(engine::Bytes()));
    engine::FileUtils::install(std::make_unique<PackFileUtils>());
}

void useScreen() {
    platform();
    // SDL makes its buffer for error texts at the first error, and the JPEG decoder its own state at the first JPEG,
    // once each: made now, they are not taken for leaks of the first inputs.
    SDL_SetError("none yet");
    decodeOneJpeg();
    if (!screen())
        screen() = std::make_unique<Screen>();
}

void drawAndClear() {
    engine::Director& director = engine::Director::instance();
    director.advance(kFrameSeconds);
    director.draw();
    director.runningScene()->removeAllChildren();
}

std::string writable(const std::string& name, engine::ByteView input) {
    return platform().addWritable(name, input);
}

} // namespace fuzz
