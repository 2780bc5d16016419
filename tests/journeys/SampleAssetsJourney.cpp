// What the asset builder writes, read by the client's own readers.
#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "journeys/Journey.h"
#include "platform/FileUtils.h"
#include "render/ImageRows.h"
#include "tilemap/TileMap.h"
#include "tilemap/TmxReader.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"

using SampleAssetsJourney = Journey;

// For each listed map this checks the two layers, the music file and that every creature's mark
// stands on a free tile.
TEST_F(SampleAssetsJourney, EveryListedMapOpensWithItsMusicAndFreeGroundUnderItsMarks) {
    launch();
    int marks = 0;
    for (const auto& row : Query("SELECT * FROM TiledMapData")) {
        const std::string name = row.text("MapFileName");
        SCOPED_TRACE(name);
        const auto map = engine::TileMap::create(artPath("Scene", name + ".tmx"));
        // Stops the test here if anything is missing, because the lines below use the map and its
        // block layer without checking again.
        ASSERT_TRUE(map && map->layer("block") && map->layer("alpha"));
        EXPECT_TRUE(engine::FileUtils::instance().isFileExist("Audio/Background/" + row.text("BGM") + ".ogg"));

        // The width serves as the side for both axes, which holds for square tiles.
        const int side = static_cast<int>(map->tileSize().width);
        // A map's name is one character followed by its index, so cutting off the first leaves the
        // number; stoi throws if no digits follow.
        for (const auto& mark : Query("SELECT * FROM mapCreatureData WHERE mapIndex = ?1", std::stoi(name.substr(1)))) {
            // Marks count y from the bottom and tile rows count from the top. With 50 rows and a
            // side of 32, posY 70 lies in row 2 from below, which is 50 - 1 - 2 = 47 from above.
            const int rowFromTop = map->rows() - 1 - mark.integer("posY") / side;
            EXPECT_EQ(map->layer("block")->tileAt(mark.integer("posX") / side, rowFromTop), 0u)
                << mark.text("creatureName");
            ++marks;
        }
    }
    // Without this the test would pass on an empty creature table.
    EXPECT_GT(marks, 0);
}

TEST_F(SampleAssetsJourney, EveryTileSetReadRowByRowGivesThePixelsOfItsWholePicture) {
    launch();
    // A set, so a picture used by several maps is compared once.
    std::set<std::string> pictures;
    for (const auto& row : Query("SELECT * FROM TiledMapData")) {
        const std::optional<engine::MapData> map = engine::readTmx(artPath("Scene", row.text("MapFileName") + ".tmx"));
        ASSERT_TRUE(map);
        for (const engine::TileSetData& set : map->tileSets)
            pictures.insert(set.imagePath);
    }
    ASSERT_FALSE(pictures.empty());
    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        const std::optional<engine::Image> whole = engine::Image::load(path);
        const std::unique_ptr<engine::ImageRows> rows = engine::ImageRows::load(path);
        ASSERT_TRUE(whole && rows);
        // The sizes must agree before the pixels are compared, or the slices of the whole picture
        // could run past its end.
        ASSERT_EQ(rows->width(), whole->width());
        ASSERT_EQ(rows->height(), whole->height());
        std::vector<engine::ColorRGBA> line(rows->width());
        for (int y = 0; y < rows->height(); ++y) {
            ASSERT_TRUE(rows->next(line));
            // Row y starts at y times the width: with a width of 256, row 2 covers pixels 512 to
            // 767. The cast makes the product a size_t, so it is not computed as an int.
            ASSERT_TRUE(std::ranges::equal(
                line, whole->pixels().subspan(static_cast<size_t>(y) * whole->width(), whole->width())))
                << "row " << y;
        }
    }
}

TEST_F(SampleAssetsJourney, EachKindOfFigureHasAllItsActionsAndFacings) {
    launch();
    // The number beside each file is how many animations its kind must yield.
    const std::pair<AnimsUsed, int> files[] = {
        {{kAnimsPlayer, "fanv1"}, 35}, {{kAnimsWeapon, "zhang1"}, 35},   {{kAnimsWing, "chibang1"}, 35},
        {{kAnimsMonster, "yezhu"}, 6}, {{kAnimsNpc, "npc_cunzhang"}, 1}, {{kAnimsSinEffect, "chuansongzhen"}, 1}};
    for (const auto& [file, count] : files) {
        const AnimateList actions = AnimationCache::getInstance()->takeAnims(file, count);
        // Loading has to be finished before the actions are asked for their animations.
        AnimationCache::getInstance()->finishLoading();
        ASSERT_EQ(std::ssize(actions), count);
        for (const auto& action : actions)
            EXPECT_TRUE(action->animation()) << file.name;
    }
}
