#include "quests/activities/ActivityAnswers.h"

#include "world/SampleWorld.h"

namespace {

const RegisterAnswers<ActivityAnswers> registration;

} // namespace

ActivityAnswers::ActivityAnswers(StandInServer& server) : Answers(server) {
    SampleWorld& world = feature<SampleWorld>();
    world.entered.connect([this] { flagsSent_ = false; });
    // Only now has the client opened the world that listens for them.
    world.mapShown.connect([this] {
        if (!std::exchange(flagsSent_, true))
            send(flags);
    });
}
