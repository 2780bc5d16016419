/*
 * Shows the outgoing scene under deepening black until half time, then retires it and shows the
 * incoming one under lifting black.
 */
#include "scene/SceneFade.h"

#include "render/Renderer.h"
#include "scene/Director.h"

namespace engine {

SceneFade::~SceneFade() {
    retireScene(outgoing_);
}

void SceneFade::advance(float seconds) {
    elapsed_ = std::min(elapsed_ + seconds, duration_);
    // The exchange empties outgoing_, so that neither later frames nor the destructor retire the
    // scene twice.
    if (!isDarkening())
        retireScene(std::exchange(outgoing_, nullptr));
}

void SceneFade::draw(Scene& incoming) const {
    if (!isDarkening())
        incoming.visit();
    else if (outgoing_)
        outgoing_->visit();
    // Rises from 0 to 1 at half time and falls again: 0.5 s into a fade of 2 s gives 0.5.
    const float darkness = 1 - std::abs(2 * elapsed_ / duration_ - 1);
    Renderer::instance().drawRect(Rect::at({}, screenSize()),
                                  withAlpha(kBlack, static_cast<uint8_t>(std::lround(darkness * kOpaque))));
}

void retireScene(const Ref<Scene>& scene) {
    if (!scene)
        return;
    scene->onExit();
    scene->cleanup();
}

} // namespace engine
