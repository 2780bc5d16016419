// The stand-in's login server, and the game server's welcome. It lets every account in.
#pragma once

#include "app/login/LoginMessages.h"
#include "server/Answers.h"

class LoginAnswers : public Answers {
public:
    /// Of the sample server list: the first keeps players in a queue for a while, and the second refuses them.
    static constexpr auto kFullServer = "落雪飞霜";
    static constexpr auto kClosedServer = "幽谷古洞";

    static constexpr uint32_t kFirstPassValue = 0x51A7E001;
    static constexpr uint32_t kSecondPassValue = 0x51A7E002;

    explicit LoginAnswers(StandInServer& server);

private:
    void onProof(const NET_C2L_proof_third& request);
    void onJoin(const NET_SIC_join_game& request);
    void queue(int playersAhead);
    void admit();
};
