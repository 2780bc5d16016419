// The name plates, title icons and the map's picture, which need the sample game's art but no world.
#include "foundation/config/CFGReader.h"
#include "journeys/Journey.h"
#include "render/ProgressTimer.h"
#include "render/RenderTexture.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "render/TexturePages.h"
#include "text/RichLabel.h"
#include "tilemap/TileMap.h"
#include "ui/layout/UiLayouts.h"
#include "world/effects/PlayerTitleUi.h"
#include "world/map/GenerateNode.h"
#include "world/map/MiniMapGenerate.h"
#include "world/roles/plates/RoleHeadBloodItem.h"
#include "world/roles/plates/RoleHeadBloodUi.h"

namespace {

constexpr Color kAmber{255, 216, 0};

// Launches the game before each test, so that plates and icons find their sheets and pictures.
class HudParts : public Journey {
protected:
    void SetUp() override { launch(); }

    // Gives a plate with its bar in view. The player's layout is chosen before anything is filled
    // in. The name is needed as well as the switch, because a plate with a blank name keeps its
    // bar hidden.
    static Ref<RoleHeadBloodUi> shownPlate(bool player) {
        const Ref<RoleHeadBloodUi> plate = RoleHeadBloodUi::create();
        if (player)
            plate->initPlayer();
        plate->setName("甲");
        plate->setHpVisiable(true);
        return plate;
    }
};

TEST_F(HudParts, ACreaturesBarShowsItsShareOfHealth) {
    struct Case {
        int hp, maxHp;
        float percent;
        Color color;
    };
    constexpr Color kGreen{47, 194, 18};
    const auto plate = shownPlate(false);
    // The bar is the plate's last child. Casting to a reference throws if that changes, which
    // fails the test instead of reading through a null pointer.
    const auto& bar = dynamic_cast<engine::ProgressTimer&>(*plate->children().back());
    // 10 percent is still amber and 9 is red. A maximum of 0 shows a full bar, health below 0 an
    // empty one, and INT_MAX of INT_MAX would overflow if it were multiplied by 100 as an int.
    for (const Case& c :
         {Case{30, 100, 30, kGreen}, Case{10, 100, 10, kAmber}, Case{9, 100, 9, engine::kRed}, Case{0, 0, 100, kGreen},
          Case{-5, 100, 0, engine::kRed}, Case{INT_MAX, INT_MAX, 100, kGreen}}) {
        plate->setBlood(c.hp, c.maxHp);
        EXPECT_NEAR(bar.percentage(), c.percent, 0.001F) << c.hp;
        EXPECT_EQ(bar.sprite()->color(), c.color) << c.hp;
    }
    plate->setName(" ");
    plate->setHpVisiable(true);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(HudParts, APlayersHealthFillsFiveSegments) {
    const auto plate = shownPlate(true);
    const Node* item = plate->children().back();
    // Sets the health and collects the widths of the segments, tags 0 to 4, up to the first hidden
    // one.
    const auto widths = [&](int hp, int maxHp) {
        plate->setBlood(hp, maxHp);
        std::vector<float> shown;
        for (int tag = 0; tag < 5 && item->childByTag(tag)->isVisible(); ++tag)
            shown.push_back(item->childByTag(tag)->scaleX());
        return shown;
    };
    // Each segment stands for a fifth: 50 of 100 fills two of them and half of the third.
    EXPECT_THAT(widths(50, 100), testing::ElementsAre(1, 1, 0.5F));
    EXPECT_THAT(widths(-50, 100), testing::IsEmpty());
    EXPECT_THAT(widths(50, 0), testing::ElementsAre(1, 1, 1, 1, 1));
    // Mana treats a maximum of 0 the other way round from health: its bar is empty, not full.
    plate->set_mp(5, 0);
    EXPECT_EQ(item->childByTag(5)->scaleX(), 0);

    // The level set through set_nlevelsEx() is the one shown, and the ordinary level that comes
    // after it does not replace it.
    plate->set_nlevelsEx(3);
    plate->set_levels(60);
    EXPECT_EQ(item->childByTag<engine::TextNode>(6)->getString(), "3");
}

TEST_F(HudParts, PlatesShareOneCopyOfTheirBarsAlsoOnceTheirSheetIsReadAgain) {
    const auto frameOf = [](const RoleHeadBloodUi& plate) {
        return dynamic_cast<const Sprite&>(*plate.children().back()).frame();
    };
    const auto first = shownPlate(true);
    // Counted while the first plate is alive, so its pictures are already in. Reading the sheet
    // again and making a second plate must add none.
    const size_t pictures = engine::TexturePages::shared().pictureCount();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    const std::string sheet = uiResourcePath("ccbResources/mainui.plist");
    ASSERT_TRUE(frames.hasSheet(sheet));
    frames.removeSheet(sheet);
    ASSERT_TRUE(frames.addSheet(sheet));
    const auto second = shownPlate(true);
    EXPECT_EQ(engine::TexturePages::shared().pictureCount(), pictures);
    EXPECT_EQ(frameOf(*first), frameOf(*second));
}

TEST_F(HudParts, NamesCannotBringMarkupOntoAPlate) {
    const auto plate = shownPlate(true);
    plate->setGuildName("<br>会");
    plate->setName("<img src=x>");
    plate->setVip(2);
    const auto& label = dynamic_cast<engine::RichLabel&>(*plate->children().front());
    // The tags come out as plain text, so they were escaped before they reached the label. The
    // picture for the VIP level is markup of the plate's own and still works.
    EXPECT_EQ(label.plainText(), "[<br>会]<img src=x> ");
    EXPECT_THAT(label.markup(), testing::HasSubstr("Art/UI/VIPSprit/vip2.png"));
}

TEST_F(HudParts, TitleIconsStackAboveThePlateAndAreFoundByTheirTitle) {
    PlayerTitleUi titles;
    const auto heights = [&] {
        std::map<int, float> byTitle;
        for (const Node* icon : titles.getNode()->children())
            byTitle[icon->tag()] = icon->position().y;
        return byTitle;
    };
    // 999 has no icon and takes up no place: title 1 stands at 50 and title 2 at 75, as if 999 had
    // not been added.
    titles.addTitle(999);
    titles.addTitle(1);
    titles.addTitle(2);
    EXPECT_THAT(heights(), testing::ElementsAre(testing::Pair(1, 50), testing::Pair(2, 75)));

    // Removing the lower icon leaves the upper one at 75, and removing a title that has no icon
    // does nothing.
    titles.removeTitle(1);
    titles.removeTitle(999);
    EXPECT_THAT(heights(), testing::ElementsAre(testing::Pair(2, 75)));
    titles.setoPosY(20);
    EXPECT_THAT(heights(), testing::ElementsAre(testing::Pair(2, 80)));

    // Clearing also forgets the height set above, so the next icon starts at 50 again.
    titles.clear();
    titles.addTitle(3);
    EXPECT_THAT(heights(), testing::ElementsAre(testing::Pair(3, 50)));
}

TEST_F(HudParts, AWalkablePointLightsOneCornerOfEachCellAroundIt) {
    const Ref<GenerateNode> cells = GenerateNode::create(0.1F);
    ASSERT_TRUE(cells->setCellCount(3, 2));
    // The point (2, 1) is shared by four cells and sets a different bit in each: 8 in (2, 1), 4 in
    // (1, 1), 2 in (2, 0) and 1 in (1, 0). Adding it twice changes nothing, so the bits are set
    // and not summed. Of the cells around (0, 0) one lies on the grid, and the rest are skipped.
    cells->addVertex(2, 1);
    cells->addVertex(2, 1);
    cells->addVertex(0, 0);
    std::vector<int> corners;
    for (int index = 0; index < 6; ++index)
        corners.push_back(cells->cornersAt(index % 3, index / 3));
    EXPECT_THAT(corners, testing::ElementsAre(8, 1, 2, 0, 4, 8));
    // Quad 4 is cell (1, 1) with the corners 4. Its picture starts one scaled cell of 3.2 into a
    // sheet 12.8 wide, plus half a point that does not shrink with the scale.
    EXPECT_FLOAT_EQ(cells->quads()[4].topLeft.uv.x, (3.2F + 0.5F) / 12.8F);

    // The smallest side is 2, a power of two is kept as it is, and 320 is raised to 512.
    EXPECT_EQ(MiniMapGenerate::converToPOT(0), 2);
    EXPECT_EQ(MiniMapGenerate::converToPOT(256), 256);
    EXPECT_EQ(MiniMapGenerate::converToPOT(320), 512);
}

TEST_F(HudParts, TheCellsPicturesAreReadOnceAndKeptForEveryMap) {
    // A weak reference does not keep the texture alive, and the node is gone at the end of the
    // line. If the texture outlives the purge, something else holds it.
    const engine::Weak<engine::Texture> first = GenerateNode::create(0.1F)->texture();
    ASSERT_TRUE(first);
    // As at every change of map.
    engine::TextureCache::instance().purgeUnused();
    ASSERT_TRUE(first);
    EXPECT_EQ(GenerateNode::create(0.1F)->texture(), first.get());
}

TEST_F(HudParts, TheMapsPictureIsTheOneThatDrawingEveryCellGives) {
    constexpr float kScale = 0.1F;
    // The colour behind the drawn cells. It has to match what the generated picture holds where no
    // cell is lit, or those pixels would differ.
    constexpr engine::ColorRGBA kClear{43, 43, 43, 0};
    const auto pixelsOf = [](engine::Texture& texture) {
        return texture.copyPixels({0, 0, texture.pixelWidth(), texture.pixelHeight()});
    };
    // Of four pixels to the point and of one, in sides that are and are not powers of two.
    for (const char* name : {"m1", "m2", "d4", "b64", "b256"}) {
        const Ref<engine::TileMap> map = engine::TileMap::create(artPath("Scene", std::string(name) + ".tmx"));
        ASSERT_TRUE(map) << name;
        const engine::TileLayer* blocks = map->layer("block");
        ASSERT_TRUE(blocks) << name;
        for (const bool powerOfTwo : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, powers of two {}", name, powerOfTwo));
            MiniMapGenerate picture;
            picture.setTMXLayer(blocks, kScale, powerOfTwo);
            engine::Texture* texture = picture.getTexture();
            ASSERT_TRUE(texture);

            // The yardstick: the same map drawn cell by cell through GenerateNode, whose corners
            // are checked in a test of their own.
            const Ref<GenerateNode> cells = GenerateNode::create(kScale);
            ASSERT_TRUE(cells->setCellCount(blocks->columns(), blocks->rows()));
            for (int column = 0; column < blocks->columns(); ++column) {
                for (int row = 0; row < blocks->rows(); ++row) {
                    // An empty tile in the block layer is a walkable point. Tile rows run down
                    // from the top and cell rows up from the bottom, so in a map of 10 rows tile
                    // row 0 becomes cell row 9.
                    if (blocks->tileAt(column, row) == 0)
                        cells->addVertex(column, blocks->rows() - 1 - row);
                }
            }
            // Taking size and density from the texture gives both pictures the same pixels, so
            // they can be compared one to one.
            const auto drawn = engine::RenderTexture::create(texture->size(), texture->density());
            ASSERT_TRUE(drawn);
            drawn->render(*cells, kClear);

            const engine::Image expected = pixelsOf(*drawn->texture());
            const engine::Image actual = pixelsOf(*texture);
            ASSERT_EQ(actual.width(), expected.width());
            ASSERT_EQ(actual.height(), expected.height());
            // The differences are counted rather than asserted one by one, which keeps a failure
            // to a single line. Equal sides, checked above, keep the index within both pictures.
            size_t differing = 0;
            for (size_t index = 0; index < actual.pixels().size(); ++index)
                differing += actual.pixels()[index] != expected.pixels()[index] ? 1 : 0;
            EXPECT_EQ(differing, 0u) << "of " << actual.pixels().size();

            // Once on the card the picture is not kept beside it, and what makes it again for a new context gives
            // the same.
            texture->bind();
            EXPECT_FALSE(texture->keepsPixels());
            EXPECT_TRUE(std::ranges::equal(pixelsOf(*texture).pixels(), expected.pixels()));
        }
    }
}

} // namespace
