// The stand-in's masters and prentices. 云中鹤 takes anyone who asks as a prentice; the relations are sent when the
// player has loaded the world.
#pragma once

#include "server/Answers.h"
#include "social/prentice/PrenticeMessages.h"
#include "world/WorldMessages.h"

#include <vector>

class PrenticeAnswers : public Answers {
public:
    static constexpr RoleId kMaster = 101;
    static constexpr uint32_t kTeaching = 500;
    static constexpr float kAnswerSeconds = 0.5F;

    explicit PrenticeAnswers(StandInServer& server);

    /// The player's relations, as the server describes them.
    std::vector<WireMPMember> members;

private:
    RoleId playerId() const;
    void sendMembers();

    void onLoaded(const NET_SIC_load_complete& request);
    void onApply(const NET_SIC_make_master& request);
    void onInvite(const NET_SIC_make_prentice& request);
    void onTeach(const NET_SIC_Master_teach_Prentice& request);
    void onGoodbye(const NET_SIC_say_goodbye_to_master& request);
    void onBreak(const NET_SIC_master_prentice_break& request);
};
