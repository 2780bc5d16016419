// The stand-in's rankings, from the rows of SampleRank. The guilds that they list and that the world lacks are founded
// when the guild list is first asked for.
#pragma once

#include "server/Answers.h"
#include "social/ranking/RankMessages.h"

struct SampleRankRow;

class RankAnswers : public Answers {
public:
    explicit RankAnswers(StandInServer& server);

private:
    /// Names the listed roles that are on no map, so that the client can ask for them.
    void introduceListed();
    template <class Answer, class Entry>
    void sendList(int list, Entry (*entryOf)(const SampleRankRow&));
    void foundListedGuilds();

    void onLevel(const NET_SIC_get_level_rank& request);
    void onJustice(const NET_SIC_get_justice_rank& request);
    void onLadder(const NET_SIC_get_1v1_rank& request);
    void onGuild(const NET_SIC_get_guild_rank& request);
    void onSex(const NET_SIC_get_role_sex& request);

    bool introduced_ = false;
};
