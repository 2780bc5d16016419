// The root of what is on the screen. It can be filled before the director runs it.
#pragma once

#include "scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Ref<Scene> create() { return make<Scene>(); }

    Scene();
};

} // namespace engine
