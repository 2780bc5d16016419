// The request with which each feature asks for its share of a role's state when the role enters the world.
#pragma once

#include "foundation/net/Message.h"

enum class InitialState : uint32_t {
    Attributes = 0,
    Skills = 1,
    Items = 2,
    // The world asks for these five on behalf of the features that handle the answers.
    Progress4 = 4,
    FinishedQuests = 5,
    OpenQuests = 6,
    Progress10 = 10,
    Progress13 = 13,
    Money = 7,
    Guild = 9,
    Consignments = 11,
};

struct [[gnu::packed]] NET_SIC_get_role_init_state : s_net_cmd {
    InitialState kind;
};
static_assert(sizeof(NET_SIC_get_role_init_state) == 12);
