#include "world/hud/SelectRoleHeadUi.h"

// TODO(hud): the portrait, its bars and the panel of actions.
void SelectRoleHeadUi::setBtnVisible(bool) {}
void SelectRoleHeadUi::showUiResident(bool) {}
void SelectRoleHeadUi::showUi(bool, bool) {}
void SelectRoleHeadUi::updateHead(Role*) {}
void SelectRoleHeadUi::setHeadScale(float) {}
void SelectRoleHeadUi::onHpChanged(int, int) {}
void SelectRoleHeadUi::onMpChanged(int, int) {}
void SelectRoleHeadUi::setRoleName(const std::string&) {}
void SelectRoleHeadUi::setLevel(int) {}
