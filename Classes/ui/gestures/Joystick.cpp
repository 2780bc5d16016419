/*
 * Turns a touch in the bottom left corner into steering for WorldControls. Touch moves only set a
 * target point, while a timer lets the knob follow it and sends the direction as long as the
 * finger is down and the world allows it. A stick starts inactive: Active() starts the timer and
 * the listening, and Inactive(), which onExit() also calls, ends both. JoyStickUi creates the
 * stick and passes visibility and activity on to it.
 */
#include "ui/gestures/Joystick.h"

#include "render/Sprite.h"
#include "ui/UiHost.h"
#include "ui/gestures/WorldControls.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/layout/UiLayouts.h"

namespace {

const Vec2 kRestPosition(90, 90);
const Vec2 kHiddenPosition(-180, -180);
constexpr float kRadius = 62;
/// The stick answers only in this corner of the screen.
constexpr Size kCorner{200, 160};
/// The share of the way to the finger that the knob goes in a frame.
constexpr float kKnobEasing = 0.5F;
constexpr auto kSteeringTimer = "steer";

} // namespace

Ref<Joystick> Joystick::JoystickWithCenter(Vec2 center, float radius) {
    auto stick = make<Joystick>();
    useUiSheet(*stick, "ccbResources/mainui.plist");
    const auto knob = Sprite::createWithFrameName("mainui_joystick");
    const auto base = Sprite::createWithFrameName("mainui_joystickback");
    if (!knob || !base)
        return nullptr;
    stick->initWithCenter(center, radius, knob, base);
    return stick;
}

void Joystick::initWithCenter(Vec2 center, float radius, Sprite* knob, Sprite* base) {
    radius_ = radius;
    restPosition_ = center_ = knobTarget_ = center;
    knob_ = knob;
    base_ = base;
    base->setPosition(center);
    addChild(base);
    addChild(knob);
    // Needs knob_ and base_ to be set; leaves the knob at rest and the base hidden until a touch.
    letGo();
}

void Joystick::Active() {
    if (std::exchange(active_, true))
        return;
    schedule(kSteeringTimer, 0, [this](float) { updatePos(); });
    listenForTouches(kTouchBehindWindow);
}

void Joystick::Inactive() {
    if (!std::exchange(active_, false))
        return;
    letGo();
    unschedule(kSteeringTimer);
    stopListeningForTouches();
}

void Joystick::onExit() {
    Inactive();
    Layer::onExit();
}

void Joystick::showUi(bool show) {
    shown_ = show;
    stopAllActions();
    runAction(createMoveTo(position(), show ? Vec2(0, 0) : kHiddenPosition));
}

Vec2 Joystick::getDirection() const {
    return knobTarget_ == center_ ? Vec2(1, 0) : engine::normalizedOrZero(knobTarget_ - center_);
}

bool Joystick::ccTouchBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    if (!shown_ || !active_ || held_ || point.x > kCorner.width || point.y > kCorner.height)
        return false;
    held_ = true;
    refused_ = false;
    // The stick centres itself under the finger, so the direction depends on the drag and not on
    // where in the corner the touch began.
    center_ = knobTarget_ = point;
    knob_->setPosition(point);
    base_->setPosition(point);
    base_->setVisible(true);
    return true;
}

void Joystick::ccTouchMoved(const Touch& touch) {
    if (!maySteer())
        return;
    // The target stays within the radius: with the centre at (100, 100) and a radius of 62, a
    // finger at (200, 100) puts it at (162, 100).
    const Vec2 reach = touch.location - center_;
    knobTarget_ = glm::length(reach) > radius_ ? center_ + engine::normalizedOrZero(reach) * radius_ : touch.location;
    uiHost().worldControls()->onSteeringByHand();
}

void Joystick::ccTouchEnded(const Touch&) {
    letGo();
    if (WorldControls* controls = uiHost().worldControls())
        controls->stopSteering();
}

void Joystick::ccTouchCancelled(const Touch& touch) {
    ccTouchEnded(touch);
}

void Joystick::updatePos() {
    if (!held_)
        return;
    // A knob 40 away from its target is 20 away after one frame and 10 after two. Steering is sent
    // from here because a finger held still brings no moves.
    knob_->setPosition(glm::mix(knob_->position(), knobTarget_, kKnobEasing));
    if (maySteer())
        uiHost().worldControls()->steer(getDirection());
}

// True only when the world's controls exist, which is why the callers use them without a check.
bool Joystick::maySteer() {
    WorldControls* controls = uiHost().worldControls();
    if (!controls)
        return false;
    if (controls->canSteer())
        return true;
    // Once for each touch, since a refusal may send a request.
    if (!std::exchange(refused_, true))
        controls->onSteeringRefused();
    return false;
}

void Joystick::letGo() {
    held_ = false;
    // With the target back at the centre, getVelocity() reads 0.
    knobTarget_ = center_;
    knob_->setPosition(restPosition_);
    base_->setVisible(false);
}

Ref<Node> JoyStickUi::openUi() {
    // A new stick starts shown, so the window's own flag must match it.
    shown_ = true;
    return Joystick::JoystickWithCenter(kRestPosition, kRadius);
}

void JoyStickUi::showUi(bool show) {
    shown_ = show;
    tellLayer(&Joystick::showUi, show);
}

void JoyStickUi::setActivity(bool active) {
    tellLayer(active ? &Joystick::Active : &Joystick::Inactive);
}
