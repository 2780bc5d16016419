/*
 * Picks the kind of corpse by whether an animation is named, owns it, and destroys it when its
 * time is up.
 */
#include "world/ground/CorpseMgr.h"

void CorpseMgr::addCorpse(Vec2 point, float angle, const std::string& name, float scale, Sprite* body, float lifetime,
                          bool fade) {
    // Remains have their own fixed time and ignore scale, lifetime and fade.
    if (name.empty())
        corpses_.push_back(std::make_unique<PicCorpse>(point, angle, body));
    else
        corpses_.push_back(std::make_unique<AnimCorpse>(point, angle, name, lifetime, fade));
    corpses_.back()->setScale(scale);
}

void CorpseMgr::update(float seconds) {
    std::erase_if(corpses_, [seconds](const auto& corpse) { return corpse->needRemove(seconds); });
}
