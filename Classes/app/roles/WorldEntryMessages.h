// The state of the role that the client plays, with which it enters the world.
#pragma once

#include "world/roles/RemoteStateMessages.h"

// Mirrors the message byte for byte, so the order and width of the fields are the format itself.
// Packing matters: physique stands at 50, not a multiple of 4, and would move if the compiler
// aligned it. The Padding members keep later fields in place, so resizing one shifts everything
// behind it.
struct [[gnu::packed]] NET_SIS_get_role_init_state_att : s_net_cmd {
    // Lies 64 bytes past the 695 of this struct, so the buffs have to be sought, not read on from
    // its end.
    static constexpr size_t kBuffsOffset = 759;

    Padding<10> unused1;
    uint8_t sex;
    Padding<2> unused2;
    WireLook look;
    Padding<4> unused3;
    uint8_t displayBits; ///< kDisplayBitFashion.
    int32_t physique;
    int32_t strength;
    int32_t spirit;
    int32_t agility;
    Padding<12> unused4;
    int32_t potential;
    int32_t maxHp;
    int32_t hp;
    int32_t maxMp;
    int32_t mp;
    int32_t attack;
    int32_t outerDefense;
    int32_t innerAttack;
    int32_t innerDefense;
    int32_t hit;
    int32_t dodge;
    Padding<4> unused5;
    int32_t critical;
    int32_t toughness;
    int32_t criticalDamage;
    Padding<4> unused6;
    int32_t hpRecovery;
    int32_t mpRecovery;
    Padding<16> unused7;
    int32_t speed; ///< This and the next as the server counts them: see speedFromServer().
    Padding<8> unused8;
    int32_t rideSpeed;
    int32_t minDamage;
    int32_t maxDamage;
    int32_t attackSpeed;
    int32_t castSpeed;
    Padding<96> unused9;
    int32_t luck;
    Padding<8> unused10;
    int32_t shikongEnergy;
    Padding<4> unused11;
    int32_t scale;
    Padding<24> unused12;
    int32_t officialRank;
    Padding<8> unused13;
    int32_t level;
    int32_t exp;
    Padding<4> unused14;
    uint32_t statusBits;
    uint32_t stateBits; ///< kStateBit values.
    Padding<4> unused15;
    int32_t battleMode;
    int32_t pkValue;
    uint32_t guildId;
    int16_t title;
    // Follows a two-byte title at 390, and so stands at 392.
    int32_t buffCount; ///< So many WireBuffs stand at kBuffsOffset.
    int32_t roleClass;
    Padding<259> unused16;
    int32_t totalCharge;
    int32_t honour;
    int32_t fightPower;
    int32_t vipLevel;
    int32_t signInLevel;
    int32_t rebirthLevel;
    int32_t charm;
    uint32_t instancePassMask;
    int32_t rebirthExp;
};
// These checks pin the layout at several points, so the first to fail narrows down the wrong
// field. The last adds up as 396 + 4 for roleClass, 259 unused, and nine fields of 4: 695.
static_assert(offsetof(NET_SIS_get_role_init_state_att, physique) == 50);
static_assert(offsetof(NET_SIS_get_role_init_state_att, speed) == 166);
static_assert(offsetof(NET_SIS_get_role_init_state_att, level) == 354);
static_assert(offsetof(NET_SIS_get_role_init_state_att, roleClass) == 396);
static_assert(sizeof(NET_SIS_get_role_init_state_att) == 695);
