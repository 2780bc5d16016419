/*
 * Holds the one set of hooks, built on the first call.
 */
#include "social/guild/GuildHooks.h"

GuildHooks& guildHooks() {
    static GuildHooks hooks;
    return hooks;
}
