// The portrait of the selected target. A player's opens a panel of things to do with that player.
#pragma once

#include "app/hud/HeadBars.h"
#include "scene/Layer.h"

class Role;
class SelectRoleHeadUiLoaderLayer;

class SelectRoleHeadUi : public engine::Layer {
public:
    /// Null when the layout is missing.
    static Ref<SelectRoleHeadUi> create() { return make<SelectRoleHeadUi>(); }
    bool init() override;

    /// Shows the selected role with its bars, name and level, or hides the portrait when there is none or it is a
    /// creature that shows no portrait.
    void showRole(Role* role);
    /// Takes the role's portrait, and the actions that suit it.
    void updateHead(Role* role);
    void setHeadScale(float scale);
    void onHpChanged(int hp, int maxHp) { bars_.showHp(hp, maxHp); }
    void onMpChanged(int mp, int maxMp) { bars_.showMp(mp, maxMp); }
    void setRoleName(const std::string& name);
    void setRoleName(std::u16string_view name);
    void setLevel(int level);

    void showUi(bool show, bool withButtons);
    /// Follows the rest of the heads-up display, without forgetting whether there is a target.
    void showUiResident(bool show);
    /// Opens or closes the panel of actions.
    void setBtnVisible(bool open);

private:
    void onPortraitTouched();

    SelectRoleHeadUiLoaderLayer* root_ = nullptr;
    Sprite* portrait_ = nullptr;
    float homeY_ = 0;
    HeadBars bars_;
    bool shown_ = false;
};
