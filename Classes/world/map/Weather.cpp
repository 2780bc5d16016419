/*
 * Draws falling particles as quads that share one picture. Loading the picture cuts it into
 * frames, setParticleCount fills the particle list from random draws, and update moves each
 * particle and rewrites the area of its quad. Particle i and quad i belong together, so both lists
 * are filled and cleared in step. The owner at the end hangs the particles into the map node, and
 * does nothing when the picture gave no usable frame.
 */
#include "world/map/Weather.h"

#include "foundation/Random.h"
#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"
#include "world/map/MapManager.h"

namespace {

/// A value that lies within `spread` of `base`.
struct Spread {
    float base;
    float spread;

    float draw() const { return base + randomBetween(-spread, spread); }
};

constexpr Spread kStartX{0, 800};
constexpr Spread kStartY{0, 480};
constexpr Spread kSpeed{40, 20};
// From -130 to -50 degrees, where the sine is negative, so that every particle moves towards
// smaller y.
constexpr Spread kDegrees{-90, 40};
constexpr Spread kHalfSize{5, 2};
// From 10 to 230, which keeps the cast to uint8_t in createParticle within range.
constexpr Spread kGrey{120, 110};

constexpr int kFrameSide = 24;
constexpr int kParticleCount = 100;

float wrapInto(float value, float low, float high) {
    const float span = high - low;
    // An empty or reversed range leaves the value alone, which also keeps the division below from
    // dividing by zero.
    if (span <= 0 || (value >= low && value <= high))
        return value;
    // Takes off as many whole spans as needed, however far the value has strayed. Between 0 and
    // 100, 250 becomes 250 - 100 * 2 = 50, and -30 becomes -30 - 100 * -1 = 70.
    return value - span * std::floor((value - low) / span);
}

} // namespace

Ref<WeatherSnow> WeatherSnow::createWithFile(const std::string& path) {
    const Ref<WeatherSnow> snow = make<WeatherSnow>();
    return snow->initWithFile(path) ? snow : nullptr;
}

bool WeatherSnow::initWithFile(const std::string& path) {
    engine::Texture* picture = engine::TextureCache::instance().load(path);
    if (!picture)
        return false;
    setTexture(picture);
    const float width = picture->size().width;
    const auto wholeWidth = static_cast<int>(width);
    ensure(wholeWidth % kFrameSide == 0);

    // Half a point is left out on each side, so that no frame shows its neighbour's edge.
    frames_.clear();
    // A picture 48 wide gives two frames, which start at 0.5 and 24.5 and are 23 wide, all divided
    // by 48.
    for (int left = 0; left + kFrameSide <= wholeWidth; left += kFrameSide)
        frames_.push_back({(static_cast<float>(left) + 0.5F) / width, 0, (kFrameSide - 1) / width, 1});
    return !frames_.empty();
}

void WeatherSnow::setParticleCount(int count) {
    // Without frames createParticle would have nothing to choose from.
    if (count < 0 || frames_.empty())
        return;
    clearParticle();
    for (int i = 0; i < count; ++i) {
        const SnowParticle& particle = particles_.emplace_back(createParticle());
        setQuad(particle, particle.position, quads().emplace_back());
    }
}

void WeatherSnow::clearParticle() {
    particles_.clear();
    quads().clear();
}

WeatherSnow::SnowParticle WeatherSnow::createParticle() const {
    SnowParticle particle;
    particle.position.x = kStartX.draw();
    particle.position.y = kStartY.draw();
    const float speed = kSpeed.draw();
    const float angle = engine::toRadians(kDegrees.draw());
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    particle.halfSize = kHalfSize.draw();
    particle.grey = static_cast<uint8_t>(kGrey.draw());
    particle.uv = frames_[randomBelow(static_cast<int>(frames_.size()))];
    return particle;
}

void WeatherSnow::setQuad(const SnowParticle& particle, Vec2 point, engine::Quad& quad) {
    // The grey dims colour and opacity alike, which with premultiplied colours is white at that opacity.
    const Rect area = Rect::between(point - particle.halfSize, point + particle.halfSize);
    quad = engine::Quad::of(area, particle.uv, engine::withAlpha(engine::kWhite, particle.grey));
}

void WeatherSnow::update(float minX, float maxX, float minY, float maxY, float seconds) {
    for (size_t i = 0; i < particles_.size(); ++i) {
        SnowParticle& particle = particles_[i];
        const Vec2 moved = particle.position + particle.velocity * seconds;
        particle.position = {wrapInto(moved.x, minX, maxX), wrapInto(moved.y, minY, maxY)};
        // Only the area changes from one update to the next; the frame and the colour stay as
        // setQuad chose them.
        quads()[i].setArea(Rect::between(particle.position - particle.halfSize, particle.position + particle.halfSize));
    }
}

Weather::Weather(const std::string& name) : snow_(WeatherSnow::createWithFile(artPath("Scene", name + ".png"))) {
    if (snow_)
        snow_->setParticleCount(kParticleCount);
}

void Weather::addToMap() {
    const MapManager* maps = MapManager::getInstance();
    if (!snow_ || !maps->getMapNode())
        return;
    // Taken off its old parent first, so that this may be called again, for instance once there is
    // another map node.
    snow_->removeFromParent();
    maps->getMapNode()->addChild(snow_, maps->depthAt({0, 1}));
}

void Weather::removeFromScene() {
    if (snow_)
        snow_->removeFromParent();
}

void Weather::update(float minX, float maxX, float minY, float maxY, float seconds) {
    if (snow_)
        snow_->update(minX, maxX, minY, maxY, seconds);
}
