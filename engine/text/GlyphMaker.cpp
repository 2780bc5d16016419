/*
 * Renders batches of glyph jobs on worker threads while the drawing thread collects the pictures
 * one by one. Each job has a progress value, and whoever swaps it from Waiting to Begun is the one
 * to fill in that job. take() either claims the job it needs or makes other waiting jobs until a
 * worker has finished it.
 */
#include "text/GlyphMaker.h"

#include "text/Font.h"

#include <algorithm>

namespace engine {

// Sized once, so that workers can index it without a lock. Slot 0 stays empty, as worker 0 renders
// with the font's own face.
GlyphMaker::GlyphMaker() : twins_(Workers::shared().helpers() + 1) {}

GlyphMaker::~GlyphMaker() = default;

std::unique_ptr<Workers::Batch> GlyphMaker::start(std::span<Job> jobs, std::span<std::atomic<Progress>> progress) {
    return Workers::shared().start(jobs.size(), [this, jobs, progress](size_t index, unsigned worker) {
        if (!claim(progress[index]))
            return;
        makeOne(jobs[index], worker);
        // Pairs with the acquiring load in take(), which makes the picture visible there. Made is
        // set even if makeOne() produced nothing, or take() would wait forever.
        progress[index].store(Progress::Made, std::memory_order_release);
        progress[index].notify_all();
    });
}

GlyphPicture GlyphMaker::take(std::span<Job> jobs, std::span<std::atomic<Progress>> progress, size_t index) {
    Job& job = jobs[index];
    if (claim(progress[index])) {
        makeHere(job, progress[index]);
    } else {
        while (progress[index].load(std::memory_order_acquire) != Progress::Made) {
            // Jobs later in a batch are for texts that draw later, so they are the ones to make meanwhile.
            const auto waiting = std::ranges::find_if(progress, [](const std::atomic<Progress>& later) {
                return later.load(std::memory_order_relaxed) == Progress::Waiting;
            });
            // A worker may claim the job first; the loop then looks again, and it sleeps only when
            // no job is waiting.
            if (waiting != progress.end() && claim(*waiting))
                makeHere(jobs[waiting - progress.begin()], *waiting);
            else if (waiting == progress.end())
                progress[index].wait(Progress::Begun, std::memory_order_acquire);
        }
    }
    // A glyph that no helper could make is made here.
    if (!job.made)
        makeHere(job, progress[index]);
    // Moved out, so a job can be taken once.
    return std::move(job.picture);
}

bool GlyphMaker::claim(std::atomic<Progress>& progress) {
    Progress waiting = Progress::Waiting;
    return progress.compare_exchange_strong(waiting, Progress::Begun, std::memory_order_acquire);
}

void GlyphMaker::makeHere(Job& job, std::atomic<Progress>& progress) {
    job.picture = job.font->render(job.character, job.pixelSize);
    job.made = true;
    // Relaxed is enough, as the thread that stores this is also the one that reads the picture.
    progress.store(Progress::Made, std::memory_order_relaxed);
}

void GlyphMaker::makeOne(Job& job, unsigned worker) {
    if (worker == 0) {
        job.picture = job.font->render(job.character, job.pixelSize);
        job.made = true;
        return;
    }
    const FontFace& origin = job.font->face();
    // A failed twin() leaves a null entry, so this worker does not try that face again.
    auto [twin, isNew] = twins_[worker].try_emplace(origin.id());
    if (isNew)
        twin->second = origin.twin();
    // A font that cannot be opened twice is left to the thread that draws.
    if (twin->second) {
        job.picture = job.font->render(job.character, job.pixelSize, *twin->second);
        job.made = true;
    }
}

} // namespace engine
