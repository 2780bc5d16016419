#include "render/Sprite.h"

#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"

using namespace engine;

class SpriteTest : public EngineTest {};

TEST_F(SpriteTest, ShowsItsPictureUprightAroundItsPosition) {
    show(Sprite::createWithTexture(Texture::create(quartersImage(20))), {100, 50});
    render();
    EXPECT_EQ(colorAt({90, 59}), kRed);
    EXPECT_EQ(colorAt({109, 59}), kGreen);
    EXPECT_EQ(colorAt({90, 40}), kBlue);
    EXPECT_EQ(colorAt({109, 40}), kYellow);
    EXPECT_EQ(colorAt({89, 50}), kBlack);
    EXPECT_EQ(colorAt({100, 60}), kBlack);
}
