// What players, monsters and NPCs have in common: a body that can be scaled and casts a shadow.
#pragma once

#include "world/roles/Role.h"

class FigureRole : public Role {
public:
    void setAlpha(bool halfTransparent) override;
    void setScale(int scale) override;
    void getRoleShadowData(RoleShadowData& data) const override;

protected:
    using Role::Role;

    void createFigure();

    /// A new sprite that looks as `sprite` does at this moment.
    static Ref<Sprite> snapshotOf(const Sprite& sprite);

    /// Holds the body and whatever it wears. Both are null until initFsm().
    Ref<Node> container_;
    Ref<Sprite> body_;
};
