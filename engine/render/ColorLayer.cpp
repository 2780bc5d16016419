/*
 * Splits one RGBA colour into the node's colour and opacity, and joins them again for each draw.
 */
#include "render/ColorLayer.h"

#include "render/Renderer.h"

namespace engine {

Ref<ColorLayer> ColorLayer::create(ColorRGBA color, Size size) {
    Ref<ColorLayer> layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw() {
    // Another blend may change the screen even at zero opacity, so only the normal one is skipped.
    const bool leavesNoTrace = opacity() == 0 && blend_ == kBlendNormal;
    if (!leavesNoTrace)
        Renderer::instance().drawRect(localBounds(), withAlpha(color(), opacity()), blend_);
}

} // namespace engine
