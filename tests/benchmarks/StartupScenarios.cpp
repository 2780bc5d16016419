// Starting the client, and entering the world again and again.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/TimedClient.h"
#include "scene/Director.h"

#include <malloc.h>

namespace {

constexpr int kRounds = 50;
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
    const double before = heapKib();
    for (int round = 0; round < run.repeats(kRounds); ++round)
        playRound(client);
    printRow("reenter_growth_kib", heapKib() - before);
}
