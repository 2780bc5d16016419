// The stand-in server's new-player line: a role that was not created in this run has played it already, but for the
// quests that the mini map's buttons wait for, which it never sees.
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
            QuestAnswers::Progress& progress = feature<QuestAnswers>().progress[world.player().id];
            if (world.player().newcomer) {
                progress.finished.insert(kGate);
                // What the line's first fights need, beside the town's square; others never meet them. Two quests
                // open the chest, one after the other, so it comes back a while after it has been opened.
                world.spawn(kYoungBoar, kYoungBoarPlace, kSampleTown);
                world.spawn(kPracticeChest, kPracticeChestPlace, kSampleTown).respawnSeconds = kChestReturnSeconds;
                return;
            }
            finishTheLine(progress);
            if (!progress.finished.contains(kGate))
                progress.open.try_emplace(kGate, 0);
        });
    }

private:
    /// A quest that never shows, which the end of the line waits for besides the quest before.
    static constexpr QuestId kGate = 1002;
    static constexpr uint32_t kYoungBoar = 2000050;
    static constexpr Vec2 kYoungBoarPlace{1280, 620};
    static constexpr uint32_t kPracticeChest = 1000120;
    static constexpr Vec2 kPracticeChestPlace{800, 640};
    static constexpr float kChestReturnSeconds = 10;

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
