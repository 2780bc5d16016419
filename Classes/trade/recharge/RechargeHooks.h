// What the recharge windows need of the application above them: the Java side's payment calls and the name of the
// server that the player chose.
#pragma once

#include "foundation/Hook.h"

#include <string>

struct RechargeHooks {
    /// The distribution channel's platform type; -1 when the Java side cannot be asked.
    Hook<int()> getPlatformType{-1};
    /// Pays so many RMB.
    Hook<void(int)> payJni;
    /// Pays an amount, given as decimal text, with an order text.
    Hook<void(const std::string&, const std::string&)> payJni2;
    Hook<std::string()> currentServerName;
};

RechargeHooks& rechargeHooks();
