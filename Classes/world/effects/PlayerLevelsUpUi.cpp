/*
 * Loads the level-up layout and shows it in the world scene until its timeline completes. The
 * caller must keep the reference from openUi() until set_data() gives the display a parent.
 */
#include "world/effects/PlayerLevelsUpUi.h"

#include "layout/Timelines.h"
#include "scene/Scene.h"
#include "ui/UiConstants.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/TextHelpers.h"
#include "world/World.h"

namespace {

constexpr int kTagBanner = 0;
constexpr int kTagLevel = 0;

} // namespace

Ref<PlayerLevelsUpUi> PlayerLevelsUpUi::openUi() {
    const auto display = loadLayout<PlayerLevelsUpUi>("playerlevelsupui");
    engine::Timelines* timelines = engine::Timelines::of(display);
    if (!display || !ensure(timelines))
        return nullptr;
    // Captures a plain pointer, since a counted one would let the display's own timelines keep it
    // alive.
    timelines->setCompletionCallback([self = display.get()] { self->selectorAinmaFunc(); });
    return display;
}

void PlayerLevelsUpUi::set_data(const Node* playerNode, int level) {
    // The node serves only as a condition; nothing is read from it.
    if (!playerNode)
        return;
    World::getInstance()->getScene()->addChild(this, kZPrompts);
    set_levels(level);
}

void PlayerLevelsUpUi::set_levels(int level) {
    setLabelString(child(kTagBanner, kTagLevel), level);
}

void PlayerLevelsUpUi::runBuiderAnima() {
    if (engine::Timelines* timelines = engine::Timelines::of(this))
        timelines->play("anima_1");
}
