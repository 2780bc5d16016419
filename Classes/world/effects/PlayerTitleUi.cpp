/*
 * Stacks title icons under one node, which lives as long as this object, whether or not it is on a
 * plate.
 */
#include "world/effects/PlayerTitleUi.h"

#include "render/Sprite.h"
#include "ui/helpers/NodeHelpers.h"
#include "world/effects/EffectsHooks.h"

namespace {

constexpr float kFirstIconY = 50;
constexpr float kIconStep = 25;
constexpr float kLiftMargin = 10;

} // namespace

PlayerTitleUi::PlayerTitleUi() : node_(Node::create()) {}

Node* PlayerTitleUi::getNode() const {
    return node_;
}

void PlayerTitleUi::clear() {
    node_->removeAllChildren();
    // Lets the next icon start at the lowest place again.
    count_ = 0;
}

void PlayerTitleUi::addTitle(int titleId) {
    const std::optional<std::string> picture = effectsHooks().getTitlePicture(titleId);
    if (!picture)
        return;
    SpriteFrame* frame = getIconFrame(*picture);
    if (!ensure(frame))
        return;
    const Ref<Sprite> icon = Sprite::create(frame);
    // The first icon sits at 50, the second at 75, the third at 100.
    icon->setPositionY(kIconStep * count_ + kFirstIconY);
    // The title's id is the tag by which removeTitle() finds the icon.
    node_->addChild(icon, 0, titleId);
    // Counted only once added, so a skipped title leaves no gap.
    ++count_;
}

void PlayerTitleUi::removeTitle(int titleId) {
    if (effectsHooks().getTitlePicture(titleId))
        node_->removeChildByTag(titleId);
}

void PlayerTitleUi::setoPosY(float y) {
    for (const Ref<Node>& icon : node_->children())
        icon->setPositionY(y + kIconStep * count_ + kLiftMargin);
}
