/*
 * Hands every caller the same set of hooks, built on the first call.
 */
#include "trade/recharge/RechargeHooks.h"

RechargeHooks& rechargeHooks() {
    static RechargeHooks hooks;
    return hooks;
}
