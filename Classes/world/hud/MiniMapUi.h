// The mini map and the function buttons around it.
#pragma once

#include "scene/Layer.h"

class MiniMapUi : public engine::Layer {
public:
    void HideShouChongBtn();
    void updateAnimation();
    void add_groupBtnLights_N();
    void mainShowUi(bool show);
    void showBtnGroupNode(bool show);
};
