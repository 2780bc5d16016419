/*
 * Draws a mask and then a picture into an off-screen texture on every update, and shows that
 * texture through a child sprite. The mask and the picture are not children of the node, so only
 * update() draws them. Their order matters, because the picture is blended with the alpha that the
 * mask leaves behind.
 */
#include "ui/widgets/MaskRenderNode.h"

#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "render/Sprite.h"

Ref<MaskRenderNode> MaskRenderNode::createWithSpriteFrameName(const std::string& maskFrame,
                                                              const std::string& spriteFrame) {
    const auto node = create();
    return node->initWithSpriteFrameName(maskFrame, spriteFrame) ? node : nullptr;
}

bool MaskRenderNode::initWithSpriteFrameName(const std::string& maskFrame, const std::string& spriteFrame) {
    mask_ = Sprite::createWithFrameName(maskFrame);
    content_ = Sprite::createWithFrameName(spriteFrame);
    if (!mask_ || !content_)
        return false;
    const Size size = mask_->contentSize();
    target_ = engine::RenderTexture::create(size, engine::Renderer::instance().pixelsPerPoint());
    if (!target_)
        return false;
    target_->setTransient(true);
    mask_->setPosition(size.center());
    mask_->setBlend(engine::kBlendCopy);
    // The picture is multiplied by the alpha already in the target and replaces what was there: at
    // a mask alpha of 0.5 it keeps half its strength, at 0 nothing.
    content_->setBlend({engine::BlendFactor::DestinationAlpha, engine::BlendFactor::Zero});

    const auto display = Sprite::createWithTexture(target_->texture());
    display->setScaleY(-1);
    display->setPosition(size.center());
    addChild(display);
    // Scheduled last, so update() does not run on a node whose target could not be made.
    scheduleUpdate();
    return true;
}

void MaskRenderNode::setSpriteSpriteFrameName(const std::string& name) {
    if (!ensure(content_))
        return;
    content_->setFrameName(name);
    content_->setPosition({0, 0});
}

void MaskRenderNode::setSpriteOffset(Vec2 offset) {
    // An offset of (0, 0) centres the picture on the mask. Changing the frame resets the position,
    // so the offset has to be set again afterwards.
    if (ensure(content_ && mask_))
        content_->setPosition(offset + mask_->contentSize().center());
}

void MaskRenderNode::update(float) {
    target_->render([this] {
        mask_->visit();
        content_->visit();
    });
}
