/*
 * Holds the one ShopHooks object, built on the first call.
 */
#include "trade/shop/ShopHooks.h"

ShopHooks& shopHooks() {
    static ShopHooks hooks;
    return hooks;
}
