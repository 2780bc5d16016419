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

void expectSamePicture(const GlyphPicture& actual, const GlyphPicture& expected) {
    EXPECT_EQ(actual.image.width(), expected.image.width());
    EXPECT_EQ(actual.image.height(), expected.image.height());
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_TRUE(pixelsOf(actual.image) == pixelsOf(expected.image));
}

TEST_F(GlyphMakerTest, PicturesMadeInTheBackgroundAreThoseTheFontMakesInWhateverOrderTheyAreTaken) {
    std::vector<GlyphMaker::Job> jobs;
    for (const GlyphAtlas::Wanted& glyph : manyGlyphs())
        jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    GlyphMaker maker;
    // Taken from the end, the first are made by the workers and the last by the thread that takes them, or the other
    // way round; the second time round the workers find their faces open.
    for (const bool fromTheEnd : {true, false}) {
        std::vector<GlyphMaker::Job> batch = jobs;
        std::vector<std::atomic<GlyphMaker::Progress>> progress(batch.size());
        const std::unique_ptr<Workers::Batch> started = maker.start(batch, progress);
        for (size_t taken = 0; taken < batch.size(); ++taken) {
            const size_t index = fromTheEnd ? batch.size() - 1 - taken : taken;
            const GlyphMaker::Job& job = batch[index];
            SCOPED_TRACE(fmt::format("{} at {}", static_cast<uint32_t>(job.character), job.pixelSize));
            expectSamePicture(GlyphMaker::take(batch, progress, index), job.font->render(job.character, job.pixelSize));
            EXPECT_EQ(progress[index], GlyphMaker::Progress::Made);
        }
    }

    // A batch dropped with jobs still to make waits for those that run.
    std::vector<GlyphMaker::Job> dropped = jobs;
    std::vector<std::atomic<GlyphMaker::Progress>> progress(dropped.size());
    maker.start(dropped, progress);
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
