/*
 * Turns touches and setter calls into one of three states and shows the picture for it on a
 * background stretched to the control's size. A touch runs from began through moved to ended or
 * cancelled, with held_ set while it lasts, so a second finger is refused. Changes of look end in
 * the virtual refresh(), which a subclass extends for its own parts.
 */
#include "controls/Pressable.h"

#include "controls/ScrollView.h"
#include "render/NineSliceSprite.h"

namespace engine {
namespace {

// Under a Button's title, which lies at -1.
constexpr int kBackgroundZ = -2;
constexpr float kPressedBrightness = 0.8F;
constexpr float kDisabledBrightness = 0.55F;

// Fractions are cut off: 255 at 0.55 is 140.25 and becomes 140.
Color dimmed(Color color, float brightness) {
    const auto dim = [brightness](uint8_t channel) { return static_cast<uint8_t>(channel * brightness); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

bool isInScrollView(const Node& node) {
    const Node* parent = node.parent();
    return parent && (dynamic_cast<const ScrollView*>(parent) || isInScrollView(*parent));
}

} // namespace

Pressable::Pressable() : background_(NineSliceSprite::create()) {
    background_->setAnchor(kAnchorBottomLeft);
    addChild(background_, kBackgroundZ);
}

void Pressable::setOnClick(std::function<void()> handler) {
    // An empty handler has to leave onClick_ empty too. Wrapped in the lambda it would look set,
    // and click() would throw on calling it.
    if (handler)
        onClick_ = [handler = std::move(handler)](Node*) { handler(); };
    else
        onClick_ = nullptr;
}

void Pressable::click() {
    const DispatchScope scope;
    // A copy, because the handler may replace itself.
    if (const std::function<void(Node*)> handler = onClick_)
        handler(this);
}

ControlState Pressable::state() const {
    // Disabled wins over highlighted, but highlighted_ is kept and shows again if the control is
    // enabled while still pressed.
    if (!isEnabled())
        return ControlState::Disabled;
    return highlighted_ ? ControlState::Highlighted : ControlState::Normal;
}

void Pressable::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    refresh();
}

void Pressable::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted)
        refresh();
}

SpriteFrame* Pressable::frame(ControlState state) const {
    return frames_.of(state);
}

void Pressable::setFrame(ControlState state, SpriteFrame* frame) {
    frames_.of(state) = frame;
    // Goes past this class's own setContentSize(), which would set sizeGiven_ and so keep later
    // normal frames from sizing the control.
    if (state == ControlState::Normal && frame && !sizeGiven_)
        Control::setContentSize(frame->size());
    refresh();
}

void Pressable::setFrames(SpriteFrame* normal, SpriteFrame* highlighted, SpriteFrame* disabled) {
    setFrame(ControlState::Normal, normal);
    setFrame(ControlState::Highlighted, highlighted);
    setFrame(ControlState::Disabled, disabled);
}

NineSliceSprite* Pressable::background() const {
    return background_;
}

void Pressable::setContentSize(Size size) {
    Control::setContentSize(size);
    sizeGiven_ = true;
    refresh();
}

void Pressable::setColor(Color color) {
    Control::setColor(color);
    refresh();
}

void Pressable::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    refresh();
}

void Pressable::refresh() {
    SpriteFrame* own = frame(state());
    const float brightness = isEnabled() ? kPressedBrightness : kDisabledBrightness;
    background_->setFrame(own ? own : frame(ControlState::Normal));
    background_->setColor(own ? color() : dimmed(color(), brightness));
    background_->setOpacity(opacity());
    background_->setContentSize(contentSize());
}

void Pressable::setTouchEnabled(bool enabled) {
    // If held_ stayed set, ccTouchBegan() would refuse every later touch.
    if (!enabled)
        release();
    Control::setTouchEnabled(enabled);
}

void Pressable::onExit() {
    release();
    Control::onExit();
}

bool Pressable::ccTouchBegan(const Touch& touch) {
    if (held_ || !isTouchableAt(touch.location))
        return false;
    held_ = true;
    dragged_ = false;
    setHighlighted(true);
    return true;
}

void Pressable::ccTouchMoved(const Touch& touch) {
    // The same distance at which the scroll view starts to drag. The mark lasts until the next
    // touch begins, so sliding back onto the control does not click it.
    if (touch.distanceFromStart() > ScrollView::kDragDistance && isInScrollView(*this))
        dragged_ = true;
    setHighlighted(wouldClick(touch));
}

void Pressable::ccTouchEnded(const Touch& touch) {
    // Comes before the click, so that the handler finds the control unpressed and ready for a new
    // touch.
    release();
    if (wouldClick(touch))
        click();
}

void Pressable::ccTouchCancelled(const Touch&) {
    release();
}

bool Pressable::wouldClick(const Touch& touch) const {
    return !dragged_ && isTouchableAt(touch.location);
}

// Ends only a highlight that belongs to a touch; one set through setHighlighted() with no finger
// down stays.
void Pressable::release() {
    if (std::exchange(held_, false))
        setHighlighted(false);
}

} // namespace engine
