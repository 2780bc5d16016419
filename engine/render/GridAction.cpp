/*
 * Bends a sprite's picture by moving the vertices of a grid that the action and the sprite both
 * hold.
 */
#include "render/GridAction.h"

#include "core/Log.h"
#include "render/Sprite.h"

namespace engine {

void GridAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // If the target is no sprite, update() then finds no grid and does nothing.
    grid_.reset();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!ensure(sprite))
        return;
    grid_ = make<Grid>(sprite->pictureArea(), columns_, rows_);
    sprite->setGrid(grid_);
    update(0);
}

void GridAction::update(float progress) {
    if (!grid_ || !target())
        return;
    for (int row = 0; row <= grid_->rows(); ++row) {
        // Displacing the original place, not the current one, keeps steps from adding up.
        for (int column = 0; column <= grid_->columns(); ++column)
            grid_->setVertex(column, row, displace(grid_->originalVertex(column, row), progress));
    }
}

} // namespace engine
