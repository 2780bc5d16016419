#include "text/GlyphMaker.h"
#include "engine/text/TextTest.h"
#include "platform/FileUtils.h"
#include "text/Font.h"
#include "text/GlyphAtlas.h"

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

} // namespace
