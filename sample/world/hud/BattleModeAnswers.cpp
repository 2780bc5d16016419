// The stand-in server accepts every change of the battle mode.
#include "server/Answers.h"
#include "world/hud/HudMessages.h"

namespace {

class BattleModeAnswers : public Answers {
public:
    explicit BattleModeAnswers(StandInServer& server) : Answers(server) { answer(&BattleModeAnswers::onChange); }

private:
    void onChange(const NET_SIC_change_pk_value& request) { send(NET_SIS_change_pk_state{.mode = {request.mode}}); }
};

const RegisterAnswers<BattleModeAnswers> registration;

} // namespace
