/*
 * Keeps a role's name and guild name, each with a colour of its own, for the getters in the header
 * to hand back. Each of these four setters overwrites one field and touches no other, so they may
 * be called in any order.
 */
#include "world/hud/RoleHeadBloodUi.h"

// TODO(hud): showing the names, the VIP mark and the bars.
void RoleHeadBloodUi::initPlayer() {}
void RoleHeadBloodUi::HideName() {}
void RoleHeadBloodUi::setVip(int) {}
void RoleHeadBloodUi::setRedLip(bool) {}
void RoleHeadBloodUi::setBlood(int, int) {}
void RoleHeadBloodUi::set_mp(int, int) {}
void RoleHeadBloodUi::set_levels(int) {}
void RoleHeadBloodUi::set_nlevelsEx(int) {}
void RoleHeadBloodUi::setHpVisiable(bool) {}

void RoleHeadBloodUi::setName(const std::string& name) {
    name_ = name;
}

void RoleHeadBloodUi::setNameColor(Color color) {
    nameColor_ = color;
}

void RoleHeadBloodUi::setGuildName(const std::string& name) {
    guildName_ = name;
}

void RoleHeadBloodUi::setGuildNameColor(Color color) {
    guildNameColor_ = color;
}

float RoleHeadBloodUi::getUiHeight() const {
    return 0;
}
