// A thumb that is dragged along a horizontal track to choose a value.
#pragma once

#include "controls/Control.h"

namespace engine {

class NineSliceSprite;
class Sprite;
class SpriteFrame;

class Slider : public Control {
public:
    /// It starts at the size of the track, which stretches to the content width. A null frame shows nothing.
    static Ref<Slider> create(SpriteFrame* track, SpriteFrame* progress, SpriteFrame* thumb);

    Slider(SpriteFrame* track, SpriteFrame* progress, SpriteFrame* thumb);

    /// 0 to 1 until it is set. The value is moved into the range without a report.
    void setRange(float minimum, float maximum);
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }

    float value() const { return value_; }
    /// Holds the value to the range and reports it, changed or not.
    void setValue(float value);
    void setOnValueChanged(std::function<void(float value)> handler) { onValueChanged_ = std::move(handler); }

    void setContentSize(Size size) override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;

protected:
    Rect touchArea() const override;

private:
    void arrange();

    Ref<NineSliceSprite> track_;
    Ref<NineSliceSprite> progress_;
    Ref<Sprite> thumb_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    std::function<void(float)> onValueChanged_;
};

} // namespace engine
