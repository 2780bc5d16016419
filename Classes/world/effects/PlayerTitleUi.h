// The icons of a player's titles, above the name plate.
#pragma once

#include "foundation/EngineNames.h"

class PlayerTitleUi {
public:
    PlayerTitleUi();

    /// The parent of the icons, which the player adds to its plate.
    Node* getNode() const;

    void clear();
    /// A title without a row is ignored.
    void addTitle(int titleId);
    void removeTitle(int titleId);
    /// Lifts every icon to just above the height `y`.
    void setoPosY(float y);

private:
    Ref<Node> node_;
    int count_ = 0;
};
