/*
 * Reads the BossSkill table once, when the manager is created, and starts a pattern for each
 * monster attack that has a playable row. runSkillAnimation() adds a BossSkillAnim to playing_,
 * and the pattern calls removeSkillAnim() when its last copy has ended. clearAll() drops those
 * still playing.
 */
#include "combat/effects/BossSkillManager.h"

#include "foundation/db/Query.h"
#include "world/map/MapManager.h"
#include "world/roles/RoleRegistry.h"

namespace {

BossSkillData readPattern(const Row& row) {
    const auto channel = [&](const char* column) { return static_cast<uint8_t>(row.integer(column)); };
    return {.id = row.integer("id"),
            .type = row.integer("type"),
            .scale = row.integer("scale"),
            .radiu = row.integer("radiu"),
            .animFile = row.text("animFile"),
            .fileType = row.integer("fileType"),
            .tint = {channel("red"), channel("green"), channel("blue")}};
}

// The four facings are the diagonals of the eight directions; any value not named here counts as
// up-left.
eOctDir toOctDir(eFourDirEx facing) {
    switch (facing) {
    case eFourDirEx::DownLeft:
        return kDirDownLeft;
    case eFourDirEx::DownRight:
        return kDirDownRight;
    case eFourDirEx::UpRight:
        return kDirUpRight;
    default:
        return kDirUpLeft;
    }
}

} // namespace

BossSkillManager* BossSkillManager::getInstance() {
    return &singleton<BossSkillManager>();
}

BossSkillManager::BossSkillManager() {
    for (const Row& row : Query("SELECT * FROM BossSkill"))
        rows_[row.integer("id")] = readPattern(row);
}

void BossSkillManager::runSkillAnimation(int skillId, Vec2 centre, eFourDirEx facing) {
    const BossSkillData& row = getBossSkillData(skillId);
    Node* map = MapManager::getInstance()->getMapNode();
    // The pattern is built inside the list and started there. A std::list never moves its
    // elements, so the pointer held by the pattern's callbacks stays good while others come and
    // go.
    if (map && row.isPlayable() && !RoleManager::getInstance()->isOtherEffectHidden())
        playing_.emplace_back().run(*map, centre, toOctDir(facing), row);
}

const BossSkillData& BossSkillManager::getBossSkillData(int skillId) const {
    const auto found = rows_.find(skillId);
    return found == rows_.end() ? defaultRow_ : found->second;
}

// Patterns are told apart by address, since one skill may be playing several times. The caller is
// destroyed by this call.
void BossSkillManager::removeSkillAnim(const BossSkillAnim* anim) {
    playing_.remove_if([anim](const BossSkillAnim& playing) { return &playing == anim; });
}
