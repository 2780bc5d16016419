// The painted background and the version label of the scenes before the world.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

class MarkupLabel;

class MovingBackGround {
public:
    MovingBackGround();

    void addToParent(Node* parent);
    /// The label alone, for a scene whose layout brings a backdrop of its own.
    void addVersionTo(Node* parent);
    void removeFromParent();

    /// Does nothing once there is a label.
    void setVersion(const std::string& version);
    std::string getVersion() const;

private:
    Ref<Sprite> picture_;
    Ref<MarkupLabel> label_;
};
