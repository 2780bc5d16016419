// The local player's team.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/MapId.h"

#include <cstdint>
#include <string>
#include <vector>

struct tagTeammateData {
    RoleId roleId = kNoId;
    std::string name;
    Vec2 position;
    MapId mapId{};
};

class TeamMgr {
public:
    static TeamMgr* getInstance();

    void Init();
    void Init_Signal();
    void Destroy();
    void Refresh_GroupInfo();
    uint32_t teamId() const;
    std::vector<tagTeammateData> members() const;
    bool is_teammate(RoleId roleId) const;
    void InviteRemoteRoleJoinTeam(RoleId roleId);
    void MakeTeammate(RoleId roleId);
};
