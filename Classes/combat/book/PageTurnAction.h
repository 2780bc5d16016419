// Curls a sprite away like a page that is turned. It shows the picture mirrored in both axes.
#pragma once

#include "render/GridAction.h"

class PageTurnAction : public engine::GridAction {
public:
    using GridAction::GridAction;

    void startWithTarget(engine::Node* target) override;

private:
    engine::Vec3 displace(engine::Vec3 original, float progress) const override;

    engine::Size page_;
};
