/*
 * Answers lookups about experience, role types and skill materials, the first from a database
 * table and the others by arithmetic on ids and small constant tables.
 */
#include "ui/helpers/GameLookups.h"

#include "foundation/db/Query.h"

#include <array>

namespace {

constexpr int kClassCount = 3;
constexpr int kSexCount = 2;
constexpr int kExpRowsPerType = 1000;
constexpr int kLevelsPerSkill = 100;

struct SpecialMaterial {
    int skillId;
    int itemId;
};
constexpr std::array<SpecialMaterial, 2> kSpecialMaterials{{{6000101, 1500082}, {6000201, 1500083}}};

struct LevelMaterial {
    int firstLevel;
    int lastLevel;
    int itemId;
    int firstCount;
    int countPerLevel;
};
constexpr std::array<LevelMaterial, 3> kLevelMaterials{{
    {1, 6, 1300037, 1, 0},
    {7, 13, 1300038, 1, 1},
    {14, 14, 1300039, 3, 0},
}};

} // namespace

int get_PlayerMaxExp(int type, int level) {
    // Each type has its own block of 1000 rows: type 2 at level 30 reads row 2030. Any type
    // outside 1 to 3 reads the row numbered by the level alone.
    const int64_t firstRow = type >= 1 && type <= kClassCount ? type * kExpRowsPerType : 0;
    int experience = 0;
    for (const Row& row : Query("SELECT * FROM PlayerMaxExp WHERE Level = ?1", firstRow + level))
        experience = row.integer("MaxExp");
    return experience;
}

void get_roleTypeToClass_Sex(int roleType, int& classType, int& sex) {
    if (roleType < 0 || roleType >= kClassCount * kSexCount)
        return;
    // Role types come in pairs per class, the even one with sex 1: type 3 gives class 3 / 2 + 1 =
    // 2 and sex 1 - 1 = 0.
    classType = roleType / kSexCount + 1;
    sex = 1 - roleType % kSexCount;
}

void get_skillUpCaiLiaoId(int skillId, int& itemId, int& count) {
    itemId = 0;
    count = 1;
    // Must come before the ranges: 6000101 ends in 01, so it would otherwise match levels 1 to 6
    // and get their item.
    for (const SpecialMaterial& material : kSpecialMaterials) {
        if (material.skillId == skillId) {
            itemId = material.itemId;
            return;
        }
    }
    // The last two digits are the level. Level 10 falls in 7 to 13 and costs 1 + (10 - 7) * 1 = 4;
    // level 0 or 15 matches no range and keeps item 0, count 1.
    const int level = skillId % kLevelsPerSkill;
    for (const LevelMaterial& material : kLevelMaterials) {
        if (level >= material.firstLevel && level <= material.lastLevel) {
            itemId = material.itemId;
            count = material.firstCount + (level - material.firstLevel) * material.countPerLevel;
        }
    }
}
