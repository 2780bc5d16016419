// What the effects above a role ask of the features above them. Those fill the hooks at start-up.
#pragma once

#include "foundation/Hook.h"
#include "foundation/Signal.h"

#include <optional>
#include <string>

struct EffectsHooks {
    /// The picture of a title; none for a title that has no row.
    Hook<std::optional<std::string>(int titleId)> getTitlePicture;
    /// The main loop's frame signal: the frame's seconds, except while the map-change screen is up.
    c_signal<void, float> frameSignal;
};

EffectsHooks& effectsHooks();
