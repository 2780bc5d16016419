// The root of the target's portrait: it slides the panel of actions and carries them out.
#pragma once

#include "ui/layout/UiLayer.h"

#include <array>

class Role;

class SelectRoleHeadUiLoaderLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;

    void setBtnVisible(bool open);
    /// Sizes the panel for its six actions, or for the invitation to dual practice as well.
    void arrangePanel(bool withCourting);

private:
    static constexpr int kButtonCount = 7;

    Vec2 panelPlace() const;

    void onSiliaoBtnPressed();
    void onLookUpBtnPressed();
    void onGuanZhuBtnPressed();
    void onZuDuiBtnPressed();
    void onRuHuiBtnPressd();
    void onLoveYourBtn();
    void onJiaoYiBtnPressed();

    Node* clip_ = nullptr;
    Node* panel_ = nullptr;
    std::array<Vec2, kButtonCount> buttonPlaces_{};
    bool panelOpen_ = false;
};
