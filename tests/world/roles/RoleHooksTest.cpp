// The local player's states reach combat and the progress bar through hooks; these pin the order of those calls.
#include "world/roles/RolesFixture.h"

#include "world/roles/RoleHooks.h"
#include "world/roles/states/LocalPlayerStates.h"

namespace {

using testing::ElementsAre;

// Arbitrary but distinct ids, so a recorded line such as "send 1000102" can't be mistaken for one
// from the search test.
constexpr int kStrike = 1000102;
constexpr uint32_t kGathering = 9000101;
constexpr float kGatheringSeconds = 2;

class RoleHooksTest : public RolesFixture {
protected:
    /// Replaces the skills' answers with recorders: the next skill is `skillId`, a charge when `charge`.
    void recordCasts(int skillId, bool charge) {
        RoleHooks& hooks = roleHooks();
        // Asking with `consume` logs "take" and asking without it logs "peek", so an expected list
        // without "peek" also proves that the state didn't look ahead first.
        hooks.querySkill.fill([this, skillId](eSkillQueryState& state, bool consume) {
            calls.push_back(consume ? "take" : "peek");
            state = eSkillQueryState::Ready;
            return skillId;
        });
        hooks.sendUseSkill.fill([this](int id) { calls.push_back(fmt::format("send {}", id)); });
        hooks.isAssaultSkill.fill([this, charge](uint32_t) {
            calls.push_back("charge?");
            return charge;
        });
        hooks.isSerachSkill.fill([this](int) {
            calls.push_back("search?");
            return false;
        });
        hooks.useAnims.fill([this](uint32_t id, RoleId caster, RoleId target, bool resume, int) {
            calls.push_back(fmt::format("play {} by {} on {}{}", id, caster, target, resume ? " again" : ""));
        });
    }

    void recordSearches() {
        RoleHooks& hooks = roleHooks();
        hooks.searchSeconds.fill([this](int id) {
            calls.push_back(fmt::format("seconds of {}", id));
            return kGatheringSeconds;
        });
        hooks.startEventProgress.fill([this](float seconds) { calls.push_back(fmt::format("progress {}", seconds)); });
        hooks.interruptSkill.fill([this](int id) { calls.push_back(fmt::format("interrupt {}", id)); });
        hooks.stopEventProgress.fill([this] { calls.push_back("progress ends"); });
    }

    // Shared by the recorders, in the order the hooks fire. ElementsAre compares the whole list,
    // so a test with several phases clears it between them, and an extra call fails as surely as a
    // missing one.
    std::vector<std::string> calls;
};

// The target is selected before the state changes, because the recorded play names it. Both
// questions, "charge?" and "search?", must be answered no before the animation plays.
TEST_F(RoleHooksTest, ACastTakesTheSkillSendsItAndOnlyThenPlaysIt) {
    addMonster(kCreature, at(50, 0));
    roles().setSelectedRole(kCreature);
    recordCasts(kStrike, /*charge=*/false);
    me().changeState(LocalPlayerStateAttack::getInstance());
    EXPECT_THAT(calls, ElementsAre("take", fmt::format("send {}", kStrike), "charge?", "search?",
                                   fmt::format("play {} by {} on {}", kStrike, me().getId(), kCreature)));
}

// Answering yes to "charge?" ends the cast on this side: "search?" and the animation are not
// reached, and the player is back in the stand state at once instead of waiting in the attack
// state.
TEST_F(RoleHooksTest, AChargeIsSentButPlaysOnlyWhenTheServerAgrees) {
    recordCasts(kStrike, /*charge=*/true);
    me().changeState(LocalPlayerStateAttack::getInstance());
    EXPECT_THAT(calls, ElementsAre("take", fmt::format("send {}", kStrike), "charge?"));
    EXPECT_TRUE(me().isInState(LocalPlayerStateStand::getInstance()));
}

TEST_F(RoleHooksTest, ASearchShowsItsProgressAndOnlyAnInterruptedOneIsCalledOff) {
    recordSearches();
    me().tell(kMsgSearch, kGathering);
    EXPECT_THAT(calls, ElementsAre(fmt::format("seconds of {}", kGathering), "progress 2"));

    calls.clear();
    // The search lasts the 2 seconds the hook answered; the extra 0.1 carries the clock past its
    // end. A search that runs out ends the progress bar without an "interrupt".
    wait(kGatheringSeconds + 0.1F);
    EXPECT_THAT(calls, ElementsAre("progress ends"));

    calls.clear();
    me().tell(kMsgSearch, kGathering);
    // Walking off in mid-search leaves the state early. The skill is interrupted first and the bar
    // stopped after it, both within this call, as no time is waited before the check.
    me().runPathTo(at(100, 0));
    EXPECT_THAT(calls, ElementsAre(fmt::format("seconds of {}", kGathering), "progress 2",
                                   fmt::format("interrupt {}", kGathering), "progress ends"));
}

} // namespace
