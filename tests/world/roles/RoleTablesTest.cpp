/*
 * Checks how database rows become role data: how columns are converted, which results are kept and
 * how lookup keys are formed. Each test opens an in-memory database, creates just the tables it
 * needs through run() and then queries a fresh RoleTables, so nothing cached carries over.
 * Changing rows after a first lookup shows whether a later one reads the database again.
 */
#include "world/roles/RoleTables.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "world/roles/RoleTypes.h"

#include <gtest/gtest.h>

namespace {

class RoleTablesTest : public testing::Test {
protected:
    RoleTablesTest() { c_db_manager::getSingleton()->create_a_connection(":memory:", ""); }

    // Returns void because ASSERT_FALSE needs that. A failed statement ends this helper but not
    // the calling test.
    static void run(std::initializer_list<const char*> statements) {
        for (const char* sql : statements) {
            Query statement(sql);
            ASSERT_FALSE(statement.failed()) << sql;
            statement.next();
        }
    }

    RoleTables tables;
};

TEST_F(RoleTablesTest, ACreatureIsReadFromItsLastRowAndKept) {
    // Two rows share id 7 and the later one wins. Scale and fade time are stored in hundredths
    // (150 gives 1.5, 25 gives 0.25) and the sound delay in thousandths (200 gives 0.2). The odd
    // flag values show that flags aren't read alike: -1 is false for canSelect but true for
    // showHeadUi.
    run({"CREATE TABLE CreatureInfo (AnimaterId, CreatureName, Level, red, green, blue, canSelect, canAttack, "
         "deadAnimScale, deadAnimFadeOut, deadAnimFadeOutTime, beAttackAudioDelay, showHeadUi, goto)",
         "INSERT INTO CreatureInfo VALUES (7, 'old', 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0), "
         "(7, '野猪', 3, 1, 2, 3, -1, 2, 150, 2, 25, 200, -1, 12)"});
    const RoleTables::CreatureInfo& boar = tables.getCreatureInfo(7);
    EXPECT_EQ(boar.name, "野猪");
    EXPECT_EQ(boar.color, (Color{1, 2, 3}));
    EXPECT_FALSE(boar.canSelect);
    EXPECT_TRUE(boar.canAttack);
    EXPECT_TRUE(boar.showHeadUi);
    EXPECT_FALSE(boar.deathAnimationFadesOut);
    EXPECT_FLOAT_EQ(boar.deathAnimationScale, 1.5F);
    EXPECT_FLOAT_EQ(boar.fadeOutSeconds, 0.25F);
    EXPECT_FLOAT_EQ(boar.hitSoundDelay, 0.2F);
    EXPECT_EQ(boar.gotoId, 12);

    run({"DELETE FROM CreatureInfo"});
    // Equal addresses after the rows are gone prove that the entry was kept, and that references
    // handed out stay valid.
    EXPECT_EQ(&tables.getCreatureInfo(7), &boar);
}

TEST_F(RoleTablesTest, OnlyMissingCreaturesAndBuffsAreLookedForAgain) {
    run({"CREATE TABLE CreatureInfo (AnimaterId, Level)", "INSERT INTO CreatureInfo VALUES (0, 5), (8, 0)",
         "CREATE TABLE BuffData (buffId, icon)", "CREATE TABLE DisplayData (Id, AnimFile)"});
    // Id 0 is refused despite its row, and a row of level 0 counts as missing, just like no row at
    // all. All of them share one invalid entry.
    for (const uint32_t id : {0U, 8U, 9U, kNoId})
        EXPECT_EQ(&tables.getCreatureInfo(id), &RoleTables::CreatureInfo::INVALID_CREATURE_INFO) << id;
    EXPECT_EQ(tables.getBuffData(1).icon, "");
    EXPECT_EQ(tables.getDisplayData(1).specialEffectId, -1);

    run({"UPDATE CreatureInfo SET Level = 2", "INSERT INTO BuffData VALUES (1, 'shield')",
         "INSERT INTO DisplayData VALUES (1, 'robe')"});
    EXPECT_EQ(tables.getCreatureInfo(8).level, 2);
    EXPECT_EQ(tables.getBuffData(1).icon, "shield");
    // Unlike the creature and the buff above, a display that was missed once stays missed,
    // although its row now exists.
    EXPECT_EQ(tables.getDisplayData(1).animationFile, "");
}

TEST_F(RoleTablesTest, KeysCombineClassAndSex) {
    EXPECT_EQ(RoleTables::getDisplayId(5, kSexMale, kClassMage), 511U);
    EXPECT_EQ(RoleTables::getDisplayId(5, kSexMale, 4), kNoId);
    EXPECT_EQ(RoleTables::getDisplayId(kNoId, kSexMale, kClassMage), kNoId);

    run({"CREATE TABLE RideModeData (modeId, gender, lvl)", "INSERT INTO RideModeData VALUES (3, 0, 10), (3, 1, 20)",
         "CREATE TABLE PlayerMaxExpEx (Level, Attack, Armor, Hit, hp)",
         "INSERT INTO PlayerMaxExpEx VALUES (2004, 1, 2, 3, 4)"});
    EXPECT_EQ(tables.getRideModeData(3, kSexFemale).level, 10);
    EXPECT_EQ(tables.getRideModeData(3, kSexMale).level, 20);

    RoleAttrEx bonuses{.hp = 99};
    RoleTables::get_RoleAttrEx(4, kClassWarrior, bonuses);
    // Without a row for the class, the caller's values are left untouched, so 99 survives.
    EXPECT_EQ(bonuses.hp, 99);
    RoleTables::get_RoleAttrEx(4, kClassMage, bonuses);
    EXPECT_EQ(bonuses.hp, 4);
}

} // namespace
