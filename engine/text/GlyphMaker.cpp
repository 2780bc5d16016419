#include "text/GlyphMaker.h"

#include "core/Workers.h"
#include "text/Font.h"

namespace engine {

GlyphMaker::GlyphMaker() : twins_(Workers::shared().helpers() + 1) {}

GlyphMaker::~GlyphMaker() = default;

void GlyphMaker::make(std::span<Job> jobs) {
    Workers::shared().forEach(jobs.size(), [&](size_t index, unsigned worker) {
        Job& job = jobs[index];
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
    });
    for (Job& job : jobs) {
        if (!job.made)
            job.picture = job.font->render(job.character, job.pixelSize);
        job.made = true;
    }
}

} // namespace engine
