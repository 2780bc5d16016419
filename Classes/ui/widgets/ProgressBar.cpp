/*
 * Drives a progress timer and an optional label that take the place of a sprite. The object is not
 * a node: it holds references to both, and they show only once addToParent() has put them in the
 * scene. Until one of the init calls has run, the setters find nothing to change.
 */
#include "ui/widgets/ProgressBar.h"

#include "render/ProgressTimer.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"

namespace {

constexpr float kLabelScale = 0.75F;
constexpr double kFull = engine::ProgressTimer::kFull;

} // namespace

void ProgressBar::initWithSprite(Sprite* sprite, bool forward, bool withLabel) {
    if (!sprite)
        return;
    forward_ = forward;
    bar_ = initHProgressBarWithSprite(sprite, forward);
    bar_->setPercentage(0);
    sprite->setVisible(false);
    if (withLabel) {
        label_ = MarkupLabel::create({}, kFontNormal);
        label_->setScale(kLabelScale);
        label_->setPosition(sprite->position());
    }
}

void ProgressBar::replaceSprite(Sprite* sprite, bool withLabel) {
    if (!sprite)
        return;
    initWithSprite(sprite, true, withLabel);
    // The label was placed at the sprite's position, which is its anchor point. The centre of the
    // bounding box is right for any anchor.
    if (label_)
        label_->setPosition(sprite->boundingBox().center());
    addToParent(sprite->parent());
}

void ProgressBar::addToParent(Node* parent) {
    if (parent && bar_)
        parent->addChild(bar_);
    // Added after the bar, so that the text is drawn over it.
    if (parent && label_)
        parent->addChild(label_);
}

void ProgressBar::removeFromParent() {
    if (bar_)
        bar_->removeFromParent();
    if (label_)
        label_->removeFromParent();
}

void ProgressBar::setProgress(int64_t current, int64_t maximum, std::string_view prefix, std::string_view suffix) {
    if (label_)
        label_->setString(fmt::format("{} {}/{} {}", prefix, current, maximum, suffix));
    if (!bar_)
        return;
    // Returns before the division. The label already shows the numbers as given, and a reversed
    // bar is emptied here too, not filled.
    if (maximum <= 0) {
        bar_->setPercentage(0);
        return;
    }
    // Working in double keeps the product from overflowing 64-bit integers. For 30 of 120 a
    // forward bar gets a quarter of kFull, and a reversed one the remaining three quarters.
    const double percent = static_cast<double>(current) * kFull / static_cast<double>(maximum);
    bar_->setPercentage(static_cast<float>(forward_ ? percent : kFull - percent));
}

void ProgressBar::setFontSize(int size) {
    if (label_)
        label_->setFontSize(static_cast<float>(size));
}

void ProgressBar::setFontColor(uint8_t red, uint8_t green, uint8_t blue) {
    if (label_)
        label_->setColor({red, green, blue});
}

void ProgressBar::setColor(Color color) {
    if (bar_)
        bar_->sprite()->setColor(color);
}

void ProgressBar::setVisible(bool visible) {
    setNodeVisible(bar_, visible);
    setNodeVisible(label_, visible);
}

void ProgressBar::setScaleX(float scale) {
    if (bar_)
        bar_->setScaleX(scale);
}

engine::ProgressTimer* ProgressBar::bar() const {
    return bar_;
}

MarkupLabel* ProgressBar::label() const {
    return label_;
}
