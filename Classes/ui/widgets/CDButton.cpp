/*
 * Lays a cooldown sweep over a button face and reports presses through clickSignal, which fires
 * only while the button is ready. Starting a sweep clears that state, and prepared restores it
 * when the sweep ends or is stopped. With looping on, update repeats the click for as long as the
 * button is held. Touches are tested against the sweep, not the face.
 */
#include "ui/widgets/CDButton.h"

#include "actions/Actions.h"
#include "render/ProgressTimer.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr int kZFace = 1;
constexpr int kZSweep = 2;
constexpr float kPressedScale = 1.1F;
constexpr float kScaleSeconds = 0.1F;

} // namespace

Ref<CDButton> CDButton::createWithSprites(Node* face, Sprite* cdSprite) {
    auto button = create();
    button->initWithSprites(face, cdSprite);
    return button;
}

bool CDButton::init() {
    listenForTouches(kTouchWindow);
    return true;
}

void CDButton::initWithSprites(Node* face, Sprite* cdSprite) {
    setBtnSprite(face);
    setCDSprite(cdSprite);
}

void CDButton::setBtnSprite(Node* face) {
    if (!ensure(face))
        return;
    removeChild(face_, false);
    face_ = face;
    addChild(face, kZFace);
    // The size has changed with the face.
    setContentSize(face->contentSize());
}

void CDButton::setCDSprite(Sprite* sprite) {
    if (!ensure(sprite))
        return;
    // The action that makes the button ready again runs on the old timer, so a sweep in progress
    // is ended before that timer is replaced.
    if (!ready_)
        stop();
    removeChild(timer_, false);
    timer_ = engine::ProgressTimer::create(sprite);
    timer_->setReversed(true);
    addChild(timer_, kZSweep);
}

Node* CDButton::cdSprite() const {
    return timer_;
}

void CDButton::setCDTime(float cdTime, float totalTime) {
    cdTime_ = cdTime;
    // A negative total means that the whole cooldown lies ahead, so total and remaining time are
    // equal.
    totalTime_ = totalTime < 0 ? cdTime : totalTime;
}

bool CDButton::run(bool filling) {
    if (!ready_)
        return false;
    // With nothing to sweep the button is ready at once. The negated comparison also catches NaN,
    // and it keeps zero out of the division below.
    if (!timer_ || !(totalTime_ > 0)) {
        prepared();
        return true;
    }
    ready_ = false;
    const float percent = cdTime_ * engine::ProgressTimer::kFull / totalTime_;
    // With 3 of 12 seconds left, percent is a quarter of kFull. Emptying goes from there to 0 and
    // filling from 0 to there; percent - from yields the end in both cases.
    const float from = filling ? 0 : percent;
    timer_->stopAllActions();
    timer_->setPercentage(from);
    timer_->runAction(engine::sequence(
        {engine::progressFromTo(cdTime_, from, percent - from), engine::call([this] { prepared(); })}));
    setVisible(true);
    return true;
}

void CDButton::stop() {
    if (timer_) {
        timer_->stopAllActions();
        timer_->setPercentage(0);
    }
    prepared();
}

void CDButton::prepared() {
    ready_ = true;
    setVisible(visibleWhenReady);
}

float CDButton::sweepPercentage() const {
    return timer_ ? timer_->percentage() : 0;
}

void CDButton::setLoop(bool loop, float interval) {
    // Repeating the present setting changes nothing, not even the interval.
    if (loop == loop_)
        return;
    loop_ = loop;
    loopInterval_ = interval;
    heldTime_ = 0;
    if (loop)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

Rect CDButton::getGuideRect() const {
    return getNodeRect(timer_);
}

Size CDButton::contentSize() const {
    return face_ ? face_->contentSize() : Node::contentSize();
}

bool CDButton::setLayoutProperty(const LayoutProperty& property) {
    if (property.name() == "btnSprite")
        setBtnSprite(Sprite::create(property.frame()));
    else if (property.name() == "cdSprite")
        setCDSprite(Sprite::create(property.frame()));
    else
        return false;
    return true;
}

void CDButton::onExit() {
    setLoop(false, kDefaultLoopInterval);
    stopListeningForTouches();
    pressed_ = false;
    Node::onExit();
}

void CDButton::update(float seconds) {
    if (!pressed_)
        return;
    heldTime_ += seconds;
    // Held time keeps growing during a cooldown, so once the interval has passed, the click comes
    // at the first update that finds the button ready.
    if (heldTime_ > loopInterval_ && ready_) {
        heldTime_ = 0;
        clickSignal.emit();
    }
}

bool CDButton::ccTouchBegan(const Touch& touch) {
    if (!touchEnabled || !isTouchOnNodeContent(timer_, touch))
        return false;
    // The press is recorded during a cooldown too, which lets a held button click later when
    // looping is on.
    pressed_ = true;
    if (ready_)
        clickSignal.emit();
    scaleTo(kPressedScale);
    return true;
}

void CDButton::ccTouchEnded(const Touch&) {
    pressed_ = false;
    scaleTo(1);
}

void CDButton::ccTouchCancelled(const Touch& touch) {
    ccTouchEnded(touch);
}

void CDButton::scaleTo(float scale) {
    if (!scaleOnPress)
        return;
    // Ends an unfinished press or release scaling, so that two of them don't work on the scale at
    // once.
    stopAllActions();
    runAction(engine::scaleTo(kScaleSeconds, scale));
}
