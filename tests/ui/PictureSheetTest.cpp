// Pictures that the game asks for as files of the icon folders, some of which the sample keeps in sheets.
#include "foundation/config/CFGReader.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "render/TexturePages.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/support/UiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The helpers only ask the caches what is already loaded, under the same path that artPath()
// builds for the game's own requests. They let a test tell a picture cut from a sheet from one
// read out of its own file.
class PictureSheets : public UiTest {
protected:
    static bool isLoaded(std::string_view folderKey, std::string_view sheet) {
        return engine::SpriteFrameCache::instance().hasSheet(artPath(folderKey, sheet));
    }
    static engine::Texture* textureOf(std::string_view folderKey, std::string_view picture) {
        return engine::TextureCache::instance().find(artPath(folderKey, picture));
    }
    /// Where a loaded sheet's frames lie: the shared pages, for the sheets that fit them.
    static engine::Texture* sheetTexture(std::string_view folderKey, std::string_view sheet) {
        return engine::SpriteFrameCache::instance().textureOf(artPath(folderKey, sheet));
    }
};

TEST_F(PictureSheets, AMissDecodesOnlyTheSheetThatHoldsThePicture) {
    // The caches are shared by the whole process. If a sheet were loaded already, the checks below
    // would prove nothing, so the test stops here.
    ASSERT_FALSE(isLoaded("ICON", "itemicons.plist"));
    ASSERT_FALSE(isLoaded("ICON", "equipicons.plist"));

    const SpriteFrame* gourd = getIconFrame("item_gourd");
    ASSERT_TRUE(gourd);
    EXPECT_TRUE(isLoaded("ICON", "itemicons.plist"));
    EXPECT_EQ(gourd->texture(), sheetTexture("ICON", "itemicons.plist"));
    // A second picture of the same sheet comes from the texture already decoded.
    EXPECT_EQ(getIconFrame("item_shard")->texture(), gourd->texture());
    EXPECT_FALSE(isLoaded("ICON", "equipicons.plist"));
    EXPECT_FALSE(isLoaded("ICON", "dungeonpictures.plist"));
    // The gourd was asked for like a file, but no texture of its own may appear beside the
    // sheet's.
    EXPECT_FALSE(textureOf("ICON", "item_gourd.png"));

    const SpriteFrame* wolf = getSpritFreame("xuelang", artPath("MonsterIcon", "xuelang.png"));
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->texture(), sheetTexture("MonsterIcon", "portraits.plist"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(PictureSheets, SheetsThatOnlyWindowsShowKeepTheirOwnTexturesAndTheDisplaysLieInTheSharedPages) {
    const engine::TexturePages& pages = engine::TexturePages::shared();
    // The pages may hold pictures before this test starts, so the counts are compared with this
    // value and not with fixed numbers.
    const size_t picturesInPages = pages.pictureCount();
    const SpriteFrame* gourd = getIconFrame("item_gourd");
    ASSERT_TRUE(gourd);
    EXPECT_FALSE(pages.holds(gourd->texture()));
    EXPECT_EQ(pages.pictureCount(), picturesInPages);

    const SpriteFrame* wolf = getSpritFreame("xuelang", artPath("MonsterIcon", "xuelang.png"));
    ASSERT_TRUE(wolf);
    EXPECT_TRUE(pages.holds(wolf->texture()));
    EXPECT_EQ(pages.pictureCount(), picturesInPages + 1);
}

TEST_F(PictureSheets, APictureThatNoSheetHoldsIsReadFromItsFileAndAMissingOneIsNamed) {
    const SpriteFrame* bandit = getIconFrame("shanzei");
    ASSERT_TRUE(bandit);
    // A picture read from its own file is cached under the bare name that was asked for, not under
    // its full path.
    EXPECT_EQ(bandit->texture(), engine::TextureCache::instance().find("shanzei"));
    // The same pointer shows that the frame is kept and not built again.
    EXPECT_EQ(getIconFrame("shanzei"), bandit);

    EXPECT_FALSE(getIconFrame("item_nothing"));
    // Two errors come in this order: the first names the file that could not be read, the second
    // the picture asked for.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("item_nothing.png"), HasSubstr("item_nothing")));
}

} // namespace
