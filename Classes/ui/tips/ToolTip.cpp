/*
 * Shows queued messages one after another in a single strip, which moves to the current scene
 * whenever a text is shown. The front of the queue is the message on display: push starts it if
 * the queue was empty, and a timer later hides it, drops it and starts the next. Calling show
 * directly bypasses the queue and leaves it and the timer as they are.
 */
#include "ui/tips/ToolTip.h"

#include "render/NineSliceSprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/UiSounds.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/MarkupLabel.h"

namespace {

constexpr int kTagBackground = 0;
constexpr int kTagText = 1;
constexpr int kZBackground = 1;
constexpr int kZText = 0;

constexpr Rect kPictureRect{0, 0, 460, 54};
// Leaves a border of 22 on every side: 22 + 416 + 22 = 460 across and 22 + 10 + 22 = 54 down.
constexpr Rect kPictureMiddle{22, 22, 416, 10};
constexpr Size kLeastSize{276, 54};
constexpr float kTextPadding = 44;
constexpr uint8_t kBackgroundOpacity = 180;

} // namespace

ToolTip* ToolTip::getInstance() {
    return &singleton<ToolTip>();
}

ToolTip::ToolTip() : strip_(Node::create()) {
    engine::Texture* picture = engine::TextureCache::instance().load(uiResourcePath("ui_tip_back.png"));
    const auto background = engine::NineSliceSprite::create(
        SpriteFrame::create(picture, kPictureRect), engine::Insets::around(kPictureMiddle, kPictureRect.size()));
    background->setContentSize(kLeastSize);
    background->setOpacity(kBackgroundOpacity);
    strip_->addChild(background, kZBackground, kTagBackground);
    background_ = background;

    const auto label = MarkupLabel::create({}, kFontNormal);
    strip_->addChild(label, kZText, kTagText);
    label_ = label;

    strip_->setPosition(engine::screenSize().center());
    strip_->setVisible(false);
}

void ToolTip::push(const std::string& text, int seconds, bool background) {
    // Only the last entry is compared, so pushing A, A, B, A queues A, B, A.
    if (!queue_.empty() && queue_.back().text == text)
        return;
    queue_.push_back({text, static_cast<float>(seconds), background});
    // A size of one means that the queue was empty before; otherwise timeCallback reaches the text
    // in its turn.
    if (queue_.size() == 1)
        runText();
}

void ToolTip::show(const std::string& text, int, bool background) {
    label_->setString(text);
    // Must follow setString, since the label's size is that of its present text. A text 300 wide
    // gives 344, while one 100 wide gives 144 and is raised to the least width, 276.
    const float width = std::trunc(label_->contentSize().width + kTextPadding);
    background_->setContentSize({std::max(width, kLeastSize.width), kLeastSize.height});
    background_->setVisible(background && !text.empty());
    strip_->setVisible(true);

    Node* scene = uiHost().currentScene();
    if (scene && strip_->parent() != scene) {
        strip_->removeFromParent();
        scene->addChild(strip_, kZWindow);
    }
}

void ToolTip::hide() {
    strip_->removeFromParent();
    strip_->setVisible(false);
}

void ToolTip::setPosition(Vec2 position) {
    strip_->setPosition(position);
}

void ToolTip::closeString() {
    queue_.clear();
    strip_->setVisible(false);
}

void ToolTip::runText() {
    const TipText& tip = queue_.front();
    engine::Director::instance().scheduler().scheduleOnce(this, "expire", tip.seconds, [this] { timeCallback(); });
    show(tip.text, static_cast<int>(tip.seconds), tip.background);
    setPosition(engine::screenSize().center());
}

void ToolTip::timeCallback() {
    hide();
    // The entry stayed in the queue while it was showing and goes only now. The check is needed
    // because closeString can empty the queue while the timer is running.
    if (!queue_.empty())
        queue_.pop_front();
    if (!queue_.empty()) {
        runText();
        playSound(kSoundError);
    }
}
