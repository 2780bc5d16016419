// The world's own effects: floating numbers, the warning of low health, and a few sounds and prompts.
#include "actions/Actions.h"
#include "foundation/Random.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/config/CFGReader.h"
#include "foundation/text/StringMgr.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "text/BitmapLabel.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldMessages.h"
#include "world/animation/EffectSprite.h"
#include "world/display/HudHooks.h"
#include "world/effects/NodeFadeOut.h"
#include "world/map/MapManager.h"

namespace {

// Added to the position of the feet, so a number starts 50 units above them.
constexpr Vec2 kNumberStart{0, 50};
constexpr float kCriticalScale = 1.2F;
constexpr auto kCriticalIcon = "mainui_HCT_CRIT";

constexpr int kZLowHealthWarning = 10004;
constexpr float kWarningFadeSeconds = 1;

constexpr Vec2 kServerAnimationPosition{40, 17};
constexpr int kZServerAnimation = -1;
constexpr int kTagServerAnimation = 6;

constexpr int kTextBonus = 2222;
constexpr int kZBonus = 200;
constexpr Color kBonusColor{255, 243, 48};
constexpr Vec2 kBonusPlace{0.5F, 0.6F};
constexpr float kBonusScale = 1.5F;
constexpr float kBonusGrowSeconds = 0.1F;
constexpr float kBonusFadeSeconds = 0.9F;

// Special_kill_Audio stays silent on every map but these.
constexpr MapId kBattlefields[] = {MapId{0xAF1FE6CC}, MapId{0xDFF4BB1F}};
// A count must match exactly: the third kill is announced, while the fourth and fifth are not.
constexpr std::pair<int, const char*> kKillAnnouncements[] = {
    {3, "NPCTalk/dashatesha"}, {6, "NPCTalk/wurennengdang"}, {10, "NPCTalk/chaoshen"}};

// How a floating number moves and fades. The path and the fade start together, and launch removes
// the number when the longer of the two is over.
struct Flight {
    // Offsets from the place where the number starts, not places on the map.
    engine::BezierPath path;
    float seconds;
    /// It stays opaque for so long, and then fades.
    float opaqueSeconds;
    float fadeSeconds;
};

// Straight up, without a random part. The path takes 1.2 seconds and the fade 0.8 + 0.5 = 1.3, so
// the number hangs still for the last tenth of a second.
constexpr Flight kCriticalFlight{{{0, 55}, {0, 88}, {0, 110}}, 1.2F, 0.8F, 0.5F};

/// An arc to one side or the other, so that the numbers of quick blows do not cover each other.
Flight ordinaryFlight() {
    constexpr Vec2 kLowestEnd{-75, 70};
    constexpr Vec2 kHighestEnd{75, 90};
    // The control points are fractions of the end point, so the arc keeps its shape wherever it
    // ends. Here the fade, 0.4 + 0.3 seconds, ends together with the path of 0.7.
    constexpr Flight kShape{{{0.33F, 0.7F}, {0.9F, 0.95F}, {1, 1}}, 0.7F, 0.4F, 0.3F};
    const Vec2 end{randomBetween(kLowestEnd.x, kHighestEnd.x), randomBetween(kLowestEnd.y, kHighestEnd.y)};
    Flight flight = kShape;
    // An end of (60, 80) gives the control points (19.8, 56) and (54, 76). A negative x mirrors
    // the arc to the left.
    flight.path = {kShape.path.control1 * end, kShape.path.control2 * end, end};
    return flight;
}

// The label sits in a bare node, as in criticalNumber, so launch can treat both kinds of number
// alike.
Ref<Node> ordinaryNumber(int64_t value, Color color) {
    const Ref<Node> holder = Node::create();
    holder->addChild(MarkupLabel::createWithFontDefinition(std::to_string(value), {.fillColor = color}));
    return holder;
}

Ref<Node> criticalNumber(int64_t value) {
    const Ref<Node> holder = Node::create();
    const FontDefinition font{.fontSize = kFontNormal, .fillColor = engine::kRed};
    const Ref<MarkupLabel> label = MarkupLabel::createWithFontDefinition(std::to_string(value), font);
    label->setScale(kCriticalScale);
    holder->addChild(label);

    const Ref<Sprite> icon = Sprite::create(worldFeatureHooks().getIconFrameByName(kCriticalIcon));
    icon->setAnchor(engine::kAnchorMiddleLeft);
    // The width is measured after scaling, so setScale must come first. A label 50 wide measures
    // 60 at a scale of 1.2, and the icon, anchored at its left edge, starts at x = 30.
    icon->setPositionX(label->boundingBox().width / 2);
    holder->addChild(icon);
    return holder;
}

// Sends a number on its way as a child of the map, so it moves with the map and not with the role
// that was hit. Without a map the number is dropped.
void launch(Node* number, Vec2 feet, float z, const Flight& flight) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!map)
        return;
    using namespace engine;
    number->setPosition(feet + kNumberStart);
    map->addChild(number, static_cast<int>(z));
    const ActionRef fade = sequence({delay(flight.opaqueSeconds), NodeFadeOut::create(flight.fadeSeconds)});
    // The two parts run side by side, and removeSelf waits for both. Nobody else keeps the number,
    // so it would stay on the map without this last step.
    number->runAction(sequence({spawn({bezierBy(flight.seconds, flight.path), fade}), removeSelf()}));
}

void removeAndForget(Ref<Node>& node) {
    // The member is emptied before the node is taken out, so it never names a node that is being
    // removed, while the temporary reference keeps the node alive until the call is done. An empty
    // member is left alone, so stopping twice does no harm.
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

void World::hpChangeEffect(int value, eHpChangeType kind, Vec2 position, float z) {
    // Widened before the sign is dropped, because -2147483648 has no positive counterpart in a
    // 32-bit int. The sign is not shown: for ordinary numbers the colour tells damage from
    // healing.
    const int64_t amount = std::abs(int64_t{value});
    switch (kind) {
    case kHpDealt:
        return launch(ordinaryNumber(amount, engine::kYellow), position, z, ordinaryFlight());
    case kHpTaken:
        return launch(ordinaryNumber(amount, engine::kRed), position, z, ordinaryFlight());
    case kHpHealed:
        return launch(ordinaryNumber(amount, engine::kGreen), position, z, ordinaryFlight());
    case kHpDealtCritical:
    // Both critical kinds look the same, whoever was hit.
    case kHpTakenCritical:
        return launch(criticalNumber(amount), position, z, kCriticalFlight);
    }
}

void World::mpChangeEffect(int value, Vec2 position, float z) {
    // The value goes in as it is, so a loss keeps its minus sign, unlike the numbers for HP.
    launch(ordinaryNumber(value, engine::kBlue), position, z, ordinaryFlight());
}

void World::runWarningEffect() {
    // While the warning is up, further calls change nothing, so it may be asked for again at each
    // change of health.
    if (lowHealthWarning_ || !scene_)
        return;
    lowHealthWarning_ = Sprite::createFromFile(artPath("Scene", "redblood.png"));
    // If the picture cannot be loaded the member stays empty, and the next call tries again.
    if (!lowHealthWarning_)
        return;
    using namespace engine;
    lowHealthWarning_->setAnchor(kAnchorBottomLeft);
    // Each axis has its own factor, so the picture fills the screen even if its proportions
    // differ: 480 x 320 on a screen of 960 x 480 is scaled by (2, 1.5).
    lowHealthWarning_->setScale(screenSize().toVec2() / lowHealthWarning_->contentSize().toVec2());
    // Starts invisible so that the first fade-in does not begin with a flash. One beat lasts two
    // seconds and repeats until stopWarningEffect, which the local player's death calls.
    lowHealthWarning_->setOpacity(0);
    scene_->addChild(lowHealthWarning_, kZLowHealthWarning);
    lowHealthWarning_->runAction(repeatForever(sequence({fadeIn(kWarningFadeSeconds), fadeOut(kWarningFadeSeconds)})));
}

void World::stopWarningEffect() {
    removeAndForget(lowHealthWarning_);
}

void World::runAcceptTaskEffect() {
    AudioPlayer::getSigletonPtr()->playerEffect("SkillSound/aquest");
}

void World::runFinishedTaskEffect() {
    AudioPlayer::getSigletonPtr()->playerEffect("SkillSound/cquest");
}

void World::runServerAnimation() {
    Node* button = hudHooks().miniMap.getServerActivityBtn();
    // Runs at most once at a time, and needs the button as its parent. A call that finds no button
    // leaves the member empty, so a later one can still start it.
    if (serverAnimation_ || !button)
        return;
    serverAnimation_ = EffectSprite::create("kaifuhuodong");
    serverAnimation_->setPosition(kServerAnimationPosition);
    // The negative order draws the animation behind the button's own picture.
    button->addChild(serverAnimation_, kZServerAnimation, kTagServerAnimation);
}

void World::stopServerAnimation() {
    removeAndForget(serverAnimation_);
}

void World::onTog(int bonus) {
    using namespace engine;
    const std::string text = bonus == 0 ? "" : uiText(kTextBonus) + std::to_string(bonus);
    // Without a scene no label is made, and the check below covers both this case and a font that
    // fails to load.
    const Ref<BitmapLabel> label = scene_ ? BitmapLabel::create(text, "Art/Scene/font.fnt") : nullptr;
    if (!label)
        return;
    label->setColor(kBonusColor);
    label->setAnchor(kAnchorCenter);
    // Centred across the screen and a little above the middle: on 960 x 640 that is (480, 384).
    label->setPosition(screenSize().toVec2() * kBonusPlace);
    scene_->addChild(label, kZBonus);
    // Grows for 0.1 seconds, fades for 0.9, and is taken out of the scene after one second in all.
    label->runAction(sequence({scaleTo(kBonusGrowSeconds, kBonusScale), fadeOut(kBonusFadeSeconds), removeSelf()}));
}

void World::Special_kill_Audio(int kills) {
    if (std::ranges::count(kBattlefields, MapManager::getInstance()->getCurMapId()) == 0)
        return;
    for (const auto& [count, sound] : kKillAnnouncements) {
        if (count == kills)
            AudioPlayer::getSigletonPtr()->playerEffect(sound);
    }
}

void World::setPayState() {
    // The state is kept in the member as well as shown at once on the mini map.
    firstRecharge_ = true;
    hudHooks().miniMap.setShouChongIconVisible(true);
}

// Also the answer to OK in the box that explainSkillFailure opens. It leads to another window than
// onPayIconBtnPressed does.
void World::onChongZhi() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

void World::onPayIconBtnPressed() {
    UiMgr::getInstance()->openUi(kUiRecharge);
}
