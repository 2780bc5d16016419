#include "journeys/WorldJourney.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

using WorldEntryJourney = WorldJourney;

TEST_F(WorldEntryJourney, ANewPlayerIsInTownAfterAFewTaps) {
    enterWorld();
    EXPECT_EQ(localPlayer()->getNameUtf8(), RoleListAnswers::kFirstRoleName);
}
