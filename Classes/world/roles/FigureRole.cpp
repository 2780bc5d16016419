/*
 * Builds the body sprite inside a container node, through which scale and opacity reach it. Until
 * createFigure has run, setting these does nothing and the shadow data gets a null frame.
 */
#include "world/roles/FigureRole.h"

#include "render/Sprite.h"
#include "world/roles/RoleLayers.h"

void FigureRole::createFigure() {
    body_ = Sprite::create();
    body_->setAnchor(kAnimationAnchor);
    container_ = Node::create();
    container_->addChild(body_, kZRoleFigure);
    node_->addChild(container_, kZRoleFigure);
}

void FigureRole::setAlpha(bool halfTransparent) {
    if (!container_)
        return;
    // Set on each child, so that what the body wears fades with it.
    for (const Ref<Node>& part : container_->children())
        part->setOpacity(halfTransparent ? kHalfTransparent : engine::kOpaque);
}

void FigureRole::setScale(int scale) {
    if (container_)
        container_->setScale(static_cast<float>(scale) / kNormalScale);
}

void FigureRole::getRoleShadowData(RoleShadowData& data) const {
    // createFigure makes body and container together, so this one check covers both.
    if (body_)
        data = {body_->frame(), body_->anchor(), getPosition(), container_->scaleX(), body_->isFlipX()};
    else
        data.frame = nullptr;
}

Ref<Sprite> FigureRole::snapshotOf(const Sprite& sprite) {
    const Ref<Sprite> copy = Sprite::create(sprite.frame());
    copy->setAnchor(sprite.anchor());
    copy->setFlipX(sprite.isFlipX());
    return copy;
}
