// The order in which the features start, run and end around the world controller and the main loop.
#include "app/ClientUpdate.h"
#include "journeys/WorldJourney.h"
#include "world/SampleRole.h"
#include "world/World.h"
#include "world/WorldServices.h"

#include <set>

namespace {

using Calls = std::vector<std::string>;
using enum WorldMoment;

// Keeps a running log of the world's services while the client plays. The observer that fills it
// is installed by record() and stays until another replaces it, so a test first sets its moments,
// then makes the client pass through them, then compares the whole log.
class WorldServicesJourney : public WorldJourney {
protected:
    /// From now on, writes down the services of these moments as they run, and each moment as "[Moment]".
    void record(std::set<WorldMoment> moments) {
        // Starting empty lets one test record twice: the frame test's second list holds nothing of
        // the frames before it.
        calls.clear();
        // The set is copied into the observer, which is called long after record() has returned; a
        // reference to the parameter would dangle by then.
        worldServices::observe([this, moments](WorldMoment moment, std::string_view service) {
            // A call without a service name marks the moment itself: Entering with "" is written
            // as "[Entering]", Entering with "RewardMgr::init" as that name. Both arms of the
            // choice become a string_view, and the formatted text behind it lives until
            // emplace_back has made its own string.
            if (moments.contains(moment))
                calls.emplace_back(service.empty() ? fmt::format("[{}]", worldServices::nameOf(moment)) : service);
        });
    }

    // GoogleTest destroys the fixture after this, and the observer holds its address. Without the
    // reset, the next service to run would write into a destroyed log.
    void TearDown() override {
        // This comes before the base class's teardown, so whatever services that still runs are no
        // longer written down.
        worldServices::observe({});
        WorldJourney::TearDown();
    }

    // In the order of the calls, repeats included; the test of leaving relies on both.
    Calls calls;
};

} // namespace

// Pins the full start order. Each bracketed entry comes before the services of its moment, so a
// service moved to another moment fails the test even if its place among the other services stays
// the same.
TEST_F(WorldServicesJourney, EnteringStartsTheFeaturesBetweenTheWorldsOwnSteps) {
    // Set before enterWorld(), because the moments pass while it runs.
    record({Entering, SceneCreated, HandlersAdded, StateRequested, Loaded, NamesFollowed, LeaveExpAsked, Entered});
    enterWorld();
    // The vectors must match entry by entry: a service added, dropped, doubled or swapped in any
    // of the recorded moments has to be entered here too.
    EXPECT_EQ(calls, (Calls{
                         "[Entering]",
                         "ClientUpdate::requestState",
                         "RewardMgr::init",
                         "[SceneCreated]",
                         "HookSetUi::setConfigData",
                         "SkillManager::init",
                         "JoyStickUi::open",
                         "JoyStickUi::setActivity",
                         "Hud::createRoleHeads",
                         "Hud::createMiniMap",
                         "UiMgr::openUi(kUiShortCut)",
                         "TaskTraceUi::create",
                         "UiMgr::openUi(kUiActivityButtons)",
                         "UiMgr::openUi(kUiChat)",
                         "ChatUi::set_OpenFunction",
                         "LadderMgr::init",
                         "ChatUi::slotChangeShowState",
                         "ChatUi::setPlayerExp",
                         "ShortCutUiLayer::attackSignal",
                         "ActivityYunMgr::init",
                         "[HandlersAdded]",
                         "ShopMgr::init",
                         "GuildMgr::init",
                         "SocialMgr::Init",
                         "TeamMgr::Init",
                         "MasterPrenticeMgr::Init",
                         "[StateRequested]",
                         "GuildMgr::sendSBKDataRequest",
                         "[Loaded]",
                         "PackageManager::init",
                         "GroundItemManager::init",
                         "DropDragDelegate::init",
                         "DropDragDelegate::attachToScene",
                         "NewPlayerGuider::init",
                         "GambleMgr::Init",
                         "MallMgr::OpenMall",
                         "ChatMgr::Init",
                         "HearSayMgr::Init",
                         "ExchangeBusinessMgr::Init",
                         "InstanceMgr::Init",
                         "RemoteRoleStateMgr::init",
                         "AutoActionMgr::Init",
                         "VIPMgr::Init",
                         "StallMgr::Init",
                         "RemoteRolePosMgr::init",
                         "[NamesFollowed]",
                         "TeamMgr::Refresh_GroupInfo",
                         "[LeaveExpAsked]",
                         "ExchangeMgr::Init",
                         "RewardMgr::sendServerActivityNotice",
                         "[Entered]",
                         "Player::startCloakEffect",
                         "MapManager::setupMiniMap",
                         "MailManager::init",
                         "MercenaryMge::init",
                         "WelcomeUi::openWelcomeUi",
                         "HookSetUi::applyVolumes",
                         "Gesture::create",
                         "warmUpGameShaders",
                     }));
}

// Compares an ordinary frame with one behind the map change screen, recording the same four
// moments for both, so that a moment's absence is tested as well as its services.
TEST_F(WorldServicesJourney, AFrameRunsTheWorldsManagersInOrderAndFewerBehindTheMapChangeScreen) {
    enterWorld();
    // Recording starts once the world is entered; the frames that ran during the login would
    // otherwise fill the log.
    record({FrameStarted, WorldFrame, WorldFrameBehindMapChange, FrameEnding});
    // The expected list has "[FrameStarted]" once, so a step must be exactly one frame.
    step();
    // "[WorldFrameBehindMapChange]" is recorded as well and must not appear: a frame runs one of
    // the two world moments.
    EXPECT_EQ(calls, (Calls{
                         "[FrameStarted]",
                         "UiResourceMgr::update",
                         "AnimationCache::update",
                         "AudioPlayer::update",
                         "NPCScriptMgr::update",
                         "[WorldFrame]",
                         "RoleManager::update",
                         "MapManager::update",
                         "World::update",
                         "SkillManager::update",
                         "SkillAnimManager::update",
                         "GroundItemManager::update",
                         "AutoActionMgr::Update",
                         "AutoSelfProtectMgr::SelfProtect_Check",
                         "ChatMgr::Update",
                         "RewardMgr::update",
                         "StallMgr::update",
                         "NameMgr2::update",
                         "InstanceMgr::update",
                         "CorpseMgr::update",
                         "AnimationPlayer::update",
                         "PackageManager::update",
                         "mapCrossEffect::updateEffect",
                         "LadderMgr::update",
                         "ActivityYunMgr::update",
                         "[FrameEnding]",
                         "ActivityMgr::update",
                         "GambleMgr::update",
                     }));

    // The server moves the player directly. travelTo() would wait until the player has arrived,
    // and the frames behind the map change screen would be over.
    world().teleport(kSampleField, {320, 320});
    // One frame in which the client takes in the move. What it logs is of no interest and is
    // dropped by the next record().
    step();
    // The second list holds only during a map change, so the test stops here if none has begun.
    ASSERT_TRUE(World::getInstance()->isChangingMap());
    record({FrameStarted, WorldFrame, WorldFrameBehindMapChange, FrameEnding});
    step();
    // "[FrameStarted]" is recorded but absent, so the resource, animation, audio and script
    // updates pause. World::gotoNewMapUpdate runs instead of World::update, SkillManager is the
    // one manager of the ordinary world frame that goes on, and the services of the frame's end
    // run in both cases.
    EXPECT_EQ(calls, (Calls{
                         "[WorldFrameBehindMapChange]",
                         "World::gotoNewMapUpdate",
                         "SkillManager::update",
                         "[FrameEnding]",
                         "ActivityMgr::update",
                         "GambleMgr::update",
                     }));
}

// Pins the end order, from the first clean-up to the list of roles. PackageManager::destroy,
// GroundItemManager::destroy and SkillAnimManager::clearAll each run in two moments, so they must
// bear a second call on what is already emptied.
TEST_F(WorldServicesJourney, LeavingEndsTheFeaturesAroundTheWorldsCloseSomeTwice) {
    enterWorld();
    record({Leaving, Closing, MapClosing, SceneReleased, NamesLeft});
    // The wait that follows lets the client run until the list of roles is its state; the log must
    // be complete by then.
    World::getInstance()->returnToSelectRole();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
    // World::close is the last entry of "[Leaving]", and the other four moments follow it.
    // RoleManager::freeAll comes before MapManager::closeMap, and most managers end only after
    // "[SceneReleased]", so code that they run at their end finds the scene gone.
    EXPECT_EQ(calls, (Calls{
                         "[Leaving]",
                         "RoleManager::destory",
                         "GroundItemManager::destroy",
                         "PackageManager::destroy",
                         "SkillAnimManager::clearAll",
                         "MapManager::destroy",
                         "World::close",
                         "[Closing]",
                         "SystemMsg::clear",
                         "Quanqiutong::clear",
                         "MiniMapUi::stopShouChongAnimation",
                         "[MapClosing]",
                         "PackageManager::destroy",
                         "DropDragDelegate::detachFromScene",
                         "DropDragDelegate::destroy",
                         "ShuangXiuMgr::clear",
                         "SkillAnimManager::clearAll",
                         "SkillManager::destroy",
                         "RoleManager::freeAll",
                         "MapManager::closeMap",
                         "[SceneReleased]",
                         "RemoteRolePosMgr::Destroy",
                         "GambleMgr::Destroy",
                         "MallMgr::Destroy",
                         "RemoteRoleStateMgr::Destroy",
                         "SocialMgr::Destroy",
                         "TeamMgr::Destroy",
                         "AutoActionMgr::Destroy",
                         "ChatMgr::Destroy",
                         "HearSayMgr::Destroy",
                         "ExchangeBusinessMgr::Destroy",
                         "InstanceMgr::Destroy",
                         "ShopMgr::destroy",
                         "GroundItemManager::destroy",
                         "NewPlayerGuider::destroy",
                         "VIPMgr::Destroy",
                         "GuildMgr::destroy",
                         "QuestMgr::destroy",
                         "StallMgr::Destroy",
                         "ExchangeMgr::Destroy",
                         "MasterPrenticeMgr::Destroy",
                         "RankMgr::Destroy",
                         "NameMgr2::Destroy",
                         "[NamesLeft]",
                         "MailManager::destory",
                         "LadderMgr::destroy",
                         "ToolTip::closeString",
                         "MercenaryMge::destroy",
                         "ActivityYunMgr::destroy",
                         "MercenaryMge::clear",
                         "CrossSceneUI::close",
                     }));
}
