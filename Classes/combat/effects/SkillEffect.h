// The base of what a skill or a buff shows on the map. One is made for each role and skill, and played again and again.
#pragma once

#include "combat/effects/SkillInfo.h"
#include "foundation/GameTypes.h"
#include "world/animation/AnimationTypes.h"

class Role;

class SkillEffect {
public:
    SkillEffect();
    SkillEffect(const SkillEffect&) = delete;
    SkillEffect& operator=(const SkillEffect&) = delete;
    virtual ~SkillEffect();

    /// Loads what the effect needs and puts it on the map, hidden.
    virtual bool initSkill(uint32_t skillId, const SkillInfo& info) = 0;
    /// Plays on that role; nothing when there is none.
    virtual void run(RoleId roleId) = 0;
    virtual void stop() = 0;
    virtual void update(float seconds);
    /// Only an effect that keeps its skill from being cast again ever answers false.
    virtual bool isStoped() const { return true; }
    /// Takes a lasting effect up again without its beginning.
    virtual void continueRun(RoleId /*roleId*/) {}
    /// Tells which variant of its attack the caster plays.
    virtual void setEffectIdx(int /*index*/) {}
    virtual void setPosition(Vec2 point);

    void setOwner(RoleId casterId) { ownerId_ = casterId; }
    Sprite* node() const;

protected:
    void addToMap();
    /// The actions of a file, whose use is handed back with the effect.
    AnimateList takeAnimations(eAnimsType kind, const std::string& file, int count);
    /// Ends what is playing and shows the node at the role. Null, and nothing shown, when the role is not found.
    const Role* startOn(RoleId roleId);
    void playOnce(BSAnimate* animation);
    void hide();

    Ref<Sprite> node_;
    RoleId followedId_ = kNoId;
    RoleId ownerId_ = kNoId;
    bool follows_ = false;

private:
    std::vector<AnimsUsed> uses_;
};
