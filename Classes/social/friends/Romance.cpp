// The social manager's flowers, marriage and dual practice.
#include "social/friends/SocialMgr.h"

// TODO(romance): the handlers and requests.
void SocialMgr::registerRomanceHandlers() {}
void SocialMgr::InvitePlayerCompractice(RoleId, int) {}
void SocialMgr::AgreeCompractice() {}
void SocialMgr::DisagreeCompractice() {}
void SocialMgr::CancelCompractice() {}
