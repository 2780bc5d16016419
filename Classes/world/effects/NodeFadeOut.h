// An action that fades a node out together with all its descendants. It can be neither reversed nor copied.
#pragma once

#include "actions/Action.h"
#include "foundation/EngineNames.h"

class NodeFadeOut : public engine::IntervalAction {
public:
    static Ref<NodeFadeOut> create(float seconds) { return make<NodeFadeOut>(seconds); }

    using IntervalAction::IntervalAction;

    void update(float progress) override;

    static void setNodeOpacity(Node* node, uint8_t opacity);
};
