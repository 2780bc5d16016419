// The hidden orders of the activity buttons: quick presses of the three buttons in one of four secret orders ask the
// server for fireworks, which every client concerned then plays at fixed points of the map.
#pragma once

#include "foundation/net/MessageHandlers.h"

#include <string>

struct NET_SIS_yanhua;

class JIEJIMgr {
public:
    static JIEJIMgr* getInstance();

    /// The longest pause between two presses of one order.
    static constexpr uint32_t kLongestPauseMs = 200;
    /// More letters than these that make no order are forgotten.
    static constexpr size_t kMostLetters = 10;

    JIEJIMgr();

    void pressA();
    void pressB();
    void pressC();
    void check();

    const std::string& pressed() const { return letters_; }

private:
    void press(char letter);
    unsigned on_SIS_yanhua(const NET_SIS_yanhua& msg);

    std::string letters_;
    uint32_t longestPause_ = kLongestPauseMs;
    uint32_t lastPress_ = 0;
    MessageHandlers handlers_;
};
