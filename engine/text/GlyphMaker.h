// Makes many glyph pictures at once on the engine's workers, each worker with faces of its own, for a frame that shows
// many new texts.
#pragma once

#include "text/FontFace.h"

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

private:
    /// Twins of the fonts' faces for each helping worker, by the id of the face that they stand in for. Only that
    /// worker's thread uses them, as FreeType's objects must not be shared between threads.
    using Twins = std::unordered_map<uint64_t, std::unique_ptr<FontFace>>;

    std::vector<Twins> twins_;
};

} // namespace engine
