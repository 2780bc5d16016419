// The stand-in's flowers, weddings and dual practice. Every sample player takes flowers, and 苏婉儿 says yes to a
// proposal and to practising together.
#pragma once

#include "server/Answers.h"
#include "social/friends/RemoteRolePosMessages.h"
#include "social/friends/RomanceMessages.h"

#include <map>

class SampleWorld;

class RomanceAnswers : public Answers {
public:
    static constexpr RoleId kBride = 104;
    static constexpr uint32_t kCharmPerFlower = 10;
    static constexpr float kAnswerSeconds = 0.5F;

    explicit RomanceAnswers(StandInServer& server);

    /// By role, the spouse.
    std::map<RoleId, RoleId> spouses;
    RoleId practicePartner = kNoId;
    int flowersGiven = 0;

private:
    SampleWorld& world() const;
    RoleId playerId() const;

    void onGift(const NET_SIC_send_gift& request);
    void onPropose(const NET_SIC_male_propose& request);
    void onProposeReply(const NET_SIC_propose_reply& request);
    void onDivorce(const NET_SIC_role_divorce& request);
    void onReward(const NET_SIC_get_qbjj_reward& request);
    void onInvite(const NET_SIC_invite_practice& request);
    void onInviteReply(const NET_SIC_invite_practice_reply& request);
    void onCancel(const NET_SIC_cancel_practice& request);
    void onWhere(const NET_SIC_get_enemy_position& request);
};
