/*
 * Puts two progress bars in place of two layout sprites, then turns each new value into a fill
 * and, for HP, a colour. build() must run first, as it fixes the direction that fill() consults.
 */
#include "app/hud/HeadBars.h"

#include "render/ProgressTimer.h"
#include "world/roles/plates/HealthColor.h"

namespace {

void buildBar(ProgressBar& bar, Sprite* sprite, bool forward) {
    // Without its sprite a bar is never initialised, which is why fill() tests bar.bar() before
    // touching it.
    if (!sprite)
        return;
    bar.initWithSprite(sprite, forward, true);
    bar.addToParent(sprite->parent());
}

} // namespace

void HeadBars::build(Sprite* hpSprite, Sprite* mpSprite, bool forward) {
    forward_ = forward;
    buildBar(hp_, hpSprite, forward);
    buildBar(mp_, mpSprite, forward);
}

void HeadBars::showHp(int hp, int maxHp) {
    // Only HP changes colour with its value.
    hp_.setColor(healthColor(hp, maxHp, engine::kYellow, engine::kGreen));
    fill(hp_, hp, maxHp);
}

void HeadBars::showMp(int mp, int maxMp) {
    fill(mp_, mp, maxMp);
}

void HeadBars::fill(ProgressBar& bar, int value, int maximum) const {
    bar.setProgress(value, maximum);
    // To look empty, a bar that covers what is missing must cover everything.
    if (!forward_ && maximum <= 0 && bar.bar())
        bar.bar()->setPercentage(engine::ProgressTimer::kFull);
}
