#include "app/login/loginTime.h"

#include "ui/WindowKit.h"

namespace {

constexpr uint8_t kOpacity = 120;
constexpr int kZPicture = 1;
constexpr float kDegreesPerSecond = 360;
constexpr float kFullTurn = 360;
constexpr float kPatienceSeconds = 30;

} // namespace

bool loginTimeUi::init() {
    setColor({0, 0, 0});
    setOpacity(kOpacity);
    setContentSize(engine::screenSize());
    picture_ = Sprite::createFromFile(uiResourcePath("RefreshIcon.png"));
    if (picture_) {
        picture_->setPosition(contentSize().center());
        addChild(picture_, kZPicture);
    }
    return true;
}

void loginTimeUi::schedule_Update() {
    elapsed_ = 0;
    scheduleUpdate();
    listenForTouches(kTouchDialog);
}

void loginTimeUi::unschedule_Update() {
    unscheduleUpdate();
    stopListeningForTouches();
}

void loginTimeUi::update(float seconds) {
    elapsed_ += seconds;
    if (picture_)
        picture_->setRotation(std::fmod(picture_->rotation() - kDegreesPerSecond * seconds, kFullTurn));
    if (elapsed_ > kPatienceSeconds) {
        showTipText(kTextConnectTimedOut);
        loginTime::getInstance()->closeUi();
    }
}

/// An overlay whose scene has been replaced must not go on swallowing the touches of the next.
void loginTimeUi::onExit() {
    unschedule_Update();
    ColorLayer::onExit();
}

loginTime* loginTime::getInstance() {
    return &singleton<loginTime>();
}

void loginTime::openUi(Scene*) {
    Scene* scene = engine::Director::instance().runningScene();
    if (isOpenUi() || !ensure(scene))
        return;
    // Made for each showing and let go after it, so that its large picture is not kept through the game.
    overlay_ = loginTimeUi::create();
    scene->addChild(overlay_);
    overlay_->schedule_Update();
}

void loginTime::closeUi() {
    if (!overlay_)
        return;
    overlay_->unschedule_Update();
    overlay_->removeFromParent();
    overlay_.reset();
}
