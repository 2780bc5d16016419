// Snow, or whatever else falls like it, in front of everything on the map.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

#include <string>
#include <vector>

/// Its picture is a row of square frames, of which each particle shows one.
class WeatherSnow : public engine::QuadAtlas {
public:
    struct SnowParticle {
        Vec2 position;
        Vec2 velocity;
        float halfSize = 0;
        /// Of all three colours, and of the opacity too.
        uint8_t grey = 0;
        Rect uv;
    };

    /// Null when the picture is missing or narrower than a frame.
    static Ref<WeatherSnow> createWithFile(const std::string& path);
    bool initWithFile(const std::string& path);

    /// Starts afresh with so many; a negative count changes nothing.
    void setParticleCount(int count);
    void clearParticle();
    const std::vector<SnowParticle>& particles() const { return particles_; }

    /// Moves the particles. One that leaves these bounds comes back in on the other side.
    void update(float minX, float maxX, float minY, float maxY, float seconds);
    using QuadAtlas::update;

private:
    SnowParticle createParticle() const;
    static void setQuad(const SnowParticle& particle, Vec2 point, engine::Quad& quad);

    std::vector<Rect> frames_;
    std::vector<SnowParticle> particles_;
};

class Weather {
public:
    /// `name` is that of a picture in the scene folder. Without a usable one there is no weather.
    explicit Weather(const std::string& name);
    Weather(const Weather&) = delete;
    Weather& operator=(const Weather&) = delete;
    ~Weather() { removeFromScene(); }

    void addToMap();
    void removeFromScene();
    void update(float minX, float maxX, float minY, float maxY, float seconds);

private:
    Ref<WeatherSnow> snow_;
};
