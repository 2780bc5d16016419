// Shows the client what another player wears and is worth.
#pragma once

#include "items/inspect/InspectMessages.h"
#include "server/Answers.h"

#include <map>
#include <vector>

class InspectAnswers : public Answers {
public:
    explicit InspectAnswers(StandInServer& server);

    /// By player; those who are not listed wear nothing.
    std::map<RoleId, std::vector<tagEquipViewInfo>> equipment;

private:
    void onInspect(const NET_SIC_get_remote_role_equip_info& request);
};
