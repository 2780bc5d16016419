// The icons of a player's titles, above the name plate.
#pragma once

#include "foundation/EngineNames.h"

class PlayerTitleUi {
public:
    PlayerTitleUi();

    Node* getNode() const;
    void clear();
    void addTitle(int titleId);

private:
    Ref<Node> node_;
};
