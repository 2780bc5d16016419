/*
 * Checks walking on two scales: over the cells of one map, and from map to map. Small maps are
 * painted from text pictures and walked with go(), whose answer is compared with cell centres.
 * Route records are read from strings and compared as plain numbers. The cost queue and the
 * numbers taken from map names are tested by themselves.
 */
#include "world/map/MapCatalogue.h"
#include "world/map/MapRoutes.h"
#include "world/map/path/CostPriorityQueue.h"
#include "world/map/path/SparseGraph.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr unsigned kCell = 32;

/// Rows from the top, in which "#" is an obstacle and "~" water.
std::unique_ptr<c_sparse_graph> graphOf(const std::vector<std::string>& picture) {
    const auto rows = static_cast<unsigned>(picture.size());
    const auto cols = static_cast<unsigned>(picture[0].size());
    auto graph = std::make_unique<c_sparse_graph>(cols * kCell, rows * kCell, cols, rows);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned col = 0; col < cols; ++col) {
            if (const char mark = picture[rows - 1 - row][col]; mark != '.')
                graph->brush(col, row, mark == '#' ? e_brush_type::Obstacle : e_brush_type::Water);
        }
    }
    return graph;
}

Vec2 centre(int col, int row) {
    // The braces compile because kCell is a constant that a float holds exactly. Cell (1, 0) gives
    // (48, 16).
    return (Vec2(col, row) + 0.5F) * float{kCell};
}

std::vector<int> route(const MapRoutes& routes, int from, int to) {
    std::vector<int> numbers;
    for (const MapNumber map : routes.find(MapNumber{from}, MapNumber{to}))
        numbers.push_back(static_cast<int>(map));
    return numbers;
}

} // namespace

TEST(PathFinding, AStraightWalkKeepsItsFirstCellAndEndsOnACentre) {
    const auto graph = graphOf({"......"});
    // The cell of the start is left out and the first cell after it is kept, even on a straight
    // line; cells 2 to 4 are dropped. The goal (185, 30) lies in cell 5, so the walk ends on (176,
    // 16) and not on the point itself.
    EXPECT_THAT(graph->go({3, 3}, {185, 30}), ElementsAre(centre(1, 0), centre(5, 0)));
    EXPECT_THAT(graph->go({3, 3}, {40, 3}), ElementsAre(centre(1, 0)));
    // Both points lie in cell (0, 0), so there is nothing to walk.
    EXPECT_THAT(graph->go({3, 3}, {30, 30}), IsEmpty());
}

TEST(PathFinding, AWallIsWalkedRoundByItsCorners) {
    const auto graph = graphOf({".......", //
                                "...#...", //
                                "...#...", //
                                "...#..."});
    // The wall fills column 3 up to row 2 and leaves (3, 3) as the one way through. The route goes
    // up the diagonal and down again, passing the corner of the wall between (2, 2) and (3, 3).
    // (1, 1) is listed as the first cell although the line does not bend there.
    EXPECT_THAT(graph->go(centre(0, 0), centre(6, 0)), ElementsAre(centre(1, 1), centre(3, 3), centre(6, 0)));
}

TEST(PathFinding, ABlockedGoalGivesWayToTheFirstFreeCellTowardsTheStart) {
    const auto graph = graphOf({"...##."});
    // Cells 4 and 3 are blocked, and the search back towards the start stops at 2. Cell 5 is
    // nearer to the goal but lies beyond the wall.
    EXPECT_EQ(graph->go(centre(0, 0), centre(4, 0)).back(), centre(2, 0));
}

TEST(PathFinding, ThereIsNoPathToOrFromWhereOneCannotBe) {
    const auto graph = graphOf({"..#..", "..#.."});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The grid spans 160 by 64, so x = 160 and y = 64 are already outside. -1 is a trap of its
    // own: divided by 32 and cut to an integer it would become cell 0. The cell (4, 0) exists but
    // is walled off.
    for (const Vec2& point :
         {centre(4, 0), Vec2(160, 10), Vec2(10, 64), Vec2(-1, 10), Vec2(1e30F, 0), Vec2(nan, nan)}) {
        EXPECT_THAT(graph->go(centre(0, 0), point), IsEmpty()) << point.x << ' ' << point.y;
        EXPECT_THAT(graph->go(point, centre(0, 0)), IsEmpty()) << point.x << ' ' << point.y;
    }
    EXPECT_THAT(graph->go(centre(2, 0), centre(0, 0)), IsEmpty());
    EXPECT_THAT(graph->go(centre(2, 0), centre(2, 1)), IsEmpty());
}

TEST(PathFinding, EdgesComeInPairsAndInTheOrderOfTheGrid) {
    const auto graph = graphOf({"...", "...", "..."});
    std::vector<unsigned> neighbours;
    for (const auto& edge : graph->edgesFrom(4))
        neighbours.push_back(edge.to);
    EXPECT_THAT(neighbours, ElementsAre(0, 1, 2, 3, 5, 6, 7, 8));
    // Six horizontal, six vertical and eight diagonal neighbourhoods make 20 pairs, and each pair
    // is two directed edges.
    EXPECT_EQ(graph->num_edges(), 40);

    // Painting the one cell makes the edges dearer in both directions: 48 is one and a half times
    // the cell size of 32.
    graph->brush(1, 1, e_brush_type::Mud);
    EXPECT_EQ(graph->get_edge(4, 5)->cost, 48);
    EXPECT_EQ(graph->get_edge(5, 4)->cost, 48);
    graph->remove_edge(0, 1);
    EXPECT_FALSE(graph->_is_edge_present(1, 0));

    // Removing the pair 0-1 left 38 edges, and the obstacle takes the eight pairs of cell 4 with
    // it, which leaves 22. Painting ground over it does not bring the cell back, and an edge to a
    // missing cell is refused.
    graph->brush(1, 1, e_brush_type::Obstacle);
    graph->brush(1, 1, e_brush_type::Ground);
    graph->add_edge({0, 4, 1});
    EXPECT_FALSE(graph->_is_node_present(4));
    EXPECT_EQ(graph->num_edges(), 22);
}

TEST(PathFinding, TheQueueGivesLowCostsFirstAndNeverSwapsEquals) {
    std::vector<float> costs{5, 5, 5, 9, 7};
    c_cost_priorityq queue(costs, 5);
    for (unsigned index = 0; index < costs.size(); ++index)
        queue.insert(index);
    // The queue reads costs from the caller's vector, so the new cost is written there first and
    // change_priority() then moves the entry. With 6 instead of 9, index 3 comes out before index
    // 4 with its 7.
    costs[3] = 6;
    queue.change_priority(3);

    std::vector<unsigned> order;
    while (!queue.empty())
        order.push_back(queue.pop());
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

TEST(MapRoutes, ARouteServesBothWaysAndTheEarliestCounts) {
    MapRoutes routes;
    // A record holds its two ends first and then the maps between them. The blank field in the
    // first 5-9 record is skipped, the second 5-9 record loses to the first, and the lone 4 makes
    // no route, not even one to map 0.
    routes.read("1,2;\n 5,9,6,,7;5,9,8;;4;\n");
    EXPECT_THAT(route(routes, 1, 2), ElementsAre(2));
    EXPECT_THAT(route(routes, 5, 9), ElementsAre(6, 7, 9));
    EXPECT_THAT(route(routes, 9, 5), ElementsAre(7, 6, 5));
    EXPECT_THAT(route(routes, 4, 0), IsEmpty());
}

TEST(MapRoutes, OnlyTheFirst400RecordsCount) {
    std::string file;
    // Record n leads from 0 to n, so the last record read and the first one dropped can be told
    // apart by their goal.
    for (int to = 1; to <= 401; ++to)
        file += fmt::format("0,{};", to);
    MapRoutes routes;
    routes.read(file);
    EXPECT_THAT(route(routes, 0, 400), ElementsAre(400));
    EXPECT_THAT(route(routes, 0, 401), IsEmpty());
}

TEST(MapRoutes, AnArenaCanBeWalkedToButNotFrom) {
    // Map 121 is refused in both directions, while 122 and 139 are accepted as goals and 148 and
    // 158 are refused as starts.
    const std::tuple<int, int, bool> cases[] = {{158, 2, true},  {2, 158, false}, {2, 121, true}, {121, 2, true},
                                                {2, 122, false}, {2, 139, false}, {148, 2, true}};
    for (const auto& [from, to, refused] : cases)
        EXPECT_EQ(MapRoutes::needsTransferNpc(MapNumber{from}, MapNumber{to}), refused) << from << ' ' << to;
}

TEST(MapCatalogue, AFileNameGivesBothIdAndNumber) {
    EXPECT_EQ(mapIdOf("d121"), MapId{0xAF1FE5CC});
    EXPECT_EQ(mapNumberOf("d121"), MapNumber{121});
    EXPECT_EQ(mapIdOf(""), MapId{0xFFFFFFFF});
    EXPECT_EQ(mapNumberOf(""), MapNumber{0});
}
