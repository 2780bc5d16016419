#include "quests/guide/GuideNode.h"

#include "actions/Actions.h"
#include "foundation/config/CFGReader.h"
#include "quests/guide/ScreenMaskNode.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "scene/Director.h"
#include "ui/text/MarkupLabel.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr auto kFingerSheet = "ccbResources/guidepoint.plist";
constexpr auto kFingerFrame = "guide_point/{}";
constexpr int kFingerFrames = 5;
constexpr float kSecondsPerFingerFrame = 0.15F;
/// The finger's tip, where it touches the hole.
constexpr Vec2 kFingerAnchor{0.45F, 0.55F};
constexpr float kSlideSeconds = 2.0F;

std::string fingerSheetPath() {
    return artPath("UI", kFingerSheet);
}

std::string fingerFrame(int number) {
    return fmt::format(kFingerFrame, number);
}

Rect wholeScreen() {
    return Rect::at({0, 0}, engine::screenSize());
}

/// Whether the two share some x. Also when the second lies wholly within the first's span, with neither of the first's
/// edges inside its own: a vertical line through both would darken them.
bool overlapsSideways(const Rect& a, const Rect& b) {
    return a.x <= b.maxX() && b.x <= a.maxX();
}

/// Where a hint of that size and anchor stands at the point, moved back just enough that none of it leaves the screen:
/// beside a control at the screen's edge it would be cut off.
Vec2 keptOnScreen(Vec2 point, Vec2 anchor, Size size) {
    const Size screen = engine::screenSize();
    // A hint wider than the screen keeps its start on it.
    const auto within = [](float position, float start, float length, float room) {
        const float back = std::min(0.0F, room - (start + length));
        return position + std::max(back, -start);
    };
    const Vec2 start = point - Vec2(anchor.x * size.width, anchor.y * size.height);
    return {within(point.x, start.x, size.width, screen.width), within(point.y, start.y, size.height, screen.height)};
}

} // namespace

GuideNode::~GuideNode() {
    engine::SpriteFrameCache::instance().removeSheet(fingerSheetPath());
}

ScreenMaskNode* GuideNode::mask1() const {
    return mask1_.get();
}

ScreenMaskNode* GuideNode::mask2() const {
    return mask2_.get();
}

Sprite* GuideNode::finger() const {
    return finger_.get();
}

MarkupLabel* GuideNode::hint() const {
    return hint_.get();
}

bool GuideNode::init() {
    if (!engine::SpriteFrameCache::instance().addSheet(fingerSheetPath()))
        return false;
    mask1_ = ScreenMaskNode::create();
    mask2_ = ScreenMaskNode::create();
    finger_ = Sprite::createWithFrameName(fingerFrame(1));
    hint_ = MarkupLabel::create("", kHintFontSize, kHintColor);
    if (!mask1_ || !mask2_ || !finger_ || !hint_)
        return false;
    std::vector<Ref<SpriteFrame>> frames;
    for (int number = 1; number <= kFingerFrames; ++number)
        frames.emplace_back(engine::SpriteFrameCache::instance().require(fingerFrame(number)));
    tapping_ = engine::repeatForever(engine::animate(std::move(frames), kSecondsPerFingerFrame));
    finger_->setAnchor(kFingerAnchor);
    mask2_->setVisible(false);
    addChild(mask1_);
    addChild(mask2_);
    addChild(finger_);
    addChild(hint_);
    enableTouch(kTouchGuide);
    return true;
}

void GuideNode::setGuidePos(const Rect& rect, bool flipY) {
    hole1_ = rect;
    hole2_ = {};
    mask1_->setSpaceRect(rect, wholeScreen());
    mask2_->setVisible(false);
    finger_->stopAllActions();
    finger_->setPosition(rect.center());
    finger_->setFlipX(false);
    finger_->setFlipY(flipY);
    finger_->runAction(tapping_.get());
}

void GuideNode::setGuidePos(const Rect& rect1, const Rect& rect2) {
    hole1_ = rect1;
    hole2_ = rect2;
    ensure(!rect1.intersects(rect2));
    const Size screen = engine::screenSize();
    const float width = screen.width;
    const float height = screen.height;
    if (overlapsSideways(rect1, rect2)) {
        // One above the other: a line across the screen between them.
        if (rect1.center().y < rect2.center().y) {
            const float y = (rect1.maxY() + rect2.y) / 2;
            mask1_->setSpaceRect(rect1, {0, 0, width, y});
            mask2_->setSpaceRect(rect2, {0, y, width, height - y});
        } else {
            const float y = (rect1.y + rect2.maxY()) / 2;
            mask1_->setSpaceRect(rect1, {0, y, width, height - y});
            mask2_->setSpaceRect(rect2, {0, 0, width, y});
        }
    } else if (rect2.center().x > rect1.center().x) {
        const float x = (rect1.maxX() + rect2.x) / 2;
        mask1_->setSpaceRect(rect1, {0, 0, x, height});
        mask2_->setSpaceRect(rect2, {x, 0, width - x, height});
    } else {
        const float x = (rect1.x + rect2.maxX()) / 2;
        mask1_->setSpaceRect(rect1, {x, 0, width - x, height});
        mask2_->setSpaceRect(rect2, {0, 0, x, height});
    }
    finger_->stopAllActions();
    finger_->setFrame(engine::SpriteFrameCache::instance().require(fingerFrame(1)));
    finger_->setFlipX(false);
    finger_->setFlipY(false);
    finger_->runAction(engine::repeatForever(
        engine::sequence({engine::place(rect1.center()), engine::moveTo(kSlideSeconds, rect2.center())})));
    mask2_->setVisible(true);
}

void GuideNode::setLabelStr(Vec2 point, const std::string& text, Vec2 anchor) {
    hint_->setAnchor(anchor);
    hint_->setString(text);
    hint_->setColor(kHintColor);
    hint_->setPosition(keptOnScreen(point, anchor, hint_->contentSize()));
}

void GuideNode::setlabelHide() {
    hint_->setString("");
}

bool GuideNode::ccTouchBegan(const engine::Touch& touch) {
    // A hidden overlay points at nothing, so it holds nothing back either.
    if (!isVisible())
        return false;
    return !is_rectPos(toNodeSpace(touch.location));
}
