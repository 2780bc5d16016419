// The question mark that stands and walks for a role until the server has said what it is.
#pragma once

#include "world/roles/Role.h"

class EffectSprite;

class RoleProxy : public Role {
public:
    RoleProxy();

    void initFsm() override;
    void loadAnimate() override;
    void update(float seconds) override;
    void setAlpha(bool halfTransparent) override;

private:
    bool takeFirstState() override;

    Ref<EffectSprite> body_;
};
