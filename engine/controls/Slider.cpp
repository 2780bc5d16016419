/*
 * Turns the horizontal place of a touch into a value, and the value into the length of a bar and
 * the place of a thumb. Touches go through setValue(), which limits the value, lays the parts out
 * with arrange() and then reports. A new range or size lays them out without a report.
 */
#include "controls/Slider.h"

#include "render/NineSliceSprite.h"
#include "render/Sprite.h"

#include <algorithm>

namespace engine {

Ref<Slider> Slider::create(SpriteFrame* track, SpriteFrame* progress, SpriteFrame* thumb) {
    return make<Slider>(track, progress, thumb);
}

Slider::Slider(SpriteFrame* track, SpriteFrame* progress, SpriteFrame* thumb)
    : track_(NineSliceSprite::create(track)),
      progress_(NineSliceSprite::create(progress)),
      thumb_(Sprite::create(thumb)) {
    for (Node* bar : {track_.get(), progress_.get()}) {
        bar->setAnchor(kAnchorMiddleLeft);
        addChild(bar);
    }
    addChild(thumb_);
    // Comes last, because it runs arrange(), which needs all three parts.
    Slider::setContentSize(track_->contentSize());
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    // A maximum below the minimum shrinks the range to the minimum, since std::clamp must not get
    // reversed bounds.
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    arrange();
}

void Slider::setValue(float value) {
    // std::clamp would let NaN through.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    arrange();
    // A handler that calls setValue() is itself called again from within.
    if (const std::function<void(float)> handler = onValueChanged_)
        handler(value_);
}

void Slider::setContentSize(Size size) {
    Control::setContentSize(size);
    arrange();
}

bool Slider::ccTouchBegan(const Touch& touch) {
    if (!isTouchableAt(touch.location))
        return false;
    ccTouchMoved(touch);
    return true;
}

void Slider::ccTouchMoved(const Touch& touch) {
    const float width = contentSize().width;
    // A finger beyond the end overshoots, and setValue() cuts it back: at 220 on a width of 200, a
    // range of 0 to 10 gives 11, held to 10.
    if (isEnabled() && width > 0)
        setValue(std::lerp(minimum_, maximum_, toNodeSpace(touch.location).x / width));
}

/// Takes in the thumb wherever it may be: it is usually taller than the track, and overhangs both ends.
Rect Slider::touchArea() const {
    const Size size = contentSize();
    const Size thumb = thumb_->contentSize();
    // A thumb of 30 by 40 on a slider of 200 by 10 adds 15 on every side.
    const Vec2 margin(thumb.width / 2, std::max(thumb.height - size.height, 0.0F) / 2);
    return Rect::between(-margin, size.toVec2() + margin);
}

void Slider::arrange() {
    const Size size = contentSize();
    // An empty range would divide by zero, so it shows no progress. At 25 in 0 to 100, a width of
    // 200 fills 50.
    const float filled = maximum_ > minimum_ ? size.width * (value_ - minimum_) / (maximum_ - minimum_) : 0;
    track_->setContentSize({size.width, track_->contentSize().height});
    track_->setPositionY(size.height / 2);
    progress_->setContentSize({filled, progress_->contentSize().height});
    progress_->setPositionY(size.height / 2);
    thumb_->setPosition({filled, size.height / 2});
}

} // namespace engine
