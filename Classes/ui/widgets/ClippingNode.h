// A node that shows its children only inside its own rectangle.
#pragma once

#include "foundation/EngineNames.h"
#include "render/ClipNode.h"

/// While its bottom left corner is off the screen, to the left or below, it clips nothing.
class ClippingNode : public engine::ClipNode {
public:
    static Ref<ClippingNode> create() { return make<ClippingNode>(); }

protected:
    void visitContent() override;
};
