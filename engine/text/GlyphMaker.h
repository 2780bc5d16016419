// Makes many glyph pictures at once on the engine's workers, each worker with faces of its own, for a frame that shows
// many new texts.
#pragma once

#include "core/Workers.h"
#include "text/FontFace.h"

#include <atomic>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

class GlyphMaker {
public:
    struct Job {
        const Font* font = nullptr;
        char32_t character = 0;
        int pixelSize = 0;
        /// What the font itself would have made, blank where it has no such character.
        GlyphPicture picture;
        bool made = false;
    };

    GlyphMaker();
    ~GlyphMaker();

    /// Fills in every job's picture and returns once all are made. The calling thread makes its share with the fonts'
    /// own faces, which no other thread touches.
    void make(std::span<Job> jobs);

    /// Starts making the jobs' pictures in the background and returns at once. A job whose flag in `skipped` is set
    /// before it begins is left unmade. Waiting for the batch makes what is left, the waiting thread with the fonts'
    /// own faces, so only the thread that draws may wait; what no helper could make is then still unmade (see
    /// finish()). The jobs and the flags must stay in place until the batch has been waited for or dropped.
    std::unique_ptr<Workers::Batch> start(std::span<Job> jobs, std::span<const std::atomic<bool>> skipped);
    /// Makes on the calling thread what a batch left unmade.
    static void finish(std::span<Job> jobs);

private:
    void makeOne(Job& job, unsigned worker);

    /// Twins of the fonts' faces for each helping worker, by the id of the face that they stand in for. Only that
    /// worker's thread uses them, as FreeType's objects must not be shared between threads.
    using Twins = std::unordered_map<uint64_t, std::unique_ptr<FontFace>>;

    std::vector<Twins> twins_;
};

} // namespace engine
