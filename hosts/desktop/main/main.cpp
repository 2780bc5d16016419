// The desktop game: in a window, or offscreen under a script.

#include "app/ClientApp.h"
#include "desktop/Session.h"
#include "desktop/WindowLoop.h"
#include "driver/Script.h"
#include "usage.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kExitBadArguments = 2;

bool playInWindow(const Options& options) {
    Session session(options, DesktopPlatform::defaultUserFolder());
    // Set before launch(), so that the calls made during the launch are printed too.
    session.platform().java().onCall = [](const std::string& line) { fmt::print("java {}\n", line); };
    if (!session.launch(options.width, options.height, GlWindow::Mode::OnDisplay))
        return false;
    // The session outlives the loop and is destroyed on return, before main() goes on to
    // terminate().
    WindowLoop(session).run();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Line buffering brings each line out at once, even when the output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Platform::routeLog();

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<Options> options = parseOptions(arguments);
    if (!options)
        return kExitBadArguments;
    if (options->help) {
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
    }
    if (!(options->script ? runScript(*options) : playInWindow(*options)))
        return EXIT_FAILURE;
    // Reached only after a successful run; help, bad arguments and failures return earlier.
    ClientApp::terminate();
}
