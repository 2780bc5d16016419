#include "text/GlyphMaker.h"

#include "text/Font.h"

namespace engine {

GlyphMaker::GlyphMaker() : twins_(Workers::shared().helpers() + 1) {}

GlyphMaker::~GlyphMaker() = default;

void GlyphMaker::make(std::span<Job> jobs) {
    Workers::shared().forEach(jobs.size(), [&](size_t index, unsigned worker) { makeOne(jobs[index], worker); });
    finish(jobs);
}

std::unique_ptr<Workers::Batch> GlyphMaker::start(std::span<Job> jobs, std::span<const std::atomic<bool>> skipped) {
    return Workers::shared().start(jobs.size(), [this, jobs, skipped](size_t index, unsigned worker) {
        if (!skipped[index].load(std::memory_order_relaxed))
            makeOne(jobs[index], worker);
    });
}

void GlyphMaker::finish(std::span<Job> jobs) {
    for (Job& job : jobs) {
        if (!job.made)
            job.picture = job.font->render(job.character, job.pixelSize);
        job.made = true;
    }
}

void GlyphMaker::makeOne(Job& job, unsigned worker) {
    if (worker == 0) {
        job.picture = job.font->render(job.character, job.pixelSize);
        job.made = true;
        return;
    }
    const FontFace& origin = job.font->face();
    auto [twin, isNew] = twins_[worker].try_emplace(origin.id());
    if (isNew)
        twin->second = origin.twin();
    // A font that cannot be opened twice is left to the calling thread, after the batch.
    if (twin->second) {
        job.picture = job.font->render(job.character, job.pixelSize, *twin->second);
        job.made = true;
    }
}

} // namespace engine
