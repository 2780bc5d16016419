// The application object: start-up, background and foreground, and the end of the process.
#pragma once

#include "foundation/EngineNames.h"
#include "input/KeypadDispatcher.h"
#include "scene/Application.h"

/// The target of the timer that leaves the logo.
class GoLoginScene : public engine::Object {
public:
    void start();
    void loginSceneOn(float seconds);
};

/// Hands the back key to the Java side.
class BackKeyDelegate : public engine::Object, public engine::KeypadDelegate {
public:
    static Ref<BackKeyDelegate> create() { return make<BackKeyDelegate>(); }

    void onBackKey() override;
};

class ClientApp : public engine::Application {
public:
    /// What a host calls on the GL thread for each new GL surface, with its size in pixels. The first call creates and
    /// launches the application; a later one brings back what was lost with the previous context.
    static void onSurfaceCreated(int width, int height);
    /// Null before the first surface.
    static ClientApp* instance();
    /// Destroys the application object, which ends the process.
    static void terminate();

    /// Prepares everything that needs no GL context.
    ClientApp();
    ~ClientApp() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    void initDatabaseFile();
    void initServerList();
    void initCfgFile() {}

    /// A low-end device does without most map effects and the heaviest music.
    void setLowDev(bool lowEnd);
    bool isLowDev() const { return lowEndDevice_; }

private:
    GoLoginScene goLoginScene_;
    Ref<BackKeyDelegate> backKey_;
    bool lowEndDevice_ = false;
};

/// At least 800 x 480 points, in the shape of the frame.
Size designSizeFor(Size frame);

/// Prints the path of a crash dump, from inside the signal handler.
bool DumpCallback(const char* dumpPath, bool succeeded);

/// Closes the controller, the database, the threads and the connection, once. A host that has things of its own to
/// close afterwards calls this first.
void shutDownGame();

/// shutDownGame(), and the process ends with status 0.
[[noreturn]] void exitGame();
