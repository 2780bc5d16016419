/*
 * Keeps a title and a colour for each state and shows the current pair on a label that is made
 * only once there is text for it. The setters store their value and then call refresh(), which
 * Pressable also calls when its state, size, colour or opacity changes.
 */
#include "controls/Button.h"

#include "scene/TextNode.h"

namespace engine {
namespace {

/// Over the background and under whatever the game adds to the button.
constexpr int kTitleZ = -1;

} // namespace

Ref<Button> Button::create(SpriteFrame* normal, SpriteFrame* highlighted, SpriteFrame* disabled) {
    Ref<Button> button = make<Button>();
    button->setFrames(normal, highlighted, disabled);
    return button;
}

void Button::setTitle(const std::string& title) {
    titles_.fill(title);
    refresh();
}

void Button::setTitle(ControlState state, const std::string& title) {
    titles_.of(state) = title;
    refresh();
}

void Button::setTitleColor(Color color) {
    titleColors_.fill(color);
    refresh();
}

void Button::setTitleColor(ControlState state, Color color) {
    titleColors_.of(state) = color;
    refresh();
}

void Button::setTitleFontSize(float size) {
    fontSize_ = size;
    if (label_)
        label_->setFontSize(size);
}

TextNode* Button::titleLabel() const {
    return label_;
}

void Button::createLabel() {
    label_ = makeLabel();
    if (!label_)
        return;
    label_->setFontSize(fontSize_);
    label_->setAnchor(kAnchorCenter);
    addChild(label_, kTitleZ);
}

void Button::refresh() {
    Pressable::refresh();
    // An empty title counts as none. With "Play" for Normal and nothing for Highlighted, a pressed
    // button still shows "Play", but in the highlighted colour.
    const std::string& shown = title(state()).empty() ? title() : title(state());
    if (!label_ && !shown.empty())
        createLabel();
    // No label means no text yet, or that makeLabel() gave none; the next refresh() tries again.
    if (!label_)
        return;
    // A label lays its text out again at every change.
    if (label_->getString() != shown)
        label_->setString(shown);
    if (label_->color() != titleColor(state()))
        label_->setColor(titleColor(state()));
    if (label_->opacity() != opacity())
        label_->setOpacity(opacity());
    label_->setPosition(contentSize().center());
}

} // namespace engine
