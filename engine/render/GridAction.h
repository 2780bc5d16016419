// The base of effects that bend a sprite's picture over time, such as a turning page.
#pragma once

#include "actions/Action.h"
#include "render/Grid.h"

namespace engine {

/// Lays a fresh grid over its target, which must be a Sprite, at every start. The sprite keeps its last shape
/// afterwards, until Sprite::setGrid(nullptr).
class GridAction : public IntervalAction {
public:
    GridAction(float seconds, int columns, int rows) : IntervalAction(seconds), columns_(columns), rows_(rows) {}

    void startWithTarget(Node* target) override;
    void update(float progress) final;

protected:
    /// Where the vertex that started at `original` is at `progress`.
    virtual Vec3 displace(Vec3 original, float progress) const = 0;

private:
    int columns_;
    int rows_;
    Ref<Grid> grid_;
};

} // namespace engine
