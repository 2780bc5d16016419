// Makes glyph pictures in the background on the engine's workers, each worker with faces of its own, for a frame that
// shows many new texts. The thread that draws takes each picture as it needs it, making it itself if no worker has
// begun it.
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

    /// Whoever moves a job from Waiting to Begun makes it; it is Made once its picture is there.
    enum class Progress : int { Waiting, Begun, Made };

    GlyphMaker();
    ~GlyphMaker();

    /// Starts making the jobs' pictures in the background and returns at once. The jobs and their progress must stay in
    /// place until the batch has been dropped, which waits for the jobs that are running.
    std::unique_ptr<Workers::Batch> start(std::span<Job> jobs, std::span<std::atomic<Progress>> progress);
    /// The picture of one job of a started batch, for the thread that draws, which makes it with the fonts' own faces
    /// if no worker has begun it. While a worker makes it, that thread makes the batch's jobs not yet begun.
    static GlyphPicture take(std::span<Job> jobs, std::span<std::atomic<Progress>> progress, size_t index);

private:
    void makeOne(Job& job, unsigned worker);
    static bool claim(std::atomic<Progress>& progress);
    /// On the thread that draws.
    static void makeHere(Job& job, std::atomic<Progress>& progress);

    /// Twins of the fonts' faces for each helping worker, by the id of the face that they stand in for. Only that
    /// worker's thread uses them, as FreeType's objects must not be shared between threads.
    using Twins = std::unordered_map<uint64_t, std::unique_ptr<FontFace>>;

    std::vector<Twins> twins_;
};

} // namespace engine
