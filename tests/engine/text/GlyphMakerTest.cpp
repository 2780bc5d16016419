#include "text/GlyphMaker.h"
#include "engine/text/TextTest.h"
#include "platform/FileUtils.h"
#include "text/Font.h"
#include "text/GlyphAtlas.h"

#include <atomic>

using namespace engine;

namespace {

class GlyphMakerTest : public TextTest {
protected:
    GlyphMakerTest() {
        FontCache& fonts = FontCache::instance();
        platform.addAsset("packaged.ttc", readFile(kFontFile).value());
        fonts.add("packaged", {.file = "packaged.ttc", .size = 20, .outlineWidth = 1.5F});
        fonts.add("plain", {.file = kFontFile, .size = 16});
    }

    /// Fonts read from the machine's file and held whole, outlined and plain, at two sizes; with blanks, a character
    /// that the font lacks, and each glyph asked for twice.
    static std::vector<GlyphAtlas::Wanted> manyGlyphs() {
        std::vector<GlyphAtlas::Wanted> wanted;
        for (const char* alias : {"font20", "packaged", "plain"}) {
            for (const int pixelSize : {13, 40}) {
                for (const char32_t character : std::u32string(U"国字 Ag,\U0001F600一二三四五六七八九十国"))
                    wanted.push_back({FontCache::instance().find(alias), character, pixelSize});
            }
        }
        return wanted;
    }
};

std::vector<ColorRGBA> pixelsOf(const Image& image) {
    return {image.pixels().begin(), image.pixels().end()};
}

TEST_F(GlyphMakerTest, PicturesMadeOnThreadsAreThoseTheFontMakes) {
    std::vector<GlyphMaker::Job> jobs;
    for (const GlyphAtlas::Wanted& glyph : manyGlyphs())
        jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    GlyphMaker maker;
    // The second batch finds the threads' faces already open.
    for (int batch = 0; batch < 2; ++batch) {
        maker.make(jobs);
        for (const GlyphMaker::Job& job : jobs) {
            const GlyphPicture alone = job.font->render(job.character, job.pixelSize);
            SCOPED_TRACE(fmt::format("{} at {}", static_cast<uint32_t>(job.character), job.pixelSize));
            EXPECT_EQ(job.picture.image.width(), alone.image.width());
            EXPECT_EQ(job.picture.image.height(), alone.image.height());
            EXPECT_EQ(job.picture.left, alone.left);
            EXPECT_EQ(job.picture.top, alone.top);
            EXPECT_TRUE(pixelsOf(job.picture.image) == pixelsOf(alone.image));
        }
    }
    EXPECT_GT(std::ranges::count_if(jobs, [](const auto& job) { return job.picture.image.width() == 0; }), 0)
        << "the blanks";
}

TEST_F(GlyphMakerTest, GlyphsMadeAheadLieWhereGlyphsMadeOneByOneLie) {
    const std::vector<GlyphAtlas::Wanted> wanted = manyGlyphs();
    GlyphAtlas oneByOne;
    GlyphAtlas ahead;
    ahead.makeAhead(wanted);
    // Drawn in another order than they were asked for, and with one more that was not made ahead.
    std::vector<GlyphAtlas::Wanted> drawn(wanted.rbegin(), wanted.rend());
    drawn.push_back({FontCache::instance().find("plain"), U'新', 22});
    for (const GlyphAtlas::Wanted& glyph : drawn) {
        const GlyphAtlas::Glyph expected = oneByOne.glyph(*glyph.font, glyph.character, glyph.pixelSize);
        const GlyphAtlas::Glyph actual = ahead.glyph(*glyph.font, glyph.character, glyph.pixelSize);
        SCOPED_TRACE(fmt::format("{} at {}", static_cast<uint32_t>(glyph.character), glyph.pixelSize));
        EXPECT_EQ(actual.page == nullptr, expected.page == nullptr);
        EXPECT_EQ(actual.rect, expected.rect);
        EXPECT_EQ(actual.area, expected.area);
    }
}

TEST_F(GlyphMakerTest, PicturesMadeInTheBackgroundAreThoseTheFontMakesAndSkippedOnesAreLeftUnmade) {
    std::vector<GlyphMaker::Job> jobs;
    for (const GlyphAtlas::Wanted& glyph : manyGlyphs())
        jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    constexpr size_t kEverySkipped = 3;
    std::vector<std::atomic<bool>> skipped(jobs.size());
    for (size_t index = 0; index < jobs.size(); index += kEverySkipped)
        skipped[index] = true;
    GlyphMaker maker;
    maker.start(jobs, skipped)->wait();
    for (size_t index = 0; index < jobs.size(); ++index) {
        const GlyphMaker::Job& job = jobs[index];
        SCOPED_TRACE(fmt::format("{} at {}", static_cast<uint32_t>(job.character), job.pixelSize));
        ASSERT_EQ(job.made, !skipped[index]);
        if (!job.made)
            continue;
        const GlyphPicture alone = job.font->render(job.character, job.pixelSize);
        EXPECT_EQ(job.picture.left, alone.left);
        EXPECT_EQ(job.picture.top, alone.top);
        EXPECT_TRUE(pixelsOf(job.picture.image) == pixelsOf(alone.image));
    }
}

TEST_F(GlyphMakerTest, ForeseenGlyphsLieWhereGlyphsMadeOneByOneLieWhetherOrNotTheyAreDrawn) {
    const std::vector<GlyphAtlas::Wanted> wanted = manyGlyphs();
    GlyphAtlas oneByOne;
    GlyphAtlas foreseeing;
    foreseeing.foresee(wanted);
    // Only every other one is drawn; the rest, and one that was never foreseen, are made as they are drawn.
    std::vector<GlyphAtlas::Wanted> drawn;
    for (size_t index = 0; index < wanted.size(); index += 2)
        drawn.push_back(wanted[index]);
    drawn.push_back({FontCache::instance().find("plain"), U'新', 22});
    foreseeing.makeAhead(drawn);
    for (const GlyphAtlas::Wanted& glyph : wanted) {
        const GlyphAtlas::Glyph expected = oneByOne.glyph(*glyph.font, glyph.character, glyph.pixelSize);
        const GlyphAtlas::Glyph actual = foreseeing.glyph(*glyph.font, glyph.character, glyph.pixelSize);
        SCOPED_TRACE(fmt::format("{} at {}", static_cast<uint32_t>(glyph.character), glyph.pixelSize));
        EXPECT_EQ(actual.page == nullptr, expected.page == nullptr);
        EXPECT_EQ(actual.rect, expected.rect);
        EXPECT_EQ(actual.area, expected.area);
    }

    // An atlas that goes while its glyphs are still being foreseen lets go of them safely.
    GlyphAtlas leaving;
    leaving.foresee(wanted);
}

} // namespace
