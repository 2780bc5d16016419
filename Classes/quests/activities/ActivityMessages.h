// The messages of the activity schedule and of the server's event flags.
#pragma once

#include "foundation/net/Message.h"

/// Asks to be carried to the activity that the server offered.
struct [[gnu::packed]] NET_SIC_daily_act_transmit : s_net_cmd {
    uint32_t target;
};
static_assert(offsetof(NET_SIC_daily_act_transmit, target) == 8 && sizeof(NET_SIC_daily_act_transmit) == 12);

/// The event flags that the server switches, sent as the player enters the world. Flags 4 and 5 come with the
/// seven-day event's own message.
struct [[gnu::packed]] NET_SIS_Get_Yun_Data : s_net_cmd {
    int32_t doubleRecharge;   ///< flag 0
    int32_t rechargeBonus;    ///< flag 1
    int32_t sevenDaysOn;      ///< flag 2
    int32_t extraDungeons;    ///< flag 3
    int32_t thirdExchange;    ///< flag 6
    int32_t hideSpecialOffer; ///< flag 7
};
static_assert(offsetof(NET_SIS_Get_Yun_Data, sevenDaysOn) == 16 &&
              offsetof(NET_SIS_Get_Yun_Data, thirdExchange) == 24 && sizeof(NET_SIS_Get_Yun_Data) == 32);

/// Misspelt on the wire as the server names it.
struct [[gnu::packed]] NET_SIS_get_seven_reacharge : s_net_cmd {
    uint8_t currentDay; ///< flag 4: 1 to 7
    uint8_t takenToday; ///< flag 5
};
static_assert(offsetof(NET_SIS_get_seven_reacharge, takenToday) == 9 && sizeof(NET_SIS_get_seven_reacharge) == 10);
