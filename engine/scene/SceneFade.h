// The change from one scene to the next through black.
#pragma once

#include "scene/Scene.h"

namespace engine {

class SceneFade {
public:
    /// `outgoing` may be null. It leaves at half time, or when the fade is destroyed before that.
    SceneFade(Ref<Scene> outgoing, float seconds) : outgoing_(std::move(outgoing)), duration_(seconds) {}
    ~SceneFade();
    SceneFade(const SceneFade&) = delete;
    SceneFade& operator=(const SceneFade&) = delete;

    void advance(float seconds);
    bool isDone() const { return elapsed_ >= duration_; }
    void draw(Scene& incoming) const;

private:
    bool isDarkening() const { return elapsed_ < duration_ / 2; }

    Ref<Scene> outgoing_;
    float duration_;
    float elapsed_ = 0;
};

/// Takes a scene, if there is one, off the screen and stops everything in it.
void retireScene(const Ref<Scene>& scene);

} // namespace engine
