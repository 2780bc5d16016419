// The server's event flags on the stand-in server, which it sends once the player's first map has loaded.
#pragma once

#include "quests/activities/ActivityMessages.h"
#include "server/Answers.h"

class ActivityAnswers : public Answers {
public:
    explicit ActivityAnswers(StandInServer& server);

    /// What the next entry into the world sends.
    NET_SIS_Get_Yun_Data flags{};

private:
    bool flagsSent_ = false;
};
