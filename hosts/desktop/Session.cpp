/*
 * Ties window, platform and server together for one run of the game, and shuts the game down at
 * the end if it was started.
 */
#include "desktop/Session.h"

#include "app/ClientApp.h"
#include "trade/recharge/RechargeAnswers.h"

Session::Session(const Options& options, const std::string& userFolder)
    : otherServer_(options.server), platform_(options, userFolder) {
    // The stand-in server credits what the stand-in Java side pays; another server hears of payments otherwise.
    platform_.java().onPay = [this](int rmb) {
        if (usesStandInServer())
            server().feature<RechargeAnswers>().pay(rmb);
    };
}

// A launch that failed early never started the game, so there is nothing to shut down.
Session::~Session() {
    if (launched_)
        shutDownGame();
}

StandInServer& Session::server() {
    return server_ ? *server_ : server_.emplace();
}

bool Session::launch(int width, int height, GlWindow::Mode mode) {
    window_ = GlWindow::open(width, height, mode);
    if (!window_ || !platform_.prepareHome())
        return false;
    platform_.pointServerListAt(otherServer_ ? *otherServer_
                                             : ServerAddress{StandInServer::kHost, server().loginPort()});

    const Size pixels = window_->pixelSize();
    ClientApp::onSurfaceCreated(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    launched_ = true;
    return true;
}
