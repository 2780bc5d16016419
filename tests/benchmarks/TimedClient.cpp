/*
 * Takes a complete client from login to the list of roles, into the world, between maps and back,
 * and times single frames on the way. Each move waits for a game state and then has the animation
 * cache finish loading, so that a frame timed afterwards does not pay for it. A frame is an update
 * followed by a draw, and each half can also be timed alone.
 */
#include "benchmarks/TimedClient.h"

#include "app/ClientUpdate.h"
#include "benchmarks/Measuring.h"
#include "foundation/time/Clock.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "world/World.h"
#include "world/animation/AnimationCache.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

using engine::Director;

namespace {

/// One that logs in without a form.
constexpr int kPlatformType = 1;
constexpr float kSettlingSeconds = 0.5F;

bool isInState(GameState state) {
    return ClientUpdate::getInstance()->currentState() == state;
}

// A role that the client does not know yet counts as unbuilt, and so does one whose creature type
// is still kCreatureProxy.
bool isBuilt(const SampleRole* role) {
    const Role* shown = RoleManager::getInstance()->findRole(role->id);
    return shown && shown->getCreatureType() != kCreatureProxy;
}

} // namespace

TimedClient::TimedClient() : Driver({.platformType = kPlatformType}) {
    launch();
    press("onJinRuYouXibtn");
}

void TimedClient::enterWorld() {
    press("onPlayBtn");
    waitUntil([] { return isInState(GameState::World); }, "the world");
    waitForRoles();
}

void TimedClient::travelTo(MapNumber map, Vec2 position) {
    world().teleport(map, position);
    // Gives the teleport a frame to reach the client; otherwise the wait could find isChangingMap
    // still false and end too early.
    step();
    waitUntil([] { return !World::getInstance()->isChangingMap(); }, "the new map");
    waitForRoles();
}

void TimedClient::waitForRoles() {
    waitUntil([&] { return std::ranges::all_of(world().rolesOnMap(), isBuilt); }, "the roles on the map");
    wait(kSettlingSeconds);
    AnimationCache::getInstance()->finishLoading();
    wait(kSettlingSeconds);
}

void TimedClient::leaveWorld() {
    World::getInstance()->returnToSelectRole();
    waitUntil([] { return isInState(GameState::SelectRole); }, "the list of roles");
    wait(kSettlingSeconds);
    AnimationCache::getInstance()->finishLoading();
    wait(kSettlingSeconds);
}

double TimedClient::timeUpdate() {
    Clock::advanceSeconds(kFrameSeconds);
    server().exchange(kFrameSeconds);
    return millisecondsOf([] { Director::instance().advance(kFrameSeconds); });
}

double TimedClient::timeDraw(Drawing drawing) {
    engine::Renderer::instance().setRasterizing(drawing == Drawing::Rasterised);
    const double submitting = millisecondsOf([] { Director::instance().draw(); });
    // Runs in both modes, so that pixel work left over from this frame does not fall into the next
    // measurement. With 2 ms of submitting and 5 ms of finishing, Rasterised gives 7 and Submitted
    // 2.
    const double finishing = millisecondsOf([&] { session().window().finishDrawing(); });
    return drawing == Drawing::Rasterised ? submitting + finishing : submitting;
}

double TimedClient::timeFrame(Drawing drawing) {
    // Has a statement of its own because C++ does not fix which operand of + is evaluated first,
    // and the update must precede the draw.
    const double update = timeUpdate();
    return update + timeDraw(drawing);
}

void TimedClient::onFailure(const std::string& reason, Where) {
    abandon(reason);
}
