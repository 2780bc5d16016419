// The messages that prove the account to the login server and hand the client over to the game server.
#pragma once

#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"

struct [[gnu::packed]] NET_C2L_proof_third : s_net_cmd {
    TextField<32> account;
    int32_t platformType;
    uint32_t versionCrc;
    uint32_t serverNameCrc;
    TextField<36> ticket;
};
static_assert(offsetof(NET_C2L_proof_third, ticket) == 52 && sizeof(NET_C2L_proof_third) == 88);

/// For an accepted proof a GameServerPass follows. Any result but these two is a row of the table "LoginError".
struct [[gnu::packed]] NET_L2C_proof_result : s_net_cmd {
    static constexpr int32_t kAccepted = 0;
    static constexpr int32_t kBlocked = 6;

    int32_t result;
};
static_assert(sizeof(NET_L2C_proof_result) == 12);

/// Where the game server is, and the two values by which it will know the client.
struct [[gnu::packed]] GameServerPass {
    Padding<8> unused;
    uint32_t secondValue;
    uint32_t firstValue;
    uint32_t address;
    uint16_t port;
};
static_assert(sizeof(NET_L2C_proof_result) + sizeof(GameServerPass) == 34);

struct [[gnu::packed]] NET_L2C_queue : s_net_cmd {
    int32_t playersAhead;
};
static_assert(sizeof(NET_L2C_queue) == 12);

struct [[gnu::packed]] NET_SIC_join_game : s_net_cmd {
    uint32_t firstValue;
    uint32_t secondValue;
};
static_assert(sizeof(NET_SIC_join_game) == 16);

struct [[gnu::packed]] NET_SIS_join_game : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_synchronize_time : s_net_cmd {
    tagDWORDTime time;
};
static_assert(sizeof(NET_SIS_synchronize_time) == 12);
