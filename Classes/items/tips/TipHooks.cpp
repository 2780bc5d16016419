/*
 * Holds the one shared TipHooks, made on the first call.
 */
#include "items/tips/TipHooks.h"

TipHooks& tipHooks() {
    static TipHooks hooks;
    return hooks;
}
