// Recognises an upward swipe and a two-finger pinch among the touches on the world that nothing else has swallowed.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

#include <map>

class Gesture : public engine::Layer {
public:
    static Ref<Gesture> create() { return make<Gesture>(); }

    Gesture();

    /// Whether a point lies in the central zone, where gestures may start.
    bool isRect(Vec2 point) const;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override { elapsed_ += seconds; }
    void touchesBegan(std::span<const engine::Touch> touches) override;
    void touchesMoved(std::span<const engine::Touch> touches) override;
    void touchesEnded(std::span<const engine::Touch> touches) override;
    void touchesCancelled(std::span<const engine::Touch> touches) override;

private:
    enum class Mode { None, Swipe, Pinch };

    float spread() const;
    bool isSwipeUp(const engine::Touch& touch) const;
    void forget(const engine::Touch& touch);

    Node* zone_ = nullptr;
    /// The latest position of each tracked finger, by its id.
    std::map<int, Vec2> tracked_;
    Mode mode_ = Mode::None;
    float elapsed_ = 0;
    float startSpread_ = 0;
    int startLevel_ = 0;
};
