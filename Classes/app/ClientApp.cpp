/*
 * Starts the client when the first GL surface arrives and takes it down at the end.
 * onSurfaceCreated() installs the file access, constructs the ClientApp held in Process, then
 * calls onLaunch(), which puts up the logo and starts a timer that hands over to the login scene.
 * Files, database, hooks and managers are prepared in the constructor, shaders, fonts and the
 * first scene in onLaunch(). terminate() and exitGame() both pass through shutDownGame(), whose
 * flag in Process lets its body run a single time.
 */
#include "app/ClientApp.h"

#include "app/ClientUpdate.h"
#include "app/FeatureHooks.h"
#include "app/JavaBridge.h"
#include "app/LogoScene.h"
#include "app/ServiceTable.h"
#include "app/StartupFiles.h"
#include "app/login/Login.h"
#include "app/ui/GameUiHost.h"
#include "audio/AudioEngine.h"
#include "foundation/GameShaders.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/config/ClientCfg.h"
#include "foundation/db/DbManager.h"
#include "foundation/net/TcpClient.h"
#include "foundation/pack/PackFileUtils.h"
#include "foundation/text/FilterMgr.h"
#include "platform/Platform.h"
#include "quests/attributes/Attres.h"
#include "quests/rewards/RewardMgr.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "text/FontCache.h"
#include "ui/UiConstants.h"
#include "ui/windows/UiMgr.h"
#include "world/animation/AnimationCache.h"
#include "world/map/MapManager.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <cstdlib>
#include <unistd.h>

using engine::Director;

namespace {

constexpr float kConnectWait = 15;
constexpr auto kCrashFolder = "log";

constexpr auto kLogoSound = "UISound/logoendef";
constexpr auto kLogoTimer = "logo";
constexpr float kLogoSeconds = 3;
constexpr float kLoginFadeSeconds = 1.2F;
constexpr float kMusicVolume = 0.5F;

constexpr engine::ColorRGBA kFontFill{0xE3, 0xE2, 0xCE, 0xFF};
constexpr engine::ColorRGBA kFontOutline{0x15, 0x15, 0x15, 0xFF};
constexpr float kFontOutlineWidth = 1;

struct Process {
    std::unique_ptr<ClientApp> application;
    bool shutDown = false;
};

std::string writablePath(const char* name) {
    return engine::FileUtils::instance().getWritablePath() + name;
}

void registerFonts() {
    for (const int size : {kFontNormal, kFontSmall}) {
        engine::FontCache::instance().add(fmt::format("font{}", size),
                                          {writablePath(kFontFile), size, kFontFill, kFontOutlineWidth, kFontOutline});
    }
}

} // namespace

void GoLoginScene::start() {
    Director::instance().scheduler().schedule(this, kLogoTimer, kLogoSeconds,
                                              [this](float seconds) { loginSceneOn(seconds); });
}

void GoLoginScene::loginSceneOn(float) {
    // Stops the timer at its first firing, so that the login is opened once.
    Director::instance().scheduler().unschedule(this, kLogoTimer);
    Login::getInstance()->open(true);
    Director::instance().replaceScene(Login::getInstance()->getScene(), kLoginFadeSeconds);
}

void BackKeyDelegate::onBackKey() {
    backKeyPressed();
}

void ClientApp::onSurfaceCreated(int width, int height) {
    const engine::DispatchScope scope;
    // Set ahead of the early return and of onLaunch(), which derives the design size from it.
    Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (instance()) {
        engine::Renderer::instance().restoreContext();
        return;
    }
    // The constructor already copies files and asks for writable paths, so the file access has to
    // be in place first. instance() stays null until that constructor has returned.
    engine::FileUtils::install(std::make_unique<PackFileUtils>());
    singleton<Process>().application = std::make_unique<ClientApp>();
    instance()->onLaunch();
}

ClientApp* ClientApp::instance() {
    return singleton<Process>().application.get();
}

void ClientApp::terminate() {
    // Runs the destructor, whose exitGame() ends the process, so control doesn't come back to the
    // caller.
    singleton<Process>().application.reset();
}

ClientApp::ClientApp() {
    c_tcp_client::getSingleton()->initialize(kConnectWait, /*compressSend=*/false, /*compressedReceive=*/true);
    copyFile(kFontArchive, /*force=*/false, kFontFile);
    initDatabaseFile();
    initServerList();
    initCfgFile();
    installWorldServices();
    ClientUpdate::getInstance()->init();
    fillFeatureHooks();
    Attres::getInstance()->load();
    NameMgr2::getInstance();
    UiMgr::getInstance()->init(gameUiHost());
    FilterMgr::getInstance()->LoadFilterInfoFromDB();
}

ClientApp::~ClientApp() {
    RewardMgr::deleteInstance();
    exitGame();
}

void ClientApp::initDatabaseFile() {
    // Copied before the connection is opened, because the connection is made to the copy in the
    // writable folder.
    copyFile(kDatabaseFile, /*force=*/true);
    c_db_manager::getSingleton()->create_a_connection(writablePath(kDatabaseFile), databaseKey());
}

void ClientApp::initServerList() {
    copyFile(kServerListFile, /*force=*/false);
}

bool ClientApp::onLaunch() {
    engine::Platform::current().installCrashHandler(writablePath(kCrashFolder), DumpCallback);
    Director& director = Director::instance();
    director.setDesignSize(designSizeFor(director.frameSize()));
    registerGameShaders();
    registerFonts();

    director.replaceScene(LogoScene::createScene());
    AudioPlayer::getSigletonPtr()->playerEffect(kLogoSound);
    goLoginScene_.start();
    AudioPlayer::getSigletonPtr()->setBackgroundVolume(kMusicVolume);

    // A second onLaunch() would otherwise register another listener.
    if (!backKey_) {
        backKey_ = BackKeyDelegate::create();
        backKey_->listenForBackKey();
    }
    return true;
}

void ClientApp::onEnterBackground() {
    Director::instance().pause();
    AudioPlayer::getSigletonPtr()->pauseMusic();
}

void ClientApp::onEnterForeground() {
    Director::instance().resume();
    AudioPlayer::getSigletonPtr()->resumeMusic();
}

void ClientApp::setLowDev(bool lowEnd) {
    lowEndDevice_ = lowEnd;
    MapManager::getInstance()->setLowDev(lowEnd);
    AudioPlayer::getSigletonPtr()->lowEndDevice = lowEnd;
}

// Keeps one side of kDesignSize and lengthens the other. With 800 x 480, ratio 1.667, a 1920 x
// 1080 frame is wider at 1.778 and gives 853.3 x 480; a 1024 x 768 frame is narrower at 1.333 and
// gives 800 x 600.
Size designSizeFor(Size frame) {
    const float designRatio = kDesignSize.width / kDesignSize.height;
    const float ratio = frame.width / frame.height;
    // Without a positive width and height the ratio may be infinite or NaN, so it must not be
    // used.
    if (!(frame.width > 0 && frame.height > 0) || ratio == designRatio)
        return kDesignSize;
    if (ratio > designRatio)
        return {kDesignSize.height * ratio, kDesignSize.height};
    return {kDesignSize.width, kDesignSize.width / ratio};
}

bool DumpCallback(const char* dumpPath, bool succeeded) {
    // A crashed process may have a broken heap or a held lock, so this uses only write() on string
    // views and nothing that allocates. dumpPath must be a terminated string.
    for (const std::string_view piece : {"Dump path: ", dumpPath, "\n"}) {
        if (write(STDOUT_FILENO, piece.data(), piece.size()) < 0)
            break;
    }
    return succeeded;
}

void shutDownGame() {
    // The flag is set before the work, so a nested or later call returns at once.
    if (std::exchange(singleton<Process>().shutDown, true))
        return;
    const engine::DispatchScope scope;
    // The requested state is the one whose controller opened last; the current state may still lag
    // behind it.
    closeController(ClientUpdate::getInstance()->requestedState());
    c_db_manager::getSingleton()->destroy_a_connection(kDatabaseFile);
    AnimationCache::getInstance()->close();
    c_db_manager::getSingleton()->shutdown();
    MapManager::getInstance()->destroy();
    RoleManager::getInstance()->destory();
    ClientUpdate::getInstance()->destroy();
    FilterMgr::getInstance()->clear();
    UiMgr::getInstance()->destroy();
    c_tcp_client::getSingleton()->shutdown();

    Director::instance().shutDown();
    engine::AudioEngine::instance().shutDown();
    ClientCfg::getInstance()->flush();
}

void exitGame() {
    shutDownGame();
    std::exit(EXIT_SUCCESS);
}
