// One playing pattern of a boss's skill: copies of an animation on a circle. It removes itself when the last has ended.
#pragma once

#include "combat/skills/SkillIds.h"
#include "world/animation/AnimationTypes.h"
#include "world/animation/Direction.h"

/// A row of "BossSkill".
struct BossSkillData {
    static constexpr int kSingleFile = 1;
    static constexpr int kEightDirectionFile = 8;

    int id = kNoSkill;
    /// How many copies: one in the boss's facing, or four or eight all around.
    int type = 1;
    /// In percent.
    int scale = 100;
    int radiu = 120;
    std::string animFile;
    int fileType = kSingleFile;
    Color tint{0, 0, 0};

    bool isPlayable() const;
};

Vec2 getPosFromDir(Vec2 point, eOctDir direction, float distance);

class BossSkillAnim {
public:
    BossSkillAnim();
    BossSkillAnim(const BossSkillAnim&) = delete;
    BossSkillAnim& operator=(const BossSkillAnim&) = delete;
    ~BossSkillAnim();

    /// The row must be playable.
    void run(Node& map, Vec2 centre, eOctDir facing, const BossSkillData& row);

private:
    void addCopy(Node& map, Vec2 centre, eOctDir direction, const BossSkillData& row);
    void onCopyFinished(Node* sprite);

    std::vector<Ref<Sprite>> sprites_;
    std::vector<AnimsUsed> uses_;
};
