// The messages about flowers, marriage, the couple reward and dual practice.
#pragma once

#include "foundation/net/Message.h"

// Flowers.

struct [[gnu::packed]] NET_SIC_send_gift : s_net_cmd {
    // Sits at offset 8, right after the common header; the body's single kind byte then brings the
    // size to 13.
    RoleId recipientId;
    uint8_t giftKind; ///< 1, 2 or 3: 1, 9 or 99 flowers.
};
static_assert(sizeof(NET_SIC_send_gift) == 13);

// Sent to the giver and the receiver alike; senderId lets each tell which one it is. The failure
// codes matter to the giver.
struct [[gnu::packed]] NET_SIS_send_gift_to_friend : s_net_cmd {
    static constexpr int kNoFlowers = 30;
    static constexpr int kRecipientAway = 32;
    static constexpr int kRecipientRefuses = 33;

    RoleId senderId;
    uint8_t giftKind;
    uint32_t charm; ///< Added to the recipient's charm.
    int32_t result;
};
// Packing matters here: charm follows a single byte and so starts at the odd offset 13, where
// ordinary alignment would move it to 16.
static_assert(offsetof(NET_SIS_send_gift_to_friend, charm) == 13 && sizeof(NET_SIS_send_gift_to_friend) == 21);

// Marriage.

/// The answers to a proposal, a wedding and a divorce share their refusals.
struct MarriageResult {
    // Zero means success in all three exchanges; the other codes are looked up in tables that
    // differ by exchange and reader.
    static constexpr int kDone = 0;
    static constexpr int kPartnerMarried = 42;
    static constexpr int kNotTeamOfTwo = 43;
    static constexpr int kPartnerRefused = 44;
    static constexpr int kTooYoung = 45;
    static constexpr int kNoRing = 46;
    static constexpr int kTooPoorToDivorce = 47;
    static constexpr int kNotBothHere = 48;
    static constexpr int kPartnerGone = 49;
};

struct [[gnu::packed]] NET_SIC_male_propose : s_net_cmd {
    RoleId partnerId;
};
static_assert(sizeof(NET_SIC_male_propose) == 12);

// Both sides get the same message and compare proposerId with themselves to learn whether they
// asked or were asked.
struct [[gnu::packed]] NET_SIS_propose_to_both : s_net_cmd {
    RoleId proposerId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_propose_to_both) == 16);

/// The proposed-to answers 1 to accept and 0 to refuse.
struct [[gnu::packed]] NET_SIC_propose_reply : s_net_cmd {
    // Names whose proposal is being answered, since a newer one may have arrived while the box was
    // open.
    RoleId proposerId;
    uint32_t agree;
};
static_assert(sizeof(NET_SIC_propose_reply) == 16);

// Carries both ids, so that each side can find the spouse in the other one.
struct [[gnu::packed]] NET_SIS_propose_reply_to_both : s_net_cmd {
    RoleId proposerId;
    RoleId answererId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_propose_reply_to_both) == 20);

// Has no body: the server is left to know who asks and to whom that role is married.
struct [[gnu::packed]] NET_SIC_role_divorce : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_role_divorce_to_both : s_net_cmd {
    RoleId roleId; ///< Who asked for the divorce.
    int32_t result;
};
static_assert(sizeof(NET_SIS_role_divorce_to_both) == 16);

// These two only announce the event; the receiver has a single spouse, so no id is needed.
struct [[gnu::packed]] NET_SIS_login_to_spouse : s_net_cmd {};
struct [[gnu::packed]] NET_SIS_logout_to_spouse : s_net_cmd {};

// The couple's reward.

struct [[gnu::packed]] NET_SIC_get_qbjj_reward : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_get_qbjj_reward : s_net_cmd {
    // Success can arrive as 0 or as this code, whose text differs for husband and wife.
    static constexpr int kTaken = 54;
    static constexpr int kTakenByPartner = 55;
    static constexpr int kNoRedLip = 56;
    static constexpr int kTooEarly = 57;

    int32_t result;
};
static_assert(sizeof(NET_SIS_get_qbjj_reward) == 12);

// Dual practice.

struct [[gnu::packed]] NET_SIC_invite_practice : s_net_cmd {
    RoleId inviteeId;
    int32_t gold;
};
static_assert(sizeof(NET_SIC_invite_practice) == 16);

// Serves both as the inviter's answer and as the other player's invitation, with the gold offered
// shown in the latter.
struct [[gnu::packed]] NET_SIS_invite_practice_to_both : s_net_cmd {
    RoleId inviterId;
    int32_t gold;
    int32_t result;
};
static_assert(sizeof(NET_SIS_invite_practice_to_both) == 20);

/// The invited player answers 1 to accept and 0 to refuse.
struct [[gnu::packed]] NET_SIC_invite_practice_reply : s_net_cmd {
    // The invitation's sender, returned so that the answer reaches the right one.
    RoleId inviterId;
    uint32_t agree;
};
static_assert(sizeof(NET_SIC_invite_practice_reply) == 16);

// The receiver compares firstId with itself and takes the other id as the partner.
struct [[gnu::packed]] NET_SIS_invite_practice_to_src : s_net_cmd {
    static constexpr int kPartnerBusy = 40;

    RoleId firstId;
    RoleId secondId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_invite_practice_to_src) == 20);

struct [[gnu::packed]] NET_SIC_cancel_practice : s_net_cmd {
    RoleId partnerId;
};
static_assert(sizeof(NET_SIC_cancel_practice) == 12);
