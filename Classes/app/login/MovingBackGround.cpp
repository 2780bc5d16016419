#include "app/login/MovingBackGround.h"

#include "app/Backdrop.h"
#include "app/login/LoginTexts.h"
#include "ui/WindowKit.h"

using namespace login_texts;

namespace {

constexpr auto kClientVersion = "2.0.5";
constexpr Vec2 kLabelMargin{20, 10};

} // namespace

MovingBackGround::MovingBackGround() {
    setVersion(kClientVersion);
}

void MovingBackGround::addToParent(Node* parent) {
    if (!picture_)
        picture_ = Sprite::createFromFile(uiResourcePath(kBackgroundPicture));
    if (picture_) {
        picture_->setAnchor(engine::kAnchorBottomLeft);
        picture_->setPosition(UiMgr::getOffset());
        parent->addChild(picture_);
    }
    addVersionTo(parent);
}

void MovingBackGround::addVersionTo(Node* parent) {
    parent->addChild(label_);
}

void MovingBackGround::removeFromParent() {
    if (picture_)
        picture_->removeFromParent();
    label_->removeFromParent();
}

void MovingBackGround::setVersion(const std::string& version) {
    if (label_)
        return;
    label_ = MarkupLabel::create(kVersionCaption + version, kFontNormal);
    const Size screen = engine::screenSize();
    label_->setPosition(Vec2(screen.width, screen.height) - label_->contentSize().center() - kLabelMargin);
}

std::string MovingBackGround::getVersion() const {
    return label_->getString();
}
