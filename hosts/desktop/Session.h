// One run of the whole game on the desktop: the platform, the stand-in server, the window and the client.
#pragma once

#include "desktop/DesktopPlatform.h"
#include "desktop/GlWindow.h"
#include "server/StandInServer.h"

/// The client is made of process-wide objects, so a process can launch only one session.
class Session {
public:
    Session(const Options& options, const std::string& userFolder);
    /// Shuts the client down, while its server and its GL context are still there.
    ~Session();

    /// False, after an error line, when the game cannot run here.
    [[nodiscard]] bool launch(int width, int height, GlWindow::Mode mode);
    bool isLaunched() const { return launched_; }

    DesktopPlatform& platform() { return platform_; }
    /// Started on first use, which is in launch() unless the options name another server.
    StandInServer& server();
    bool usesStandInServer() const { return !otherServer_; }
    GlWindow& window() { return *window_; }

private:
    std::optional<ServerAddress> otherServer_;
    DesktopPlatform platform_;
    std::optional<StandInServer> server_;
    std::unique_ptr<GlWindow> window_;
    bool launched_ = false;
};
