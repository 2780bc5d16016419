#include "social/team/TeamMgr.h"

TeamMgr* TeamMgr::getInstance() {
    return &singleton<TeamMgr>();
}

// TODO(team): the members, handlers and requests.
void TeamMgr::Init() {}
void TeamMgr::Init_Signal() {}
void TeamMgr::Destroy() {}
void TeamMgr::Refresh_GroupInfo() {}
uint32_t TeamMgr::teamId() const {
    return kNoId;
}
std::vector<tagTeammateData> TeamMgr::members() const {
    return {};
}
bool TeamMgr::is_teammate(RoleId) const {
    return false;
}
void TeamMgr::MakeTeammate(RoleId) {}
void TeamMgr::InviteRemoteRoleJoinTeam(RoleId) {}
