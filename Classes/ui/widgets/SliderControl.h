// A slider in the place of a layout's placeholder, which reports its value through a signal. A member of its window.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Signal.h"

#include <string>

namespace engine {
class Slider;
}

class SliderControl {
public:
    SliderControl() = default;
    SliderControl(const SliderControl&) = delete;
    SliderControl& operator=(const SliderControl&) = delete;
    ~SliderControl();

    /// Emitted for every change, setValue() included.
    c_signal<void, float> valueSignal;

    void init(float minimum, float maximum, const std::string& trackFrame, const std::string& progressFrame,
              const std::string& thumbFrame, const Node* placeholder);
    void addToParent(Node* parent);
    void setValue(float value);

    /// A note for the owner; the value reported stays the slider's own.
    void setShowPercent() { showPercent_ = true; }
    bool showsPercent() const { return showPercent_; }

    engine::Slider* slider() const;

private:
    Ref<engine::Slider> slider_;
    bool showPercent_ = false;
};
