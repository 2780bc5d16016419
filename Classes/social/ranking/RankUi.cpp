#include "social/ranking/RankUi.h"

// TODO(ranking): the window.
Ref<Node> RankUi::openUi() {
    return nullptr;
}
void RankUi::updateData(int) {}
void RankUi::updateRoleName(int, int, RoleId, const std::string&) {}
void RankUi::updateGuildName(int, int, uint32_t, const std::string&) {}
void RankUi::updateNoOneSprite() {}
RankUiLayer* RankUi::getUiLayer() {
    return nullptr;
}
