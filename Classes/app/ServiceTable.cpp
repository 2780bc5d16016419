// Every feature's part in a frame and in a stay in the world, by moment and in the order in which the calls run. The
// world controller and the main loop reach the features only through it; a test pins the order.
#include "app/ServiceTable.h"

#include "app/ClientUpdate.h"
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "app/roles/SelectRole.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/AutoSelfProtectMgr.h"
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/bar/ShortCutUiLayer.h"
#include "combat/effects/SkillAnimManager.h"
#include "combat/skills/SkillManager.h"
#include "foundation/GameShaders.h"
#include "foundation/audio/AudioPlayer.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "items/inventory/PackageManager.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/gamble/GambleMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/log/QuestMgr.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/rewards/RewardMgr.h"
#include "quests/talk/NPCScriptMgr.h"
#include "quests/welcome/WelcomeUi.h"
#include "scene/Scene.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "social/chat/HearSayMgr.h"
#include "social/chat/Quanqiutong.h"
#include "social/chat/SystemMsg.h"
#include "social/friends/RemoteRolePosMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/ranking/RankMgr.h"
#include "social/team/TeamMgr.h"
#include "trade/exchange/ExchangeMgr.h"
#include "trade/mail/MailManager.h"
#include "trade/mall/MallMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/shop/ShopMgr.h"
#include "trade/stall/StallMgr.h"
#include "trade/vip/VIPMgr.h"
#include "ui/dragdrop/DropDragDelegate.h"
#include "ui/gestures/Gesture.h"
#include "ui/gestures/Joystick.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/tips/ToolTip.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldHooks.h"
#include "world/WorldServices.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/AnimationPlayer.h"
#include "world/effects/ShuangXiuMgr.h"
#include "world/ground/CorpseMgr.h"
#include "world/ground/GroundItemManager.h"
#include "world/map/MapManager.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

using enum WorldMoment;

// The rows of kServices are lambdas without captures, so none of them can carry a World pointer;
// they ask for the instance here each time they run. The rows for World::update,
// World::gotoNewMapUpdate and World::close do so, as do followSkillBar and addGestures.
World* world() {
    return World::getInstance();
}

// Runs from the SceneCreated row listed as UiMgr::openUi(kUiActivityButtons). The row has no
// condition of its own, the test is here: on any map but the town the function does nothing, and
// it does not close a window that is already open.
void openActivityButtonsInTown() {
    // The number is read at this moment, so it must already be that of the map being entered. A
    // later change of map is not noticed here unless SceneCreated runs again.
    if (MapManager::getInstance()->getCurMapNumber() == MapManager::kTownMap)
        UiMgr::getInstance()->openUi(kUiActivityButtons);
}

// Tells the chat window the player's level. The row must stay behind the one that opens kUiChat:
// notifyUi is given a member function and its argument but no window, so it has to find the chat
// window by itself.
void openChatFunctions() {
    // Without a local player there is no level to pass, and this function does not try again
    // later. The level is a single reading: at level 30 the window is told 30, and a level gained
    // afterwards is not passed on from here.
    if (const LocalPlayer* player = localPlayer())
        notifyUi(&ChatUi::set_OpenFunction, player->getLevel());
}

// The row is listed as ChatUi::setPlayerExp, but the call made here is World::showExperience,
// which takes the player and needs no World object. Whoever looks for this step by the name of its
// row has to follow it through World. It comes after the row that opens the chat window, and with
// no local player nothing is shown.
void showExperienceInChat() {
    if (const LocalPlayer* player = localPlayer())
        World::showExperience(*player);
}

// Only connects. The row bears the name of the slot, ChatUi::slotChangeShowState, but the slot is
// called later, whenever the portrait emits showStateSignal. The row must stay behind
// Hud::createRoleHeads in SceneCreated: if Hud has no portrait to give, nothing is connected and
// no error is raised.
void followPortraitInChat() {
    // The lambda captures nothing, so it holds no pointer to the portrait or to the chat window.
    // notifyUi is asked anew on every signal, which lets the chat window be closed and opened
    // again in between.
    if (RoleHeadUi* portrait = Hud::getInstance()->getRoleHeadUi())
        portrait->showStateSignal.connect([] { notifyUi(&ChatUi::slotChangeShowState); });
}

// Leads attackSignal and skillSignal of the skill bar to the world controller, each to a handler
// of its own. The row is listed under attackSignal alone, though it connects both. It depends on
// the row for kUiShortCut earlier in SceneCreated, because the bar must exist before its signals
// can be connected.
void followSkillBar() {
    // The search is for ShortCutUiLayer, the node that has the signals, and not for a window
    // controller. If no such node is found, both connections are left out together.
    if (auto* skillBar = getUiNodeByTag<ShortCutUiLayer>(kUiShortCut)) {
        // Both connections bind the World instance of this moment; unlike the lambda in
        // followPortraitInChat, they do not look up their target again at each signal.
        skillBar->attackSignal.connect(world(), &World::onAttackBtnPressed);
        skillBar->skillSignal.connect(world(), &World::onManualAttrackBtnPressed);
    }
}

// Starts or stops the local player's cloak effect by the setting in HookSetUi. The row is listed
// as Player::startCloakEffect, yet it can stop the effect too. There are three cases: no settings
// window, start; isAuraShow true, start; isAuraShow false, stop. The row belongs to Entered, while
// HookSetUi::setConfigData has its row in SceneCreated, further up in the table.
void applyCloakSetting() {
    LocalPlayer* player = localPlayer();
    // Nothing is remembered for a player who appears later; from here the setting is applied again
    // only when Entered runs again.
    if (!player)
        return;
    const HookSetUi* settings = findUi<HookSetUi>();
    // The null test must come first: it guards the read of isAuraShow, and it makes a visible
    // effect the default when there is no window to ask.
    if (!settings || settings->isAuraShow)
        player->startCloakEffect();
    else
        player->stopCloakEffect();
}

// Puts a new Gesture node into the world's scene each time the Entered row runs. It does not look
// for an earlier one and keeps no pointer, so the node is reached through the scene from then on,
// and one run per scene is what gives one node per scene.
void addGestures() {
    // The world must already have its scene, as the result of getScene() is used at once. That is
    // why the row is in Entered and cannot move ahead of the creation of the scene.
    world()->getScene()->addChild(Gesture::create());
}

// Runs in Closing, which the table lists ahead of MapClosing and SceneReleased. The mini map is
// asked of Hud, which was told to create it in SceneCreated, so no pointer has to be kept in this
// file for the whole stay in the world.
void stopFirstRechargeAnimation() {
    // If Hud has no mini map there is no animation to stop, and the rest of the close goes on as
    // usual.
    if (MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi())
        miniMap->stopShouChongAnimation();
}

/// By moment; within one, in the order of the calls. A name reads as the call that it makes.
constexpr WorldService kServices[] = {
    // The main loop, every frame.
    {FrameStarted, "UiResourceMgr::update", [](float seconds) { UiResourceMgr::getInstance()->update(seconds); }},
    {FrameStarted, "AnimationCache::update", [](float seconds) { AnimationCache::getInstance()->update(seconds); }},
    {FrameStarted, "AudioPlayer::update", [](float seconds) { AudioPlayer::getSigletonPtr()->update(seconds); }},
    {FrameStarted, "NPCScriptMgr::update", [](float seconds) { NPCScriptMgr::getInstance()->update(seconds); }},
    {FrameEnding, "ActivityMgr::update", [](float seconds) { ActivityMgr::getInstance()->update(seconds); }},
    {FrameEnding, "GambleMgr::update", [](float seconds) { GambleMgr::getInstance()->update(seconds); }},

    // Entering the world.
    {Entering, "ClientUpdate::requestState",
     [](float) { ClientUpdate::getInstance()->requestState(GameState::World); }},
    {Entering, "RewardMgr::init", [](float) { RewardMgr::getInstance()->init(); }},

    {SceneCreated, "HookSetUi::setConfigData", [](float) { notifyUi(&HookSetUi::setConfigData); }},
    {SceneCreated, "SkillManager::init", [](float) { SkillManager::getInstance()->init(); }},
    {SceneCreated, "JoyStickUi::open", [](float) { JoyStickUi::open(); }},
    {SceneCreated, "JoyStickUi::setActivity", [](float) { notifyUi(&JoyStickUi::setActivity, true); }},
    {SceneCreated, "Hud::createRoleHeads", [](float) { Hud::getInstance()->createRoleHeads(); }},
    {SceneCreated, "Hud::createMiniMap", [](float) { Hud::getInstance()->createMiniMap(); }},
    {SceneCreated, "UiMgr::openUi(kUiShortCut)", [](float) { UiMgr::getInstance()->openUi(kUiShortCut); }},
    {SceneCreated, "TaskTraceUi::create", [](float) { Hud::getInstance()->createTaskTrace(); }},
    {SceneCreated, "UiMgr::openUi(kUiActivityButtons)", [](float) { openActivityButtonsInTown(); }},
    {SceneCreated, "UiMgr::openUi(kUiChat)", [](float) { UiMgr::getInstance()->openUi(kUiChat); }},
    {SceneCreated, "ChatUi::set_OpenFunction", [](float) { openChatFunctions(); }},
    {SceneCreated, "LadderMgr::init", [](float) { LadderMgr::getInstance()->init(); }},
    {SceneCreated, "ChatUi::slotChangeShowState", [](float) { followPortraitInChat(); }},
    {SceneCreated, "ChatUi::setPlayerExp", [](float) { showExperienceInChat(); }},
    {SceneCreated, "ShortCutUiLayer::attackSignal", [](float) { followSkillBar(); }},
    {SceneCreated, "ActivityYunMgr::init", [](float) { ActivityYunMgr::getInstance()->init(); }},

    {HandlersAdded, "ShopMgr::init", [](float) { ShopMgr::getInstance()->init(); }},
    {HandlersAdded, "GuildMgr::init", [](float) { GuildMgr::getInstance()->init(); }},
    {HandlersAdded, "SocialMgr::Init", [](float) { SocialMgr::getInstance()->Init(); }},
    {HandlersAdded, "TeamMgr::Init", [](float) { TeamMgr::getInstance()->Init(); }},
    {HandlersAdded, "MasterPrenticeMgr::Init", [](float) { MasterPrenticeMgr::getInstance()->Init(); }},

    {StateRequested, "GuildMgr::sendSBKDataRequest", [](float) { GuildMgr::getInstance()->sendSBKDataRequest(); }},

    {Loaded, "PackageManager::init", [](float) { PackageManager::getInstance()->init(); }},
    {Loaded, "GroundItemManager::init", [](float) { GroundItemManager::getInstance()->init(); }},
    {Loaded, "DropDragDelegate::init", [](float) { DropDragDelegate::getInstance()->init(); }},
    {Loaded, "DropDragDelegate::attachToScene", [](float) { DropDragDelegate::getInstance()->attachToScene(); }},
    {Loaded, "NewPlayerGuider::init", [](float) { NewPlayerGuider::getInstance()->init(); }},
    {Loaded, "GambleMgr::Init", [](float) { GambleMgr::getInstance()->Init(); }},
    {Loaded, "MallMgr::OpenMall", [](float) { MallMgr::getInstance()->OpenMall(); }},
    {Loaded, "ChatMgr::Init", [](float) { ChatMgr::getInstance()->Init(); }},
    {Loaded, "HearSayMgr::Init", [](float) { HearSayMgr::getInstance()->Init(); }},
    {Loaded, "ExchangeBusinessMgr::Init", [](float) { ExchangeBusinessMgr::getInstance()->Init(); }},
    {Loaded, "InstanceMgr::Init", [](float) { InstanceMgr::getInstance()->Init(); }},
    {Loaded, "RemoteRoleStateMgr::init", [](float) { RemoteRoleStateMgr::getInstance()->init(); }},
    {Loaded, "AutoActionMgr::Init", [](float) { AutoActionMgr::getInstance()->Init(); }},
    {Loaded, "VIPMgr::Init", [](float) { VIPMgr::getInstance()->Init(); }},
    {Loaded, "StallMgr::Init", [](float) { StallMgr::getInstance()->Init(); }},
    {Loaded, "RemoteRolePosMgr::init", [](float) { RemoteRolePosMgr::getInstance()->init(); }},

    {NamesFollowed, "TeamMgr::Refresh_GroupInfo", [](float) { TeamMgr::getInstance()->Refresh_GroupInfo(); }},

    {LeaveExpAsked, "ExchangeMgr::Init", [](float) { ExchangeMgr::getInstance()->Init(); }},
    {LeaveExpAsked, "RewardMgr::sendServerActivityNotice",
     [](float) { RewardMgr::getInstance()->sendServerActivityNotice(); }},

    {Entered, "Player::startCloakEffect", [](float) { applyCloakSetting(); }},
    {Entered, "MapManager::setupMiniMap",
     [](float) { MapManager::getInstance()->setupMiniMap(MapManager::kMiniMapScale); }},
    {Entered, "MailManager::init", [](float) { MailManager::getInstance()->init(); }},
    {Entered, "MercenaryMge::init", [](float) { MercenaryMge::getInstance()->init(); }},
    {Entered, "WelcomeUi::openWelcomeUi", [](float) { WelcomeUi::openWelcomeUi(); }},
    {Entered, "HookSetUi::applyVolumes", [](float) { notifyUi(&HookSetUi::applyVolumes); }},
    {Entered, "Gesture::create", [](float) { addGestures(); }},
    {Entered, "warmUpGameShaders", [](float) { warmUpGameShaders(); }},

    // Each frame in the world.
    {WorldFrame, "RoleManager::update", [](float seconds) { RoleManager::getInstance()->update(seconds); }},
    {WorldFrame, "MapManager::update", [](float seconds) { MapManager::getInstance()->update(seconds); }},
    {WorldFrame, "World::update", [](float seconds) { world()->update(seconds); }},
    {WorldFrame, "SkillManager::update", [](float seconds) { SkillManager::getInstance()->update(seconds); }},
    {WorldFrame, "SkillAnimManager::update", [](float seconds) { SkillAnimManager::getInstance()->update(seconds); }},
    {WorldFrame, "GroundItemManager::update", [](float seconds) { GroundItemManager::getInstance()->update(seconds); }},
    {WorldFrame, "AutoActionMgr::Update", [](float seconds) { AutoActionMgr::getInstance()->Update(seconds); }},
    {WorldFrame, "AutoSelfProtectMgr::SelfProtect_Check",
     [](float) { AutoSelfProtectMgr::getInstance()->SelfProtect_Check(); }},
    {WorldFrame, "ChatMgr::Update", [](float) { ChatMgr::getInstance()->Update(); }},
    {WorldFrame, "RewardMgr::update", [](float seconds) { RewardMgr::getInstance()->update(seconds); }},
    {WorldFrame, "StallMgr::update", [](float seconds) { StallMgr::getInstance()->update(seconds); }},
    {WorldFrame, "NameMgr2::update", [](float seconds) { NameMgr2::getInstance()->update(seconds); }},
    {WorldFrame, "InstanceMgr::update", [](float seconds) { InstanceMgr::getInstance()->update(seconds); }},
    {WorldFrame, "CorpseMgr::update", [](float seconds) { CorpseMgr::getInstance()->update(seconds); }},
    {WorldFrame, "AnimationPlayer::update", [](float seconds) { AnimationPlayer::getInstance()->update(seconds); }},
    {WorldFrame, "PackageManager::update", [](float seconds) { PackageManager::getInstance()->update(seconds); }},
    {WorldFrame, "mapCrossEffect::updateEffect",
     [](float seconds) { mapCrossEffect::getInstance()->updateEffect(seconds); }},
    {WorldFrame, "LadderMgr::update", [](float seconds) { LadderMgr::getInstance()->update(seconds); }},
    {WorldFrame, "ActivityYunMgr::update", [](float seconds) { ActivityYunMgr::getInstance()->update(seconds); }},

    {WorldFrameBehindMapChange, "World::gotoNewMapUpdate", [](float seconds) { world()->gotoNewMapUpdate(seconds); }},
    {WorldFrameBehindMapChange, "SkillManager::update",
     [](float seconds) { SkillManager::getInstance()->update(seconds); }},

    // Leaving the world: the main loop, on the second frame of another state.
    {Leaving, "RoleManager::destory", [](float) { RoleManager::getInstance()->destory(); }},
    {Leaving, "GroundItemManager::destroy", [](float) { GroundItemManager::getInstance()->destroy(); }},
    {Leaving, "PackageManager::destroy", [](float) { PackageManager::getInstance()->destroy(); }},
    {Leaving, "SkillAnimManager::clearAll", [](float) { SkillAnimManager::getInstance()->clearAll(); }},
    {Leaving, "MapManager::destroy", [](float) { MapManager::getInstance()->destroy(); }},
    {Leaving, "World::close", [](float) { world()->close(); }},
    {Leaving, "MercenaryMge::clear", [](float) { MercenaryMge::getInstance()->clear(); }},
    // A change of map that was cut short would keep the next state's frames behind its screen.
    {Leaving, "CrossSceneUI::close", [](float) { CrossSceneUI::getInstance()->close(); }},

    // The world controller's close. Some managers end twice, here and above: ending is harmless when repeated.
    {Closing, "SystemMsg::clear", [](float) { SystemMsg::getInstance()->clear(); }},
    {Closing, "Quanqiutong::clear", [](float) { Quanqiutong::getInstance()->clear(); }},
    {Closing, "MiniMapUi::stopShouChongAnimation", [](float) { stopFirstRechargeAnimation(); }},

    {MapClosing, "PackageManager::destroy", [](float) { PackageManager::getInstance()->destroy(); }},
    {MapClosing, "DropDragDelegate::detachFromScene",
     [](float) { DropDragDelegate::getInstance()->detachFromScene(); }},
    {MapClosing, "DropDragDelegate::destroy", [](float) { DropDragDelegate::getInstance()->destroy(); }},
    {MapClosing, "ShuangXiuMgr::clear", [](float) { ShuangXiuMgr::getInstance()->clear(); }},
    {MapClosing, "SkillAnimManager::clearAll", [](float) { SkillAnimManager::getInstance()->clearAll(); }},
    {MapClosing, "SkillManager::destroy", [](float) { SkillManager::getInstance()->destroy(); }},
    {MapClosing, "RoleManager::freeAll", [](float) { RoleManager::getInstance()->freeAll(); }},
    {MapClosing, "MapManager::closeMap", [](float) { MapManager::getInstance()->closeMap(); }},

    {SceneReleased, "RemoteRolePosMgr::Destroy", [](float) { RemoteRolePosMgr::getInstance()->Destroy(); }},
    {SceneReleased, "GambleMgr::Destroy", [](float) { GambleMgr::getInstance()->Destroy(); }},
    {SceneReleased, "MallMgr::Destroy", [](float) { MallMgr::getInstance()->Destroy(); }},
    {SceneReleased, "RemoteRoleStateMgr::Destroy", [](float) { RemoteRoleStateMgr::getInstance()->Destroy(); }},
    {SceneReleased, "SocialMgr::Destroy", [](float) { SocialMgr::getInstance()->Destroy(); }},
    {SceneReleased, "TeamMgr::Destroy", [](float) { TeamMgr::getInstance()->Destroy(); }},
    {SceneReleased, "AutoActionMgr::Destroy", [](float) { AutoActionMgr::getInstance()->Destroy(); }},
    {SceneReleased, "ChatMgr::Destroy", [](float) { ChatMgr::getInstance()->Destroy(); }},
    {SceneReleased, "HearSayMgr::Destroy", [](float) { HearSayMgr::getInstance()->Destroy(); }},
    {SceneReleased, "ExchangeBusinessMgr::Destroy", [](float) { ExchangeBusinessMgr::getInstance()->Destroy(); }},
    {SceneReleased, "InstanceMgr::Destroy", [](float) { InstanceMgr::getInstance()->Destroy(); }},
    {SceneReleased, "ShopMgr::destroy", [](float) { ShopMgr::getInstance()->destroy(); }},
    {SceneReleased, "GroundItemManager::destroy", [](float) { GroundItemManager::getInstance()->destroy(); }},
    {SceneReleased, "NewPlayerGuider::destroy", [](float) { NewPlayerGuider::getInstance()->destroy(); }},
    {SceneReleased, "VIPMgr::Destroy", [](float) { VIPMgr::getInstance()->Destroy(); }},
    {SceneReleased, "GuildMgr::destroy", [](float) { GuildMgr::getInstance()->destroy(); }},
    {SceneReleased, "QuestMgr::destroy", [](float) { QuestMgr::getInstance()->destroy(); }},
    {SceneReleased, "StallMgr::Destroy", [](float) { StallMgr::getInstance()->Destroy(); }},
    {SceneReleased, "ExchangeMgr::Destroy", [](float) { ExchangeMgr::getInstance()->Destroy(); }},
    {SceneReleased, "MasterPrenticeMgr::Destroy", [](float) { MasterPrenticeMgr::getInstance()->Destroy(); }},
    {SceneReleased, "RankMgr::Destroy", [](float) { RankMgr::getInstance()->Destroy(); }},
    {SceneReleased, "NameMgr2::Destroy", [](float) { NameMgr2::getInstance()->Destroy(); }},

    {NamesLeft, "MailManager::destory", [](float) { MailManager::getInstance()->destory(); }},
    {NamesLeft, "LadderMgr::destroy", [](float) { LadderMgr::getInstance()->destroy(); }},
    {NamesLeft, "ToolTip::closeString", [](float) { ToolTip::getInstance()->closeString(); }},
    {NamesLeft, "MercenaryMge::destroy", [](float) { MercenaryMge::getInstance()->destroy(); }},
    {NamesLeft, "ActivityYunMgr::destroy", [](float) { ActivityYunMgr::getInstance()->destroy(); }},
};

} // namespace

// Connects both directions. The table lets the world controller and the main loop call the
// features, and the hooks let the world's code reach login, role selection and the map change
// screen without naming them. It has to run before the first moment comes up, since until then
// neither the rows nor the hooks are in place.
void installWorldServices() {
    // kServices has static storage, so it stays in place as long as the process. New work for a
    // feature is a new row, and its place within the moment matters: DropDragDelegate attaches to
    // the scene after its init in Loaded, and detaches before its destroy in MapClosing.
    // WorldFrameBehindMapChange has rows of its own, so a feature that must also run in that
    // moment needs a second row, as SkillManager has.
    worldServices::install(kServices);
    // The assignment replaces the whole set of hooks at once, so a hook left out of this list
    // falls back to its default. C++20 wants the names in the order in which the structure
    // declares them. The lambdas ask for their singleton only when they are called, so filling the
    // hooks does not itself create Login, SelectRole or CrossSceneUI. The map change screen can be
    // closed from two sides: by closeMapChangeScreen and by the last row of Leaving.
    worldHooks() = {
        .showRoleList = [](const NET_SIS_enum_role& msg,
                           MessageReader& tail) { Login::getInstance()->showRoleList(msg, tail); },
        .updateListedName = [](RoleId id,
                               const std::string& name) { SelectRole::getInstance()->updateListedName(id, name); },
        .openMapChangeScreen = [] { CrossSceneUI::getInstance()->open(); },
        .setMapChangePercent = [](int percent) { CrossSceneUI::getInstance()->setPec(percent); },
        .closeMapChangeScreen = [] { CrossSceneUI::getInstance()->close(); },
        .isMapChangeScreenUp = [] { return CrossSceneUI::getInstance()->isUp(); },
    };
    // Its handlers live as long as the process.
    SystemMsg::getInstance();
}
