// The stand-in server's new-player line: a role that was not created in this run has played it already.
#include "foundation/db/Query.h"
#include "quests/log/QuestAnswers.h"
#include "server/Answers.h"
#include "world/SampleWorld.h"

namespace {

class GuideAnswers : public Answers {
public:
    explicit GuideAnswers(StandInServer& server) : Answers(server) {
        SampleWorld& world = feature<SampleWorld>();
        world.entered.connect([this, &world] {
            if (!world.player().newcomer)
                finishTheLine(feature<QuestAnswers>().progress[world.player().id]);
        });
    }

private:
    static void finishTheLine(QuestAnswers::Progress& progress) {
        for (const Row& row : Query("SELECT qid FROM QuestInfo WHERE sampleGuide = 1")) {
            const auto qid = static_cast<QuestId>(row.integer(0));
            if (!progress.open.contains(qid))
                progress.finished.insert(qid);
        }
    }
};

const RegisterAnswers<GuideAnswers> registration;

} // namespace
