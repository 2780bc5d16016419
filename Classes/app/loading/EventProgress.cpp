/*
 * Shows a bar that fills over a given time and then removes itself, with no further call needed.
 */
#include "app/loading/EventProgress.h"

#include "actions/Actions.h"
#include "render/ProgressTimer.h"
#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr float kShareOfScreenHeight = 0.2F;

} // namespace

EventProgress* EventProgress::getInstance() {
    return &singleton<EventProgress>();
}

void EventProgress::start(float seconds) {
    // A new action replaces the bar of the one before, so two never overlap.
    stop();
    Node* scene = uiHost().currentScene();
    if (!scene)
        return;
    const auto back = Sprite::createWithFrameName("mainui_event_back");
    const auto bar = initHProgressBarWithSprite(Sprite::createWithFrameName("mainui_event_progress"), true);
    if (!back || !bar)
        return;

    bar->setPosition(back->contentSize().center());
    bar->setPercentage(0);
    // Filling and removal are separate actions of equal length. The removal runs on the
    // background, which takes the bar with it as its child.
    bar->runAction(engine::progressFromTo(seconds, 0, engine::ProgressTimer::kFull));
    back->addChild(bar);

    const Size screen = engine::screenSize();
    back->setPosition({screen.width / 2, screen.height * kShareOfScreenHeight});
    back->runAction(engine::sequence({engine::delay(seconds), engine::removeSelf()}));
    scene->addChild(back, kZWindow);
    back_ = back;
}

void EventProgress::stop() {
    // The weak reference is empty once the bar has removed itself, so a late stop() does nothing.
    if (back_)
        back_->removeFromParent();
}
