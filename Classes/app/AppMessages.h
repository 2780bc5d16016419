// The messages of the main loop.
#pragma once

#include "foundation/net/Message.h"

/// Keeps the game server's measurement of the line's delay going.
struct [[gnu::packed]] NET_SIC_get_delay : s_net_cmd {};
