// The messages of rewards.
#pragma once

#include "foundation/net/Message.h"

/// A gift code that the player has typed; the server answers with the gift or a refusal.
struct [[gnu::packed]] NET_SIC_receive_serial_reward : s_net_cmd {
    TextField<32> code;
};
static_assert(sizeof(NET_SIC_receive_serial_reward) == 40);
