// Plays the part of the application's Java side: it lets everybody log in, passes payments on, and reports each call as
// a line.
#pragma once

#include "platform/Platform.h"

#include <functional>

class StandInJava {
public:
    static constexpr auto kChannelAccount = "tester";
    static constexpr auto kTicket = "T-1";

    int call(const engine::JavaCall& call);

    int platformType = 0;
    /// Gets "METHOD ARGUMENTS" for every call, with passwords masked.
    std::function<void(const std::string& line)> onCall;
    /// Gets the RMB of each payment that "pay" or "pay2" asks for, as a payment provider would.
    std::function<void(int rmb)> onPay;
    /// When cleared, logins and registrations get no answer, as if the network were down.
    bool answersLogins = true;

private:
    void logIn(const std::string& account) const;
    void answerAccountRequest(std::string_view text) const;
    void pay(const engine::JavaCall& call) const;
};
