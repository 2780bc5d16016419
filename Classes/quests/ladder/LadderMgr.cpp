#include "quests/ladder/LadderMgr.h"

LadderMgr* LadderMgr::getInstance() {
    return &singleton<LadderMgr>();
}

// TODO(ladder): the handlers, the match state and the requests.
void LadderMgr::init() {}
void LadderMgr::destroy() {}
void LadderMgr::update(float) {}
void LadderMgr::clearQueued() {}
bool LadderMgr::isVsBattle() const {
    return false;
}
bool LadderMgr::isQueued() const {
    return false;
}
int LadderMgr::vsType() const {
    return kNoMatch;
}
int LadderMgr::fightPhase() const {
    return 0;
}
void LadderMgr::addLocalDeathNum() {}
bool LadderMgr::isHoldingMapChange() const {
    return false;
}
void LadderMgr::storeMapChange(ByteView) {}
void LadderMgr::on1v1Apply() {}
void LadderMgr::on3v3_apply() {}
