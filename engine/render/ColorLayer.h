// A node that fills its content size with its colour and opacity.
#pragma once

#include "render/Material.h"
#include "scene/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    static Ref<ColorLayer> create(ColorRGBA color, Size size);

    void setBlend(Blend blend) { blend_ = blend; }

    void draw() override;

private:
    Blend blend_;
};

} // namespace engine
