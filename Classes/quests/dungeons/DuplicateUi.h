// The dungeon list: a carousel of the dungeons' pictures with the chosen one in the middle, its description, level,
// money and rewards, today's entries, and the challenge that carries the player there.
#pragma once

#include "ui/windows/Window.h"

class DuplicateUiLayer;

class DuplicateUi : public Window<kUiDuplicate, DuplicateUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Empty while the window is closed.
    Rect getTiaozhanBtnRect() const;
};
