// A node whose children show only inside the upright bounds of its content size, wherever it moves.
#pragma once

#include "scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    static Ref<ClipNode> create(Size size);

protected:
    void visitContent() override;
};

} // namespace engine
