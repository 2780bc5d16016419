/*
 * Keeps menu items on their menu's touch priority, both when it changes and when an item enters
 * the scene.
 */
#include "controls/Menu.h"

namespace engine {

Ref<MenuItem> MenuItem::create(SpriteFrame* normal, SpriteFrame* highlighted, SpriteFrame* disabled) {
    Ref<MenuItem> item = make<MenuItem>();
    item->setFrames(normal, highlighted, disabled);
    return item;
}

void MenuItem::onEnter() {
    if (const auto* menu = dynamic_cast<const Menu*>(parent()))
        setTouchPriority(menu->touchPriority());
    Pressable::onEnter();
}

Menu::Menu() {
    Layer::setTouchPriority(Control::kDefaultTouchPriority);
}

// Reaches direct children only, as onEnter() does; an item nested deeper keeps its own priority.
void Menu::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            item->setTouchPriority(priority);
    }
}

} // namespace engine
