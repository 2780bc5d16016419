// What this machine can do at best: the bare engine drawing a full-screen picture and 400 blended sprites of one sheet,
// timed and sampled as the crowd is. The other rows are also given as ratios to these, which move far less with the
// machine's load than the figures themselves.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "desktop/GlWindow.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <random>
#include <sys/resource.h>

namespace {

using engine::Director;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSprites = 400;
/// The sheet holds four pictures of this side, in a row.
constexpr int kPictureSide = 48;
constexpr int kPictures = 4;
constexpr uint8_t kHalfOpaque = 128;
constexpr engine::ColorRGBA kBackdropColour{90, 130, 70, 255};
constexpr float kFrameSeconds = 1.0F / 60;
/// Points a frame, about a walking figure's.
constexpr float kStride = 2;

constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 1000;
constexpr double kKibPerMib = 1024;

/// One sheet for everything, as the limit draws it in one call: the backdrop's picture at the top, and below it four
/// half-transparent squares, so that every sprite blends.
engine::Image sheetPicture() {
    constexpr std::array<engine::ColorRGBA, kPictures> kColours{{{200, 60, 40, kHalfOpaque},
                                                                 {40, 160, 60, kHalfOpaque},
                                                                 {50, 80, 200, kHalfOpaque},
                                                                 {220, 200, 40, kHalfOpaque}}};
    engine::Image sheet(kWidth, kHeight + kPictureSide);
    sheet.copy(0, 0, engine::Image(kWidth, kHeight, kBackdropColour), {0, 0, kWidth, kHeight});
    for (int picture = 0; picture < kPictures; ++picture) {
        const engine::Image square(kPictureSide, kPictureSide, kColours[picture]);
        sheet.copy(picture * kPictureSide, kHeight, square, {0, 0, kPictureSide, kPictureSide});
    }
    return sheet;
}

class BareScene {
public:
    BareScene() {
        window_ = GlWindow::open(kWidth, kHeight, GlWindow::Mode::Offscreen);
        if (!window_)
            abandon("no offscreen GL context");
        Director& director = Director::instance();
        director.setFrameSize({kWidth, kHeight});
        director.setDesignSize({kWidth, kHeight});
        engine::Renderer::instance().restoreContext();
        const engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
        director.replaceScene(scene);
        director.advance(0);

        const engine::Ref<engine::Texture> sheet = engine::Texture::create(sheetPicture());
        const engine::Ref<engine::Sprite> backdrop =
            engine::Sprite::create(engine::SpriteFrame::create(sheet, {0, 0, kWidth, kHeight}));
        backdrop->setAnchor({0, 0});
        scene->addChild(backdrop);
        for (int index = 0; index < kSprites; ++index) {
            const engine::Rect rect{static_cast<float>(index % kPictures * kPictureSide), kHeight, kPictureSide,
                                    kPictureSide};
            const engine::Ref<engine::Sprite> sprite = engine::Sprite::create(engine::SpriteFrame::create(sheet, rect));
            sprite->setPosition(anyPlace());
            scene->addChild(sprite);
            walkers_.push_back({sprite, anyPlace()});
        }
    }

    double timeFrame(bool rasterised) {
        engine::Renderer::instance().setRasterizing(rasterised);
        return millisecondsOf([&] {
            walk();
            Director::instance().advance(kFrameSeconds);
            Director::instance().draw();
            if (rasterised)
                window_->finishDrawing();
        });
    }

    Samples timeFrames(int count, bool rasterised) {
        Samples frames;
        for (int frame = 0; frame < count; ++frame)
            frames.push_back(timeFrame(rasterised));
        return frames;
    }

private:
    struct Walker {
        engine::Ref<engine::Sprite> sprite;
        engine::Vec2 destination;
    };

    /// Each sprite moves towards a place of its own, and chooses another there, as the crowd's figures do.
    void walk() {
        for (Walker& walker : walkers_) {
            const engine::Vec2 at = walker.sprite->position();
            const engine::Vec2 way = walker.destination - at;
            const float distance = glm::length(way);
            if (distance <= kStride) {
                walker.destination = anyPlace();
                continue;
            }
            walker.sprite->setPosition(at + way * (kStride / distance));
        }
    }

    engine::Vec2 anyPlace() {
        std::uniform_real_distribution<float> share;
        return {share(random_) * kWidth, share(random_) * kHeight};
    }

    std::unique_ptr<GlWindow> window_;
    std::vector<Walker> walkers_;
    std::minstd_rand random_;
};

double peakResidentMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKibPerMib;
}

} // namespace

void measureLimit(const Run& run) {
    BareScene scene;
    scene.timeFrame(true);
    printRow("limit_start_ms", millisecondsSince(run.started));
    scene.timeFrames(run.repeats(kWarmUpFrames), true);
    printRow("limit_cpu_ms", median(scene.timeFrames(run.repeats(kFrames), false)));
    const Samples frames = scene.timeFrames(run.repeats(kFrames), true);
    printRow("limit_frame_ms", percentile(frames, 0.99));
    printRow("limit_rss_mib", peakResidentMib());
    const engine::RenderStats& stats = engine::Renderer::instance().stats();
    printRemark(fmt::format("the limit: {} quads in {} draw calls, median rasterised frame {:.2f} ms", stats.quadsDrawn,
                            stats.drawCalls, median(frames)));
}
