#include "quests/activities/JIEJIMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/time/Clock.h"
#include "quests/activities/FireworkMessages.h"
#include "world/animation/AnimationPlayer.h"
#include "world/map/MapManager.h"

#include <array>
#include <chrono>

namespace {

/// The four orders, from the first to the fourth, and the kind of fireworks that each asks for. No order lies inside
/// a longer one, which would otherwise match first while the longer is still being pressed.
struct Order {
    std::string_view letters;
    uint32_t kind;
};
constexpr std::array<Order, 4> kOrders{{{"aabbccab", 4}, {"bacbcc", 3}, {"ccbba", 2}, {"abca", 1}}};

constexpr std::array<Vec2, 4> kFireworkPoints{{{1857, 1564}, {2203, 1566}, {1857, 1827}, {2203, 1827}}};
constexpr auto kFirework = "yanhua";

uint32_t nowMs() {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now()).count());
}

} // namespace

JIEJIMgr* JIEJIMgr::getInstance() {
    return &singleton<JIEJIMgr>();
}

JIEJIMgr::JIEJIMgr() : lastPress_(nowMs()) {
    // Once a player has pressed a button, this client plays the fireworks of everyone around.
    handlers_.add(this, &JIEJIMgr::on_SIS_yanhua);
}

void JIEJIMgr::pressA() {
    press('a');
}

void JIEJIMgr::pressB() {
    press('b');
}

void JIEJIMgr::pressC() {
    press('c');
}

void JIEJIMgr::press(char letter) {
    const uint32_t now = nowMs();
    if (now - lastPress_ > longestPause_)
        letters_.clear();
    letters_ += letter;
    lastPress_ = now;
    check();
}

void JIEJIMgr::check() {
    if (letters_.empty())
        return;
    for (const Order& order : kOrders) {
        if (letters_.find(order.letters) != std::string::npos) {
            letters_.clear();
            sendMessage(NET_SIC_yanhua{.kind = order.kind});
            return;
        }
    }
    if (letters_.size() > kMostLetters)
        letters_.clear();
}

unsigned JIEJIMgr::on_SIS_yanhua(const NET_SIS_yanhua& msg) {
    if (msg.result != 0)
        return 0;
    MapManager* map = MapManager::getInstance();
    Node* node = map->getMapNode();
    for (uint32_t point = 0; point < msg.count && point < kFireworkPoints.size(); ++point) {
        const Vec2 place = kFireworkPoints[point];
        AnimationPlayer::getInstance()->runAnimation(
            node, kFirework, place, static_cast<int>(map->getZOrderAtPoint(place)), -1, -1, false, false, kDirDown);
    }
    return 0;
}
