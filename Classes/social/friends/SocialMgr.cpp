#include "social/friends/SocialMgr.h"

#include "foundation/EngineNames.h"

SocialMgr* SocialMgr::getInstance() {
    return &singleton<SocialMgr>();
}

// TODO(friends): the lists, handlers and requests.
void SocialMgr::Init() {}
void SocialMgr::Destroy() {}
void SocialMgr::onAddFriend(RoleId) {}
void SocialMgr::InvitePlayerCompractice(RoleId, int) {}
void SocialMgr::AgreeCompractice() {}
void SocialMgr::DisagreeCompractice() {}
void SocialMgr::CancelCompractice() {}
bool SocialMgr::has_black(RoleId) const {
    return false;
}
void SocialMgr::add_LatelyPerson(RoleId) {}
