// Quick presses in a secret order ask for fireworks, which the server's answer sets off at the map's fixed points.
#include "foundation/time/Clock.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/FireworkMessages.h"
#include "quests/activities/JIEJIMgr.h"
#include "scene/Node.h"
#include "world/map/MapManager.h"

namespace {

class FireworksJourney : public WorldJourney {
protected:
    static JIEJIMgr& orders() { return *JIEJIMgr::getInstance(); }

    /// Presses the letters, with a pause of so many milliseconds before each.
    void pressAll(std::string_view letters, int pauseMs) {
        for (const char letter : letters) {
            Clock::advance(std::chrono::milliseconds(pauseMs));
            if (letter == 'a')
                orders().pressA();
            else if (letter == 'b')
                orders().pressB();
            else
                orders().pressC();
        }
    }

    static size_t mapChildren() { return MapManager::getInstance()->getMapNode()->children().size(); }
};

TEST_F(FireworksJourney, AnOrderPressedQuicklyAsksForItsKind) {
    enterWorld();
    // The table of orders, with the kind that each asks for; a short one lies inside no longer one.
    const std::vector<std::pair<std::string_view, uint32_t>> orders{
        {"aabbccab", 4}, {"bacbcc", 3}, {"ccbba", 2}, {"abca", 1}};
    for (const auto& [letters, kind] : orders) {
        pressAll(letters, 150);
        EXPECT_EQ(expectRequestBytes("NET_SIC_yanhua"), LiteralBytes("NET_SIC_yanhua", 12).at(8, kind).bytes())
            << letters;
        EXPECT_EQ(JIEJIMgr::getInstance()->pressed(), "");
        Clock::advance(std::chrono::milliseconds(300));
    }

    // A pause of a quarter of a second starts again from the last press.
    pressAll("abc", 150);
    pressAll("a", 250);
    EXPECT_EQ(JIEJIMgr::getInstance()->pressed(), "a");
    // Eleven letters of no order are forgotten.
    pressAll("bbbbbbbbbb", 100);
    EXPECT_EQ(JIEJIMgr::getInstance()->pressed(), "");
    step();
    expectNoRequest("NET_SIC_yanhua");
}

TEST_F(FireworksJourney, TheAnswerSetsOffAtMostFourFireworks) {
    enterWorld();
    JIEJIMgr::getInstance();
    const size_t before = mapChildren();
    send(LiteralBytes("NET_SIS_yanhua", 16).at<uint32_t>(8, 2).at<uint32_t>(12, 1));
    EXPECT_EQ(mapChildren(), before) << "a refusal plays nothing";
    send(LiteralBytes("NET_SIS_yanhua", 16).at<uint32_t>(8, 2));
    EXPECT_EQ(mapChildren(), before + 2);
    send(LiteralBytes("NET_SIS_yanhua", 16).at<uint32_t>(8, 6));
    EXPECT_EQ(mapChildren(), before + 6);
}

} // namespace
