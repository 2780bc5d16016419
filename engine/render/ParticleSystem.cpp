/*
 * Simulates short-lived squares and draws them in one call. Entering a scene schedules update(),
 * which moves the living particles, drops the expired ones and then emits new ones. All random
 * choices are made at birth in newParticle(); after that, size, spin and colour follow from age
 * and life alone. A birthplace is kept in trail space and the flight since then as an offset from
 * it, and draw() brings the two together in the node's space.
 */
#include "render/ParticleSystem.h"

#include "render/Renderer.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Channels must lie within 0 to 255, as a float outside a byte's range has no defined conversion.
// pick() clamps both end colours, and draw() mixes between them.
ColorRGBA toColor(glm::vec4 channels) {
    const glm::vec<4, uint8_t> bytes(glm::round(channels));
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

Quad spunSquare(Vec2 center, float side, float degrees, const Rect& uv, ColorRGBA color) {
    // Spin is clockwise, while cosine and sine turn anticlockwise.
    const float angle = -toRadians(degrees);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (side / 2);
    const Vec2 up(-right.y, right.x);
    // Without spin, a side of 2 around the origin gives (-1, -1), (1, -1), (-1, 1) and (1, 1).
    Quad quad{{center - right - up}, {center + right - up}, {center - right + up}, {center + right + up}};
    quad.setUv(uv);
    quad.setColor(color);
    return quad;
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(SpriteFrame* frame, const ParticleSettings& settings) {
    Ref<ParticleSystem> system = make<ParticleSystem>();
    system->frame_ = frame;
    system->settings_ = settings;
    return system;
}

// `random_` is left running, so the new run does not repeat the last one's values.
void ParticleSystem::restart() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    particlesDue_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position uses it: from rest, a gravity of -10 over 0.1 seconds
        // gives a velocity of -1 and a move of -0.1.
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Dropping comes before emitting, so that the expired make room under `maxParticles` and
    // newborns are first drawn at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    if (emitting_)
        emit(seconds);
}

void ParticleSystem::emit(float seconds) {
    // The last step is cut to what remains: with a duration of 1 and 0.95 elapsed, a step of 0.1
    // emits for 0.05. A negative duration never ends.
    if (settings_.duration >= 0 && elapsed_ + seconds >= settings_.duration) {
        seconds = settings_.duration - elapsed_;
        emitting_ = false;
    }
    elapsed_ += seconds;
    particlesDue_ += settings_.emissionRate * seconds;
    // Fractions carry over: a rate of 50 over 0.03 seconds makes 1.5 due, so one is born and 0.5
    // waits.
    for (; particlesDue_ >= 1 && std::ssize(particles_) < settings_.maxParticles; --particlesDue_)
        particles_.push_back(newParticle());
    // Those that found no room are not made up for later.
    particlesDue_ = std::min(particlesDue_, 1.0F);
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const float angle = toRadians(pick(settings_.angle));
    return {
        .position = {pick(Varied<float>{0, settings_.positionVariance.x}),
                     pick(Varied<float>{0, settings_.positionVariance.y})},
        .birthplace = toTrailSpace().origin,
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(settings_.speed),
        .life = pick(settings_.life),
        .startSize = std::max(pick(settings_.startSize), 0.0F),
        .endSize = std::max(pick(settings_.endSize), 0.0F),
        .startSpin = pick(settings_.startSpin),
        .endSpin = pick(settings_.endSpin),
        .startColor = pick(settings_.startColor),
        .endColor = pick(settings_.endColor),
    };
}

float ParticleSystem::pick(Varied<float> value) {
    return value.base + value.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

glm::vec4 ParticleSystem::pick(Varied<ColorRGBA> color) {
    const auto channel = [&](uint8_t ColorRGBA::*member) {
        const Varied<float> value{static_cast<float>(color.base.*member), static_cast<float>(color.variance.*member)};
        // Each channel varies by itself. A base of 250 with a variance of 20 could reach 270 and
        // is held at 255.
        return std::clamp<float>(pick(value), 0, kOpaque);
    };
    return {channel(&ColorRGBA::r), channel(&ColorRGBA::g), channel(&ColorRGBA::b), channel(&ColorRGBA::a)};
}

/// A trail stays put in the scene's top-level node that holds the emitter, so that it scrolls along with a map.
Transform ParticleSystem::toTrailSpace() const {
    // With the identity every birthplace is the origin, so particles move with the node.
    if (!settings_.leavesTrail)
        return {};
    Transform transform = nodeToParent();
    // The walk stops below the root's child: for root, layer, map and emitter it applies the
    // emitter's and the map's transforms and ends in the layer's space. Moving the layer therefore
    // carries the trail along.
    for (const Node* node = parent(); node && node->parent() && node->parent()->parent(); node = node->parent())
        transform = node->nodeToParent() * transform;
    return transform;
}

void ParticleSystem::draw() {
    const Transform fromTrailSpace = toTrailSpace().inverse();
    const Rect uv = frame_ ? frame_->uv() : kWholeTexture;
    const Material material{frame_ ? frame_->texture() : nullptr, shader(), settings_.blend};
    const glm::vec4 tint = glm::vec4(color().r, color().g, color().b, opacity()) / static_cast<float>(kOpaque);
    quads_.clear();
    for (const Particle& particle : particles_) {
        // A life of 0 would give 0 / 0; such a particle shows its end state until the next update
        // drops it.
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        // Only the birthplace is converted. The offset is in the node's own axes, so turning the
        // emitter also turns the flight of living particles.
        quads_.push_back(spunSquare(fromTrailSpace.apply(particle.birthplace) + particle.position,
                                    std::lerp(particle.startSize, particle.endSize, progress),
                                    std::lerp(particle.startSpin, particle.endSpin, progress), uv,
                                    toColor(glm::mix(particle.startColor, particle.endColor, progress) * tint)));
    }
    Renderer::instance().drawQuads(quads_, material);
}

} // namespace engine
