// Starting the client, and entering the world again and again.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/TimedClient.h"
#include "foundation/db/Query.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/UiConstants.h"
#include "ui/text/MarkupLabel.h"

#include <malloc.h>

namespace {

constexpr int kRounds = 50;
/// Readings taken after the first rounds and after the last, the median of each counting.
constexpr int kReadings = 10;
constexpr double kBytesPerKib = 1024;

/// Returns the milliseconds since the start of the process.
double showFirstFrame(const Run& run) {
    const Options options;
    Session session(options, run.folder);
    if (!session.launch(options.width, options.height, GlWindow::Mode::Offscreen))
        abandon("the client did not start");
    engine::Director::instance().advance(0);
    engine::Director::instance().draw();
    session.window().finishDrawing();
    return millisecondsSince(run.started);
}

/// Of the whole process, so the GL driver's and the stand-in server's count too.
double heapKib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerKib;
}

/// The screen of a change of map shows one of its tips, chosen by the time of day, so which of them the rounds show
/// depends on how long they take: under load more of them, and the glyphs of a tip first shown in a late round would
/// count as growth. So every tip is drawn once before anything is measured.
void drawEveryTip(TimedClient& client) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    std::vector<Ref<MarkupLabel>> tips;
    for (const Row& row : Query("SELECT Msg FROM SenceTips")) {
        tips.push_back(MarkupLabel::create(row.text("Msg"), kFontNormal));
        tips.back()->setPosition(scene->contentSize().center());
        scene->addChild(tips.back());
    }
    client.timeFrame(Drawing::Submitted);
    for (const Ref<MarkupLabel>& tip : tips)
        tip->removeFromParent();
}

void playRound(TimedClient& client) {
    client.enterWorld();
    client.travelTo(kSampleField, {600, 640});
    client.travelTo(kSampleTown, kSampleStart);
    client.leaveWorld();
    client.timeFrame(Drawing::Submitted);
    client.server().clearRequests();
}

} // namespace

void installFiles(const Run& run) {
    printRemark(fmt::format("the very first start, which installs the files: {:.0f} ms", showFirstFrame(run)));
}

void measureFirstFrame(const Run& run) {
    printRow("first_frame_ms", showFirstFrame(run));
}

void measureReentering(const Run& run) {
    TimedClient client;
    playRound(client);
    drawEveryTip(client);
    // The readings of one round and the next differ by a few KiB, so the median of several counts.
    Samples first;
    Samples last;
    const int readings = run.repeats(kReadings);
    for (int reading = 0; reading < readings; ++reading) {
        playRound(client);
        first.push_back(heapKib());
    }
    for (int round = readings; round < run.repeats(kRounds) - readings; ++round)
        playRound(client);
    for (int reading = 0; reading < readings; ++reading) {
        playRound(client);
        last.push_back(heapKib());
    }
    printRow("reenter_growth_kib", median(last) - median(first));
}
