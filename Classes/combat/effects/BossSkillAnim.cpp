/*
 * Places one, four or eight copies of an animation around a centre and plays each once. run()
 * creates the copies through addCopy(), and each ends in onCopyFinished(), which drops its sprite.
 * When no sprite is left, the pattern asks BossSkillManager to destroy it. The callbacks hold a
 * pointer to the pattern, so it must stay at one address while it plays.
 */
#include "combat/effects/BossSkillAnim.h"

#include "actions/Actions.h"
#include "combat/effects/BossSkillManager.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/map/MapManager.h"

namespace {

constexpr int kDirectionCount = 8;
constexpr float kDegreesUp = 90;
constexpr float kDegreesPerDirection = 45;
constexpr float kPercent = 100;

} // namespace

// The copy counts 4 and 8 divide the eight directions evenly, which run() relies on to space the
// copies.
bool BossSkillData::isPlayable() const {
    return id != kNoSkill && !animFile.empty() && (type == 1 || type == 4 || type == kDirectionCount) &&
           (fileType == kSingleFile || fileType == kEightDirectionFile);
}

// Direction 0 is at 90 degrees and each further one adds 45, so direction 2 is at 180. A direction
// outside 0 to 7 falls back to 0 degrees.
Vec2 getPosFromDir(Vec2 point, eOctDir direction, float distance) {
    const bool known = direction >= 0 && direction < kDirectionCount;
    const float degrees = known ? kDegreesUp + kDegreesPerDirection * static_cast<float>(direction) : 0;
    return getPosFromAngle(point, engine::toRadians(degrees), distance);
}

BossSkillAnim::BossSkillAnim() = default;

BossSkillAnim::~BossSkillAnim() {
    // When the pattern is cleared early, stopping the actions keeps their callbacks from reaching
    // a destroyed object.
    for (const Ref<Sprite>& sprite : sprites_) {
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
    AnimationCache::getInstance()->releaseAnims(uses_);
}

void BossSkillAnim::run(Node& map, Vec2 centre, eOctDir facing, const BossSkillData& row) {
    // Four copies take directions 0, 2, 4 and 6, eight take 0 to 7, and a single one takes the
    // boss's facing.
    for (int copy = 0; copy < row.type; ++copy)
        addCopy(map, centre, row.type == 1 ? facing : eOctDir{copy * kDirectionCount / row.type}, row);
}

void BossSkillAnim::addCopy(Node& map, Vec2 centre, eOctDir direction, const BossSkillData& row) {
    const bool directed = row.fileType == BossSkillData::kEightDirectionFile;
    const Vec2 point = getPosFromDir(centre, direction, static_cast<float>(row.radiu));
    Sprite* sprite = sprites_.emplace_back(Sprite::create());
    sprite->setAnchor(kAnimationAnchor);
    sprite->setScale(static_cast<float>(row.scale) / kPercent);
    sprite->setColor(row.tint);
    sprite->setPosition(point);
    if (directed)
        flipOctDirSprite(direction, {sprite});
    map.addChild(sprite, MapManager::getInstance()->depthAt(point));

    // Each use is recorded so that the destructor can release it. The cache is asked for the first
    // index + 1 animations and the last is played: index 3 takes four and plays the fourth.
    const AnimsUsed& use = uses_.emplace_back(AnimsUsed{directed ? kAnimsOctEffect : kAnimsSinEffect, row.animFile});
    const int index = directed ? flipOctDir(direction) : 0;
    const Ref<BSAnimate> animation = AnimationCache::getInstance()->takeAnims(use, index + 1).back();
    sprite->runAction(engine::sequence({animation, engine::call([this](Node* copy) { onCopyFinished(copy); })}));
}

void BossSkillAnim::onCopyFinished(Node* sprite) {
    sprite->removeFromParent();
    std::erase_if(sprites_, [sprite](const Node* copy) { return copy == sprite; });
    // Destroys this object, so nothing may follow.
    if (sprites_.empty())
        BossSkillManager::getInstance()->removeSkillAnim(this);
}
