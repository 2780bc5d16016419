// A creature that moves and fights: a monster, a summoned pet, or an NPC that is drawn like a monster.
#pragma once

#include "world/roles/AnimationLoops.h"
#include "world/roles/FigureRole.h"

class Monster : public FigureRole {
public:
    Monster();
    ~Monster() override;

    void initFsm() override;
    void loadAnimate() override;
    void update(float seconds) override;
    void setCreatureType(eCreatureType kind) override;
    int getRoleDir() const override;

    /// A boss is a monster whose row marks it as hostile, which also makes its name red.
    bool isBoss() const override { return hostile_; }

    void runStandAni() override;
    void runRunAni() override;
    int runAttrackAni(uint32_t skillId) override;
    void runAttrackedAni() override;
    void stopAni() override;

    void shake() override;
    void setRoleColor(Color color) override;
    void clearRoleColor() override;
    void setAttackedMode(bool on) override;
    void say(const std::string& markup) override;

    /// A monster that leaves the view is kept for its return, unless this is set.
    bool isNoReuse() const { return noReuse_; }
    void setNoReuse(bool noReuse) { noReuse_ = noReuse; }

    /// A still picture of the body, for a corpse; null before initFsm().
    Ref<Sprite> captureSprite() const;

private:
    bool takeFirstState() override;
    void loadLook();
    int turnBody();
    void repeatAnimation(int firstIndex);
    void showOwnerName();
    Color nameColor() const;

    AnimateList animations_;
    AnimationLoops loops_;
    bool noReuse_ = false;
    bool hostile_ = false;
    bool showsOwnerName_ = false;
    std::optional<int> loopingSound_;
};
