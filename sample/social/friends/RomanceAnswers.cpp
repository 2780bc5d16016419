/*
 * Answers requests about gifts of flowers, marriage, practising together and where a role stands.
 * A marriage is two entries in spouses, one for each direction, which the handlers write and erase
 * together, while practicePartner holds a single role. The player's own proposal or invitation is
 * echoed at once, but only kBride accepts it, after a short delay. Offers made to the player are
 * settled in the two reply handlers.
 */
#include "social/friends/RomanceAnswers.h"

#include "items/SampleInventory.h"
#include "world/SampleWorld.h"
#include "world/roles/RoleMessages.h"

namespace {

constexpr ItemTypeId kFlower = 1400027;
// Gift kinds count from 1, so kind 1 is found at index 0.
constexpr std::array kFlowersOfKind{1, 9, 99};
constexpr int64_t kIngotsPerFlower = 10;
constexpr uint32_t kPracticeStateBit = 0x01000000;
constexpr int kNoSuchRole = 39;

const RegisterAnswers<RomanceAnswers> registration;

} // namespace

RomanceAnswers::RomanceAnswers(StandInServer& server) : Answers(server) {
    answer(&RomanceAnswers::onGift, &RomanceAnswers::onPropose, &RomanceAnswers::onProposeReply,
           &RomanceAnswers::onDivorce, &RomanceAnswers::onReward, &RomanceAnswers::onInvite,
           &RomanceAnswers::onInviteReply, &RomanceAnswers::onCancel, &RomanceAnswers::onWhere);
}

SampleWorld& RomanceAnswers::world() const {
    return feature<SampleWorld>();
}

RoleId RomanceAnswers::playerId() const {
    return world().player().id;
}

void RomanceAnswers::onGift(const NET_SIC_send_gift& request) {
    using Answer = NET_SIS_send_gift_to_friend;
    if (request.giftKind < 1 || request.giftKind > kFlowersOfKind.size() || !world().find(request.recipientId))
        return send(Answer{.result = Answer::kRecipientAway});
    SampleInventory& bag = feature<SampleInventory>();
    // For kind 2, 9 flowers are needed. With 4 in the bag the other 5 cost 50 diamonds, and the
    // gift brings 90 charm.
    const int needed = kFlowersOfKind[request.giftKind - 1];
    const int owned = std::min(needed, bag.count(kFlower));
    const int64_t price = (needed - owned) * kIngotsPerFlower;
    // Checked before anything is taken, so a refused gift leaves flowers and diamonds as they
    // were.
    if (bag.money(Currency::Diamonds) < price)
        return send(Answer{.result = Answer::kNoFlowers});
    if (owned > 0)
        bag.take(kFlower, owned);
    bag.changeMoney(Currency::Diamonds, -price);
    flowersGiven += needed;
    send(Answer{.senderId = playerId(), .giftKind = request.giftKind, .charm = needed * kCharmPerFlower});
}

void RomanceAnswers::onPropose(const NET_SIC_male_propose& request) {
    send(NET_SIS_propose_to_both{.proposerId = playerId()});
    if (request.partnerId != kBride)
        return;
    // Nothing is recorded until the answer comes. A proposal to another role ends with the echo
    // above.
    server().after(kAnswerSeconds, [this] {
        spouses[playerId()] = kBride;
        spouses[kBride] = playerId();
        send(NET_SIS_propose_reply_to_both{.proposerId = playerId(), .answererId = kBride});
    });
}

void RomanceAnswers::onProposeReply(const NET_SIC_propose_reply& request) {
    // A refusal changes nothing and sends nothing.
    if (!request.agree)
        return;
    spouses[playerId()] = request.proposerId;
    spouses[request.proposerId] = playerId();
    send(NET_SIS_propose_reply_to_both{.proposerId = request.proposerId, .answererId = playerId()});
}

void RomanceAnswers::onDivorce(const NET_SIC_role_divorce&) {
    const auto spouse = spouses.find(playerId());
    if (spouse == spouses.end())
        return;
    // The partner's entry goes first, because its key is read through the iterator that the next
    // line makes invalid. Erasing another entry of a map leaves this iterator usable.
    spouses.erase(spouse->second);
    spouses.erase(spouse);
    send(NET_SIS_role_divorce_to_both{.roleId = playerId()});
}

void RomanceAnswers::onReward(const NET_SIC_get_qbjj_reward&) {
    send(NET_SIS_get_qbjj_reward{.result = 0});
}

void RomanceAnswers::onInvite(const NET_SIC_invite_practice& request) {
    const RoleId self = playerId();
    send(NET_SIS_invite_practice_to_both{.inviterId = self, .gold = request.gold});
    if (request.inviteeId != kBride)
        return;
    server().after(kAnswerSeconds, [this, self] {
        practicePartner = kBride;
        send(NET_SIS_invite_practice_to_src{.firstId = self, .secondId = kBride});
    });
}

void RomanceAnswers::onInviteReply(const NET_SIC_invite_practice_reply& request) {
    if (!request.agree)
        return;
    practicePartner = request.inviterId;
    // The inviter is named first, here the other role; in onInvite it is the player.
    send(NET_SIS_invite_practice_to_src{.firstId = request.inviterId, .secondId = playerId()});
}

void RomanceAnswers::onCancel(const NET_SIC_cancel_practice&) {
    // Cleared and reported even when there was no partner.
    practicePartner = kNoId;
    send(MessageWriter(NET_SIS_unset_role_state{.roleId = playerId(), .stateBits = kPracticeStateBit})
             .append(uint32_t{0}));
}

void RomanceAnswers::onWhere(const NET_SIC_get_enemy_position& request) {
    // Works for any role the world can find, whatever its relation to the player.
    const SampleRole* role = world().find(request.roleId);
    if (!role)
        return send(NET_SIS_get_enemy_position{.result = kNoSuchRole});
    send(NET_SIS_get_enemy_position{
        .x = role->position.x, .y = role->position.y, .mapId = world().idOfMap(role->map), .result = 0});
}
