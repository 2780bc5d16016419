/*
 * Keeps friends, a blacklist and a card for each role, and answers the client's requests to read
 * or change them. The list handlers work on the player's record through own and take level, class
 * and sex from the world through describe when they answer, so those details are not stored here.
 * A new friendship is also emitted as a signal, which GuildAnswers uses to start an invitation.
 */
#include "social/friends/FriendAnswers.h"

#include "world/SampleWorld.h"

namespace {

constexpr int kNotOnline = 1;

const RegisterAnswers<FriendAnswers> registration;

} // namespace

FriendAnswers::FriendAnswers(StandInServer& server) : Answers(server) {
    answer(&FriendAnswers::onLoaded, &FriendAnswers::onBefriend, &FriendAnswers::onUnfriend,
           &FriendAnswers::onBlacklist, &FriendAnswers::onForgive, &FriendAnswers::onStates, &FriendAnswers::onGetCard,
           &FriendAnswers::onSetCard);
}

// The lookup creates an empty record on first use, so callers need no check for a player without
// one.
FriendAnswers::Relations& FriendAnswers::own() {
    return relations[feature<SampleWorld>().player().id];
}

// A role the world cannot find still gets a full entry, with the defaults of SampleRole and online
// false. Callers use that flag to tell whether the role was found.
WireFriend FriendAnswers::describe(RoleId id) {
    const SampleRole* found = feature<SampleWorld>().find(id);
    const SampleRole role = found ? *found : SampleRole();
    return {.roleId = id,
            .online = found != nullptr,
            .level = role.level,
            .classType = role.roleClass,
            .sex = static_cast<uint8_t>(role.sex)};
}

void FriendAnswers::onLoaded(const NET_SIC_load_complete&) {
    // The count must match the entries appended after it. Both come from the same set, and an
    // empty one sends a count of 0.
    MessageWriter friends(NET_SIS_send_friend_list{.count = static_cast<int32_t>(own().friends.size())});
    for (const RoleId id : own().friends)
        friends.append(describe(id));
    send(friends);

    MessageWriter blacklist(NET_SIS_send_black_list{.count = static_cast<int32_t>(own().blacklist.size())});
    for (const RoleId id : own().blacklist) {
        const WireFriend role = describe(id);
        blacklist.append(WireBlacklisted{id, role.level, role.classType, role.sex});
    }
    send(blacklist);
}

void FriendAnswers::onBefriend(const NET_SIC_role_make_friend& request) {
    using Answer = NET_SIS_role_make_friend;
    const RoleId id = request.roleId;
    const WireFriend role = describe(id);
    if (!role.online)
        return send(Answer{.result = kNotOnline});
    if (own().blacklist.contains(id))
        return send(Answer{.result = Answer::kBlacklisted});
    // Inserting both tests and adds, so it has to follow the other checks; otherwise a refused
    // role would stay in the list.
    if (!own().friends.insert(id).second)
        return send(Answer{.result = Answer::kAlreadyFriend});
    send(Answer{.roleId = id, .online = true, .level = role.level, .classType = role.classType, .sex = role.sex});
    // Emitted after the answer, when the friend is already in the set.
    befriended.emit(id);
}

void FriendAnswers::onUnfriend(const NET_SIC_role_cancel_friend& request) {
    own().friends.erase(request.roleId);
    send(NET_SIS_role_cancel_friend{.roleId = request.roleId});
}

void FriendAnswers::onBlacklist(const NET_SIC_move_to_black_list& request) {
    using Answer = NET_SIS_move_to_black_list;
    const WireFriend role = describe(request.roleId);
    if (!own().blacklist.insert(role.roleId).second)
        return send(Answer{.result = Answer::kAlreadyListed});
    // Together with the blacklist check in onBefriend, this keeps a role from being friend and
    // blacklisted at once.
    own().friends.erase(role.roleId);
    send(Answer{.roleId = role.roleId, .level = role.level, .classType = role.classType, .sex = role.sex});
}

void FriendAnswers::onForgive(const NET_SIC_delete_black_list& request) {
    own().blacklist.erase(request.roleId);
    send(NET_SIS_delete_black_list{.roleId = request.roleId});
}

void FriendAnswers::onStates(const NET_SIC_update_friend_state&) {
    MessageWriter states(NET_SIS_update_friend_state{.count = static_cast<int32_t>(own().friends.size())});
    for (const RoleId id : own().friends) {
        const WireFriend role = describe(id);
        states.append(WireFriendState{id, role.online, role.level});
    }
    send(states);
}

void FriendAnswers::onGetCard(const NET_SIC_get_role_card& request) {
    // Asking for the card of a role without a record creates an empty one and sends it.
    const tagRoleSocialInfo& card = relations[request.roleId].card;
    const NET_SIS_get_role_card record{.roleId = request.roleId,
                                       .constellation = card.constellation,
                                       .address = card.address,
                                       .signatureBytes = sizeof card.signature};
    send(MessageWriter(record).append(card.signature));
}

void FriendAnswers::onSetCard(const NET_SIC_set_role_card& request) {
    own().card = {request.constellation, request.address, request.signature};
    send(NET_SIS_set_role_card{.roleId = request.roleId});
}
