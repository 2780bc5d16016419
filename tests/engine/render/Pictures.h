// Small pictures whose parts can be told apart on screen.
#pragma once

#include "render/Sprite.h"
#include "render/Texture.h"

/// Red and green above, blue and yellow below.
inline engine::Image quartersImage(int side) {
    using namespace engine;
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        const bool top = y < side / 2;
        std::ranges::fill(image.row(y).first(side / 2), withAlpha(top ? kRed : kBlue, kOpaque));
        std::ranges::fill(image.row(y).subspan(side / 2), withAlpha(top ? kGreen : kYellow, kOpaque));
    }
    return image;
}

inline engine::Ref<engine::Texture> plainTexture(engine::Color color, int side, uint8_t alpha = engine::kOpaque) {
    return engine::Texture::create(side, side, withAlpha(color, alpha));
}

/// A sprite whose position is its bottom left corner.
inline engine::Ref<engine::Sprite> cornerSprite(engine::Texture* texture) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchor(engine::kAnchorBottomLeft);
    return sprite;
}
