/*
 * Keeps one list of the player's relations and answers the requests that change it. A request to
 * become a prentice or to take one is refused at once, or else completed after kAnswerSeconds,
 * when the list changes and the client is told. Goodbye and break change the list at once and
 * announce the departure. The whole list goes out when the client has loaded the world and after a
 * master is gained; a new prentice is sent alone.
 */
#include "social/prentice/PrenticeAnswers.h"

#include "world/SampleWorld.h"

namespace {

constexpr int kMasterRefuses = 7;
constexpr int kPrenticeRefuses = 17;

const RegisterAnswers<PrenticeAnswers> registration;

} // namespace

PrenticeAnswers::PrenticeAnswers(StandInServer& server) : Answers(server) {
    answer(&PrenticeAnswers::onLoaded, &PrenticeAnswers::onApply, &PrenticeAnswers::onInvite, &PrenticeAnswers::onTeach,
           &PrenticeAnswers::onGoodbye, &PrenticeAnswers::onBreak);
}

RoleId PrenticeAnswers::playerId() const {
    return feature<SampleWorld>().player().id;
}

void PrenticeAnswers::sendMembers() {
    send(
        MessageWriter(NET_SIS_master_and_prentices{.count = static_cast<uint8_t>(members.size())}).appendList(members));
}

void PrenticeAnswers::onLoaded(const NET_SIC_load_complete&) {
    if (!members.empty())
        sendMembers();
}

void PrenticeAnswers::onApply(const NET_SIC_make_master& request) {
    if (request.masterId != kMaster)
        return send(NET_SIS_make_master{.result = kMasterRefuses});
    server().after(kAnswerSeconds, [this] {
        members.push_back({.roleId = kMaster, .relation = 1});
        send(NET_SIS_make_prentice_result_to_prentice{.masterId = kMaster});
        sendMembers();
    });
}

void PrenticeAnswers::onInvite(const NET_SIC_make_prentice& request) {
    if (!feature<SampleWorld>().find(request.prenticeId))
        return send(NET_SIS_make_prentice{.result = kPrenticeRefuses});
    // The id is copied into the closure because request is a reference, and the closure runs after
    // this call has returned.
    server().after(kAnswerSeconds, [this, id = request.prenticeId] {
        const WireMPMember prentice{.roleId = id, .relation = 3};
        members.push_back(prentice);
        send(NET_SIS_make_master_result_to_master{.prenticeId = id});
        send(NET_SIS_new_prentice{.member = prentice});
    });
}

void PrenticeAnswers::onTeach(const NET_SIC_Master_teach_Prentice& request) {
    send(NET_SIS_Master_teach_Prentice{.roleId = request.prenticeId, .amount = kTeaching});
}

void PrenticeAnswers::onGoodbye(const NET_SIC_say_goodbye_to_master&) {
    // Relation 1 is what onApply gives the master. Prentices, which onInvite adds with relation 3,
    // stay in the list.
    std::erase_if(members, [](const WireMPMember& member) { return member.relation == 1 || member.relation == 2; });
    send(NET_SIS_prentice_graduate{.roleId = playerId()});
}

void PrenticeAnswers::onBreak(const NET_SIC_master_prentice_break& request) {
    // With kNoId as prenticeId the player is the one who leaves, and the reply's flag is false.
    // With 131 the reply names 131 and the flag is true.
    const RoleId leaving = request.prenticeId == kNoId ? playerId() : request.prenticeId;
    std::erase_if(members, [leaving](const WireMPMember& member) { return member.roleId == leaving; });
    send(NET_SIS_master_prentice_break{.flag = request.prenticeId != kNoId, .roleId = leaving});
}
