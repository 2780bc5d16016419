// The display of a new level.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

class PlayerLevelsUpUi : public Node {
public:
    static Ref<PlayerLevelsUpUi> openUi();
    void set_data(Node* role, int level);
};
