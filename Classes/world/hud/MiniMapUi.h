// The mini map and the function buttons around it.
#pragma once

#include "foundation/EngineNames.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "render/Texture.h"
#include "scene/Layer.h"

// Offers the rest of the game a layer that is told what to display, such as the map size, the
// focus point, the area name and the experience. Its own methods report nothing back except
// through two getters, which hand out plain pointers. Create it with create and hold the Ref.
class MiniMapUi : public engine::Layer {
public:
    static Ref<MiniMapUi> create() { return make<MiniMapUi>(); }
    GameAssistantUiNode* get_GameAssistantNode() const;
    Node* getServerActivityBtn() const;
    void set_EXP(float percent);
    void setMapSize(int width, int height);
    void onFocusPointChanged(Vec2 point);
    void changeAreaName(const std::string& name);
    void stopShouChongAnimation();
    void set_XiaoGuiStatus(int status);
    void setBackgroundTexture(engine::Texture* texture);
    void del_groupBtnLights_N();
    void show_Privilege();
    void setShouChongIconVisible(bool visible);
    void HideShouChongBtn();
    void updateAnimation();
    void add_groupBtnLights_N();
    void mainShowUi(bool show);
    void showBtnGroupNode(bool show);
};
