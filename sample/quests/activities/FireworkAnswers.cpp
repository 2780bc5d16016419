/*
 * Answers a firework order with a count equal to the order's kind, so kind 4 yields a count of 4.
 */
#include "quests/activities/FireworkAnswers.h"

namespace {

const RegisterAnswers<FireworkAnswers> registration;

} // namespace

FireworkAnswers::FireworkAnswers(StandInServer& server) : Answers(server) {
    answer(&FireworkAnswers::onFireworks);
}

void FireworkAnswers::onFireworks(const NET_SIC_yanhua& request) {
    send(NET_SIS_yanhua{.count = request.kind});
}
