#include "tilemap/TileMap.h"

#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The cells 1, 0, 2, 3 (flipped), 4, 300.
constexpr std::string_view kPlainCells = "AQAAAAAAAAACAAAAAwAAgAQAAAAsAQAA";
constexpr std::string_view kZlibCells = "eJxjZIAAJiBmZmBoYAHSOowMDAAFxwC4";
constexpr std::string_view kGzipCells = "H4sIAAAAAAACA2NkgAAmIGZmYGhgAdI6jAwMAJAs49sYAAAA";
constexpr std::string_view kZlibCellsTwice = "eJxjZIAAJiBmZmBoYAHSOowMDIw4xAEctgFv";

/// Ids 1 to 4 are plain red, green, blue and yellow.
constexpr std::string_view kColorTiles =
    R"(<tileset firstgid="1" tilewidth="32" tileheight="32"><image source="../art/quarters.png"/></tileset>)";

std::string mapOf(int columns, int rows, std::string_view content, std::string_view tileSets = kColorTiles) {
    return fmt::format(
        R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="32" tileheight="32">{}{}</map>)", columns,
        rows, tileSets, content);
}

std::string layerOf(std::string_view dataAttributes, std::string_view data, std::string_view attributes = "") {
    return fmt::format(R"(<layer name="ground" {}><data {}>{}</data></layer>)", attributes, dataAttributes, data);
}

std::string csvLayer(const std::vector<uint32_t>& cells, std::string_view attributes = "") {
    std::string text;
    for (const uint32_t cell : cells)
        text += std::to_string(cell) + ",";
    return layerOf(R"(encoding="csv")", text, attributes);
}

std::string base64Layer(std::string_view compression, std::string_view text) {
    return layerOf(fmt::format(R"(encoding="base64" compression="{}")", compression), fmt::format("\n  {}\n", text));
}

class TileMapTest : public EngineTest {
protected:
    TileMapTest() { addImage("art/quarters.png", quartersImage(64)); }

    Ref<TileMap> open(std::string_view text) {
        platform.addAsset("maps/test.tmx", text);
        return TileMap::create("maps/test.tmx");
    }
};

TEST_F(TileMapTest, EveryEncodingGivesTheSameTiles) {
    for (const std::string& layer : {
             layerOf("", R"(<tile gid="1"/><tile/><tile gid="2"/><tile gid="2147483651"/><tile gid="4"/>)"
                         R"(<tile gid="300"/>)"),
             layerOf(R"(encoding="csv")", "\n1,0,2,\r\n2147483651,4,300\n"),
             base64Layer("", kPlainCells),
             base64Layer("zlib", kZlibCells),
             base64Layer("gzip", kGzipCells),
         }) {
        const Ref<TileMap> map = open(mapOf(3, 2, layer));
        ASSERT_TRUE(map) << layer;
        EXPECT_EQ(map->contentSize(), (Size{96, 64}));
        const TileLayer& ground = *map->layer("ground");
        EXPECT_THAT((std::array{ground.tileAt(0, 0), ground.tileAt(1, 0), ground.tileAt(0, 1), ground.tileAt(2, 1),
                                ground.tileAt(3, 0), ground.tileAt(0, -1)}),
                    ElementsAre(1, 0, 3, 300, 0, 0));
    }
}

TEST_F(TileMapTest, LayersDrawInOrderWithTheirGroupsLookAndHiddenOnesStayReadable) {
    TileMap* map = show(open(
        mapOf(2, 2,
              csvLayer({1, 2, 3, 300}) + R"(<group opacity="0.5" offsetx="8" offsety="8">)" + csvLayer({3, 0, 0, 0}) +
                  "</group>" + R"(<layer name="block" visible="0"><data encoding="csv">4,4,4,4</data></layer>)")));
    render();
    EXPECT_EQ(colorAt({4, 60}), kRed);
    EXPECT_THAT(colorAt({12, 52}), IsColor({127, 0, 128}));
    EXPECT_EQ(colorAt({60, 60}), kGreen);
    EXPECT_EQ(colorAt({4, 4}), kBlue);
    EXPECT_EQ(colorAt({60, 4}), kBlack);
    EXPECT_EQ(map->layer("block")->tileAt(1, 1), 4);
    EXPECT_FALSE(map->layer("alpha"));
}

TEST_F(TileMapTest, TilesAreCutAgainFromTheirFileAfterALostContext) {
    show(open(mapOf(2, 2, csvLayer({1, 2, 3, 4}))));
    const Image before = render();
    ASSERT_EQ(TextureCache::instance().size(), 1);
    EXPECT_FALSE(TextureCache::instance().find("art/quarters.png as tiles 32 32 0 0")->keepsPixels());
    loseGlContext();
    EXPECT_TRUE(std::ranges::equal(before.pixels(), render().pixels()));
}

TEST_F(TileMapTest, FlipBitsTurnATileOfAnExternalSetWithMarginAndSpacing) {
    Image image(70, 36, ColorRGBA());
    image.copy(37, 2, quartersImage(32), {0, 0, 32, 32});
    addImage("sets/spaced.png", image);
    platform.addAsset("sets/spaced.tsx", R"(<tileset tilewidth="32" tileheight="32" margin="2" spacing="3">
        <image source="spaced.png"/></tileset>)");
    const struct {
        uint32_t flips;
        Color topLeft;
        Color topRight;
    } cases[] = {
        {0, kRed, kGreen},
        {kTileFlipX, kGreen, kRed},
        {kTileFlipY, kBlue, kYellow},
        {kTileFlipDiagonal, kRed, kBlue},
        {kTileFlipDiagonal | kTileFlipX, kBlue, kRed},
        {kTileFlipDiagonal | kTileFlipY, kGreen, kYellow},
    };
    for (const auto& [flips, topLeft, topRight] : cases) {
        show(open(mapOf(1, 1, csvLayer({6 | flips}),
                        fmt::format("{}{}", kColorTiles, R"(<tileset firstgid="5" source="../sets/spaced.tsx"/>)"))));
        render();
        EXPECT_EQ(colorAt({0, 31}), topLeft) << flips;
        EXPECT_EQ(colorAt({31, 31}), topRight) << flips;
    }
}

TEST_F(TileMapTest, ALargeTileShowsWhileItsCellIsOutOfViewAndLowerRowsCoverIt) {
    const std::string large =
        R"(<tileset firstgid="5" tilewidth="64" tileheight="64"><image source="../art/quarters.png"/></tileset>)";
    show(open(mapOf(2, 2, csvLayer({3, 3, 5, 0}), std::string(kColorTiles) + large)), {-40, -40});
    render();
    EXPECT_EQ(colorAt({10, 10}), kGreen);
}

TEST_F(TileMapTest, ObjectsComeInBottomLeftPointsWithTheirProperties) {
    const Ref<TileMap> map = open(mapOf(10, 10, R"(<objectgroup name="trigger">
        <object name="1" class="7" x="32.5" y="64" width="20" height="40">
            <properties><property name="MapName" value="d121"/><property name="scale" value="1.5"/>
            <property name="note">two
lines</property><property name="vast" value="1e30"/></properties>
        </object>
        <object name="2" type="3" gid="1" x="0" y="64" width="32" height="32">
            <properties><property name="type" value="9"/></properties>
        </object></objectgroup>)"));
    const ObjectGroup& group = *map->objectGroup("trigger");
    const MapObject& first = *group.find("1");
    EXPECT_EQ(first.bounds(), (Rect{32.5F, 216, 20, 40}));
    EXPECT_EQ(first.integer("x"), 32);
    EXPECT_EQ(first.integer("type"), 7);
    EXPECT_EQ(first.text("MapName"), "d121");
    EXPECT_EQ(first.text("note"), "two\nlines");
    EXPECT_EQ(first.number("scale"), 1.5F);
    EXPECT_EQ(first.integer("vast"), std::numeric_limits<int>::max());
    EXPECT_EQ(first.integer("absent"), 0);
    EXPECT_EQ(group.find("2")->integer("y"), 256);
    EXPECT_EQ(group.find("2")->integer("type"), 9);
    EXPECT_FALSE(group.find("3"));
    EXPECT_FALSE(map->objectGroup("area"));
}

TEST_F(TileMapTest, TheCostOfAFrameDoesNotGrowWithTheMap) {
    std::vector<int> quadsHandled;
    for (const int side : {40, 256}) {
        TileMap* map = show(open(mapOf(side, side, csvLayer(std::vector<uint32_t>(side * side, 1)))), {-100, -100});
        render();
        const RenderStats stats = Renderer::instance().stats();
        EXPECT_EQ(stats.drawCalls, 1);
        quadsHandled.push_back(stats.quadsDrawn + stats.quadsCulled);
        map->removeFromParent();
    }
    EXPECT_THAT(quadsHandled, ElementsAre(26 * 16, 26 * 16));
}

TEST_F(TileMapTest, NoSeamsShowAtFractionalScalesAndPositions) {
    TileMap* map = show(open(mapOf(20, 20, csvLayer(std::vector<uint32_t>(400, 2)))));
    for (const float scale : {0.7F, 1.0F, 1.5F, 2.25F}) {
        setScreen(Size{200, 120} * scale, {200, 120});
        for (const float shift : {-0.5F, -33.3F, -100.77F}) {
            map->setPosition({shift, shift * 2});
            const Image& frame = render();
            EXPECT_EQ(std::ranges::count(frame.pixels(), kGreen, &ColorRGBA::rgb), frame.pixels().size())
                << scale << " " << shift;
        }
    }
}

TEST_F(TileMapTest, ABadMapGivesOneLineWithTheNameOfTheFileAtFault) {
    const auto tileSet = [](std::string_view attributes, std::string_view image) {
        return mapOf(1, 1, "", fmt::format(R"(<tileset {}><image source="{}"/></tileset>)", attributes, image));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "test.tmx"},
        {"<map", "test.tmx"},
        {"<other/>", "test.tmx"},
        {R"(<map orientation="isometric" width="1" height="1" tilewidth="32" tileheight="32"/>)", "test.tmx"},
        {mapOf(0, 2, ""), "test.tmx"},
        {mapOf(2000000000, 2000000000, ""), "test.tmx"},
        {mapOf(3, 2, "<layer/>"), "test.tmx"},
        {mapOf(3, 2, csvLayer({1, 2})), "test.tmx"},
        {mapOf(1, 1, layerOf(R"(encoding="csv")", "x")), "test.tmx"},
        {mapOf(3, 3, base64Layer("", kPlainCells)), "test.tmx"},
        {mapOf(3, 2, base64Layer("", "\xFF!")), "test.tmx"},
        {mapOf(3, 2, base64Layer("zlib", kZlibCells.substr(0, 12))), "test.tmx"},
        {mapOf(3, 2, base64Layer("zlib", kZlibCellsTwice)), "test.tmx"},
        {mapOf(3, 2, base64Layer("zstd", kZlibCells)), "test.tmx"},
        {mapOf(1, 1, "", R"(<tileset source="gone.tsx"/>)"), "gone.tsx"},
        {tileSet(R"(tilewidth="0" tileheight="32")", "../art/quarters.png"), "test.tmx"},
        {tileSet(R"(tilewidth="32" tileheight="32")", "gone.png"), "gone.png"},
        {tileSet(R"(tilewidth="32" tileheight="32")", "../art/broken.jpg"), "broken.jpg"},
        {tileSet(R"(tilewidth="99" tileheight="32")", "../art/quarters.png"), "quarters.png"},
    };
    platform.addAsset("art/broken.jpg", "\xFF\xD8\xFF\xC0 cut");
    for (const auto& [text, culprit] : cases) {
        EXPECT_FALSE(open(text)) << text;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(culprit))) << text;
    }
}

TEST_F(TileMapTest, APictureFoundDamagedAsItsTilesAreFirstDrawnSaysSoAndLeavesThemClear) {
    // Its rows are inflated only as its tiles go to the card, so that only then is it found damaged. Noise does not
    // compress, so that a byte at three quarters of the file lies in the lower row of tiles.
    Image noise(64, 64);
    uint32_t seed = 1;
    const auto next = [&] { return static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16); };
    for (int y = 0; y < noise.height(); ++y)
        std::ranges::generate(noise.row(y), [&] { return ColorRGBA{next(), next(), kOpaque, kOpaque}; });
    addImage("art/whole.png", noise);
    const std::optional<Bytes> whole = FileUtils::instance().getFileData("art/whole.png");
    ASSERT_TRUE(whole);
    Bytes damaged = *whole;
    damaged[damaged.size() * 3 / 4] ^= 0xFF;
    platform.addAsset("art/damaged.png", damaged);
    const Ref<TileMap> map = open(mapOf(2, 2, csvLayer({1, 2, 3, 4}),
                                        R"(<tileset firstgid="1" tilewidth="32" tileheight="32">)"
                                        R"(<image source="../art/damaged.png"/></tileset>)"));
    ASSERT_TRUE(map);
    show(map);
    render();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.png")));
    EXPECT_EQ(colorAt({48, 16}), kBlack);
}

} // namespace
