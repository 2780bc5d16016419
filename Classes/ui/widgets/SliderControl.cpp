/*
 * Builds a slider with a placeholder's position, anchor and size, and passes its changes on to
 * valueSignal. init() has to come before addToParent() and setValue(), which need the slider.
 */
#include "ui/widgets/SliderControl.h"

#include "controls/Slider.h"
#include "render/SpriteFrameCache.h"

SliderControl::~SliderControl() {
    // The scene may keep the slider alive after this object is gone, and the callback holds
    // `this`, so it is removed here.
    if (slider_)
        slider_->setOnValueChanged(nullptr);
}

void SliderControl::init(float minimum, float maximum, const std::string& trackFrame, const std::string& progressFrame,
                         const std::string& thumbFrame, const Node* placeholder) {
    if (!placeholder || !ensure(!slider_))
        return;
    const auto& frames = engine::SpriteFrameCache::instance();
    slider_ =
        engine::Slider::create(frames.require(trackFrame), frames.require(progressFrame), frames.require(thumbFrame));
    slider_->setPosition(placeholder->position());
    slider_->setAnchor(placeholder->anchor());
    slider_->setContentSize(placeholder->contentSize());
    slider_->setRange(minimum, maximum);
    // Connected after the range is set, so nothing that setRange() does to the value is reported.
    slider_->setOnValueChanged([this](float value) { valueSignal.emit(value); });
}

void SliderControl::addToParent(Node* parent) {
    if (ensure(slider_) && parent)
        parent->addChild(slider_);
}

void SliderControl::setValue(float value) {
    if (ensure(slider_))
        slider_->setValue(value);
}

engine::Slider* SliderControl::slider() const {
    return slider_;
}
