/*
 * Checks where PageTurnAction puts the grid vertices of a 100 by 60 page at the start of the turn,
 * halfway, near its end and at the end. For each share of the turn a new page is made, and its
 * vertices are compared with the places they started from.
 */
#include "combat/book/PageTurnAction.h"

#include "engine/support/EngineTest.h"
#include "render/Grid.h"
#include "render/Sprite.h"
#include "render/Texture.h"

#include <cmath>

using namespace engine;

class PageTurnTest : public EngineTest {
protected:
    static constexpr int kCells = 10;
    static constexpr Size kPage{100, 60};

    /// Every vertex of the grid at that share of the turn, beside where it started.
    std::vector<std::pair<Vec3, Vec3>> verticesAt(float progress) {
        const Ref<Sprite> page =
            Sprite::createWithTexture(Texture::create(static_cast<int>(kPage.width), static_cast<int>(kPage.height)));
        show(page, {200, 200});
        const auto turn = make<PageTurnAction>(0.5F, kCells, kCells);
        turn->startWithTarget(page);
        // Called directly with the share of the turn, so the half second given as duration plays
        // no part.
        turn->update(progress);
        std::vector<std::pair<Vec3, Vec3>> vertices;
        // Ten cells have eleven vertices along a side, hence <= and 121 pairs in all.
        for (int row = 0; row <= kCells; ++row) {
            for (int column = 0; column <= kCells; ++column)
                vertices.emplace_back(page->grid()->originalVertex(column, row), page->grid()->vertex(column, row));
        }
        return vertices;
    }
};

TEST_F(PageTurnTest, ThePageStartsTurnedOverAndEndsSomewhereOnTheScreen) {
    for (const auto& [original, turned] : verticesAt(0)) {
        // At the start the page is turned by half a circle: a vertex from (30, 20) lies at (70,
        // 40).
        EXPECT_NEAR(turned.x, kPage.width - original.x, 0.01F);
        EXPECT_NEAR(turned.y, kPage.height - original.y, 0.01F);
        EXPECT_EQ(turned.z, 0.5F);
    }
    // The cone closes completely at the end, where its sine would divide by zero.
    for (const float progress : {0.5F, 0.999F, 1.0F}) {
        for (const auto& [original, turned] : verticesAt(progress)) {
            ASSERT_TRUE(std::isfinite(turned.x) && std::isfinite(turned.y) && std::isfinite(turned.z))
                << "at " << progress << " from " << original.x << ", " << original.y;
            EXPECT_GE(turned.z, 0.5F);
        }
    }
}
