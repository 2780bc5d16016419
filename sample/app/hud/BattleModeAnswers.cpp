// The stand-in server accepts every change of the battle mode.
#include "app/hud/HudMessages.h"
#include "server/Answers.h"

namespace {

class BattleModeAnswers : public Answers {
public:
    explicit BattleModeAnswers(StandInServer& server) : Answers(server) { answer(&BattleModeAnswers::onChange); }

private:
    void onChange(const NET_SIC_change_pk_value& request) { send(NET_SIS_change_pk_state{.mode = {request.mode}}); }
};

const RegisterAnswers<BattleModeAnswers> registration;

} // namespace
