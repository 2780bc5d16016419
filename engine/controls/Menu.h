// Picture-only buttons, and the layer that groups them under one touch priority.
#pragma once

#include "controls/Pressable.h"

namespace engine {

class MenuItem : public Pressable {
public:
    static Ref<MenuItem> create(SpriteFrame* normal = nullptr, SpriteFrame* highlighted = nullptr,
                                SpriteFrame* disabled = nullptr);

    /// Takes the touch priority of the menu that it is in.
    void onEnter() override;
};

/// Its items are its children.
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }

    Menu();

    void setTouchPriority(int priority) override;
};

} // namespace engine
