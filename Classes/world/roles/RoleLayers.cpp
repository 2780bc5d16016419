/*
 * Builds a label whose own actions move, fade and remove it, so the caller has nothing to clean
 * up.
 */
#include "world/roles/RoleLayers.h"

#include "actions/Actions.h"
#include "scene/TextNode.h"

namespace {

constexpr float kRisingFontSize = 20;
constexpr Vec2 kChest{0, 50};
constexpr engine::BezierPath kRise{{0, 77}, {0, 104.5F}, {0, 110}};

} // namespace

void showRisingText(Node& parent, Vec2 feet, int z, const RisingText& rising) {
    const Ref<engine::TextNode> label = engine::makeLabel();
    if (!label)
        return;
    label->setFontSize(kRisingFontSize);
    label->setColor(rising.color);
    label->setString(rising.text);
    label->setAnchor(engine::kAnchorCenter);
    label->setPosition(feet + kChest);
    parent.addChild(label, z);

    // The fade ends together with the rise: with 0.7 and 0.3 seconds the text stays opaque for
    // 0.4, then fades.
    const engine::ActionRef fade =
        engine::sequence({engine::delay(rising.riseSeconds - rising.fadeSeconds), engine::fadeOut(rising.fadeSeconds)});
    label->runAction(
        engine::sequence({engine::spawn({engine::bezierBy(rising.riseSeconds, kRise), fade}), engine::removeSelf()}));
}
