/*
 * Wraps the engine's buttons so that callers can pass a null pointer, which each setter tests
 * before touching the button. createControlButton builds on the setters: frames first, then the
 * title, then a size taken from the frame just set. The last two functions walk a node tree
 * instead, and differ in whether they go on below a button they find.
 */
#include "ui/helpers/ButtonHelpers.h"

#include "controls/Menu.h"
#include "render/SpriteFrameCache.h"

using engine::ControlState;

void setBtnTitle(Button* button, const std::string& text, int fontSize) {
    if (button)
        button->setTitle(text);
    setBtnTitleFontSize(button, fontSize);
}

void setBtnTitleColor(Button* button, Color color) {
    if (button)
        button->setTitleColor(color);
}

void setBtnTitleFontSize(Button* button, int size) {
    if (button)
        button->setTitleFontSize(static_cast<float>(size));
}

void setBtnEnabled(Button* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

Ref<Button> createControlButton(const std::string& title, const std::string& normalFrame,
                                const std::string& highlightedFrame, const std::string& disabledFrame) {
    auto button = Button::create();
    setButtonSpriteFrame(button, normalFrame, highlightedFrame, disabledFrame);
    setBtnTitle(button, title, kFontSmall);
    // Read back from the button, so this relies on the frames having been set above; without a
    // normal frame the button keeps the size it was created with.
    if (const SpriteFrame* normal = button->frame(ControlState::Normal))
        button->setContentSize(normal->size());
    return button;
}

void setButtonSpriteFrame(Button* button, const std::string& normalFrame, const std::string& highlightedFrame,
                          const std::string& disabledFrame) {
    const auto& frames = engine::SpriteFrameCache::instance();
    if (button)
        button->setFrames(frames.require(normalFrame), frames.require(highlightedFrame), frames.require(disabledFrame));
}

void setMenuItemImegrFreame(engine::MenuItem* item, const std::string& normalFrame, const std::string& selectedFrame,
                            const std::string& disabledFrame) {
    // Uses find, not require, so a name that is not in the cache leaves that state's image as it
    // was.
    const auto setIfCached = [item](ControlState state, const std::string& name) {
        SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
        if (item && frame)
            item->setFrame(state, frame);
    };
    setIfCached(ControlState::Normal, normalFrame);
    setIfCached(ControlState::Highlighted, selectedFrame);
    setIfCached(ControlState::Disabled, disabledFrame);
}

void setAllChildernButtonPriority(Node* node, int priority) {
    if (!node)
        return;
    for (Node* child : node->children()) {
        // Descends into buttons too, so a button nested in another gets the same priority. The
        // node passed in is not changed itself.
        setAllChildernButtonPriority(child, priority);
        if (auto* button = dynamic_cast<Button*>(child))
            button->setTouchPriority(priority);
    }
}

void showChildernButtonVisible(Node* node, bool visible) {
    if (!node)
        return;
    for (Node* child : node->children()) {
        // Stops at a button, whose own children keep their flags and simply show or hide with it.
        // Containers are searched but never switched.
        if (dynamic_cast<Button*>(child))
            child->setVisible(visible);
        else
            showChildernButtonVisible(child, visible);
    }
}
