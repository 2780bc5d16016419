// The two banners on which the server's broadcasts scroll across the top of the world.
#pragma once

#include "foundation/EngineNames.h"

#include <array>
#include <deque>
#include <string>

class SystemMsg : public engine::Object {
public:
    /// Hearsay runs on the upper banner, announcements on the lower.
    enum class eMsgType { Upper, Lower };

    static SystemMsg* getInstance();
    SystemMsg();
    ~SystemMsg() override;

    /// Shows a line, or queues it while its banner is busy. The upper banner does not queue one line twice.
    void runMsg(const std::string& markup, eMsgType type);
    /// Ends what is scrolling and forgets what is queued.
    void clear();

private:
    struct Banner {
        /// How far below the top of the screen it runs.
        float depth;
        std::deque<std::string> queue;
        Ref<Node> background;
        /// Holds the scrolling line; null while the banner is idle.
        Ref<Node> clip;
    };

    static void showNext(Banner& banner);
    static void takeDown(Banner& banner);

    std::array<Banner, 2> banners_;
};
