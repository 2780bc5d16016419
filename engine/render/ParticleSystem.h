// A node that emits small pictures which fly, fade and die. It runs while it is in a scene.
#pragma once

#include "render/Material.h"
#include "render/Quad.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

#include <glm/vec4.hpp>

#include <random>
#include <vector>

namespace engine {

/// Each particle draws its own value from base - variance to base + variance.
template <class T>
struct Varied {
    T base{};
    T variance{};
};

struct ParticleSettings {
    static constexpr float kForever = -1;

    int maxParticles = 100;
    /// Particles a second.
    float emissionRate = 50;
    /// Seconds of emission after each start.
    float duration = kForever;
    /// Seconds.
    Varied<float> life{1, 0};
    /// Around the node's origin.
    Vec2 positionVariance;
    /// Degrees, anticlockwise from the x axis.
    Varied<float> angle{90, 0};
    Varied<float> speed;
    Vec2 gravity;
    /// Width and height in points, at birth and at death.
    Varied<float> startSize{16, 0};
    Varied<float> endSize{16, 0};
    /// Degrees, clockwise.
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<ColorRGBA> startColor{{}, {0, 0, 0, 0}};
    Varied<ColorRGBA> endColor{{255, 255, 255, 0}, {0, 0, 0, 0}};
    Blend blend = kBlendAdditive;
    /// Whether particles stay behind as a trail when the emitter moves, or move with it.
    bool leavesTrail = true;
};

class ParticleSystem : public Node {
public:
    /// Emitting from the start. Without a frame the particles are plain squares.
    static Ref<ParticleSystem> create(SpriteFrame* frame = nullptr, const ParticleSettings& settings = {});

    ParticleSettings& settings() { return settings_; }
    void setFrame(SpriteFrame* frame) { frame_ = frame; }

    /// Drops every particle and emits afresh.
    void restart();
    /// Emits no more; living particles run their course.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    size_t particleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float seconds) override;
    void draw() override;

private:
    struct Particle {
        /// From where the emitter was at the particle's birth.
        Vec2 position;
        Vec2 birthplace;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        glm::vec4 startColor;
        glm::vec4 endColor;
    };

    void emit(float seconds);
    Particle newParticle();
    float pick(Varied<float> value);
    glm::vec4 pick(Varied<ColorRGBA> color);
    Transform toTrailSpace() const;

    ParticleSettings settings_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    std::minstd_rand random_;
    bool emitting_ = true;
    float elapsed_ = 0;
    float particlesDue_ = 0;
};

} // namespace engine
