/*
 * Shows a picture for the improved attribute in the world scene, which then owns it; no state is
 * kept here, so several can rise at once.
 */
#include "world/effects/EquipmentEffctUi.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/UiConstants.h"
#include "ui/UiHost.h"

namespace {

constexpr float kRise = 100;
constexpr float kRiseSeconds = 2;
constexpr float kFadeSeconds = 1;

const char* frameOf(GainKind kind) {
    switch (kind) {
    case GainKind::Attack:
        return "mainui_equipmenteffctui_nengda";
    case GainKind::Agility:
        return "mainui_equipmenteffctui_xunjie";
    case GainKind::Wisdom:
        return "mainui_equipmenteffctui_zhihui";
    // Defence lands here, as does any value outside the enum.
    default:
        return "mainui_equipmenteffctui_kangda";
    }
}

} // namespace

EquipmentEffctUi* EquipmentEffctUi::getInstance() {
    return &singleton<EquipmentEffctUi>();
}

void EquipmentEffctUi::openUi(GainKind kind, Vec2 point) {
    Node* scene = uiHost().worldScene();
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameOf(kind));
    // Without a world scene or a loaded frame nothing is shown.
    if (!scene || !frame)
        return;
    const Ref<Sprite> picture = Sprite::create(frame);
    picture->setPosition(point);
    scene->addChild(picture, kZPrompts);
    // The steps run one after another: from (200, 300) up to (200, 400) in 2 seconds, then a 1
    // second fade, then removal.
    picture->runAction(engine::sequence(
        {engine::moveTo(kRiseSeconds, point + Vec2(0, kRise)), engine::fadeOut(kFadeSeconds), engine::removeSelf()}));
}
