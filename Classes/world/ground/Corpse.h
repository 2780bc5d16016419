// The two kinds of body that a death leaves on the map.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

/// Destroying a corpse fades or removes its picture.
class Corpse {
public:
    Corpse(const Corpse&) = delete;
    Corpse& operator=(const Corpse&) = delete;
    virtual ~Corpse() = default;

    /// Counts the time down, and tells whether it is up.
    bool needRemove(float seconds);
    virtual void setScale(float scale) = 0;

protected:
    explicit Corpse(float lifetime) : secondsLeft_(lifetime) {}

    float secondsLeft_;
    Ref<Sprite> sprite_;
};

/// Remains under a puff of smoke. Now and then the body is knocked away first.
class PicCorpse : public Corpse {
public:
    /// `angle` is the victim's facing in radians. Without a body there is only the smoke.
    PicCorpse(Vec2 point, float angle, Sprite* body);
    ~PicCorpse() override;

    void setScale(float) override {}

private:
    void addCorpse(Vec2 point, float angle, Sprite* body);
    void layRemains(Node& map, Vec2 point, float angle, float delay);
};

/// A death animation, whose last frame stays for the lifetime.
class AnimCorpse : public Corpse {
public:
    AnimCorpse(Vec2 point, float angle, const std::string& name, float lifetime, bool fade);
    ~AnimCorpse() override;

    void setScale(float scale) override;

private:
    void addCorpse(Vec2 point, float angle, const std::string& name);

    std::string name_;
    bool fade_;
};
