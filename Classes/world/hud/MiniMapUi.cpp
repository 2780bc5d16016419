/*
 * Gives the methods of the mini map bodies that do nothing, so calls to them leave the layer as it
 * was.
 */
#include "world/hud/MiniMapUi.h"

// TODO(hud): the mini map and its buttons.
void MiniMapUi::showBtnGroupNode(bool) {}
void MiniMapUi::mainShowUi(bool) {}
void MiniMapUi::updateAnimation() {}
void MiniMapUi::add_groupBtnLights_N() {}
void MiniMapUi::HideShouChongBtn() {}
void MiniMapUi::set_EXP(float) {}
void MiniMapUi::setMapSize(int, int) {}
void MiniMapUi::onFocusPointChanged(Vec2) {}
void MiniMapUi::changeAreaName(const std::string&) {}
void MiniMapUi::stopShouChongAnimation() {}
void MiniMapUi::set_XiaoGuiStatus(int) {}
void MiniMapUi::setBackgroundTexture(engine::Texture*) {}
void MiniMapUi::del_groupBtnLights_N() {}
void MiniMapUi::show_Privilege() {}
void MiniMapUi::setShouChongIconVisible(bool) {}
// Returns null, as getServerActivityBtn does, so callers have to test the pointer before they use
// it.
GameAssistantUiNode* MiniMapUi::get_GameAssistantNode() const {
    return nullptr;
}
Node* MiniMapUi::getServerActivityBtn() const {
    return nullptr;
}
