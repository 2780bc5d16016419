// The fireworks of the bonfire party on the stand-in server: an order pressed on the activity buttons sets off as
// many fireworks as its kind says, the longest order all four.
#pragma once

#include "quests/activities/FireworkMessages.h"
#include "server/Answers.h"

class FireworkAnswers : public Answers {
public:
    explicit FireworkAnswers(StandInServer& server);

private:
    void onFireworks(const NET_SIC_yanhua& request);
};
