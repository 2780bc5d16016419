// The strip below the banners on which each loudspeaker line scrolls past twice.
#pragma once

#include "foundation/EngineNames.h"
#include "social/chat/ChatLine.h"

#include <deque>

class Quanqiutong : public engine::Object {
public:
    static Quanqiutong* getInstance();

    void push(const s_receive_chat_info& line);
    /// Ends what is scrolling and forgets what is queued.
    void clear();

private:
    void run();
    void animCallback();

    std::deque<s_receive_chat_info> queue_;
    /// The line that is scrolling, with its sender's name; null while the strip is idle.
    Weak<Node> holder_;
};
