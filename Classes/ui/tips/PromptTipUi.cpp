/*
 * Feeds queued prompts into a short stack of fading lines under a holder node, which joins the
 * world scene on demand. A push shows its text at once if no line is up; otherwise the text waits
 * for the holder's timer or for the end of a fade. When the last line has faded and nothing waits,
 * the holder leaves the scene, and the next push attaches it and schedules the timer again.
 */
#include "ui/tips/PromptTipUi.h"

#include "actions/Actions.h"
#include "ui/UiHost.h"
#include "ui/text/MarkupLabel.h"

namespace {

const Vec2 kHolderPosition(6, 145);
constexpr size_t kMaxLines = 3;
constexpr float kLineScale = 0.75F;
constexpr float kLinePitch = 1.333F;
constexpr float kFadeSeconds = 5;
constexpr float kSecondsBetweenLines = 0.5F;
constexpr auto kNextLineTimer = "next";

} // namespace

PromptTipUi* PromptTipUi::getInstance() {
    return &singleton<PromptTipUi>();
}

PromptTipUi::PromptTipUi() : holder_(Node::create()) {
    holder_->setPosition(kHolderPosition);
}

void PromptTipUi::push(const std::string& text, int) {
    Node* scene = uiHost().worldScene();
    if (!scene)
        return;
    if (holder_->parent() != scene) {
        // What an earlier world left behind would never finish fading.
        holder_->removeFromParent();
        holder_->removeAllChildren();
        lines_.clear();
        queue_.clear();
        scene->addChild(holder_, kZPrompts);
        holder_->schedule(kNextLineTimer, kSecondsBetweenLines, [this](float seconds) { push_Update(seconds); });
    }
    queue_.push_back(text);
    if (lines_.empty())
        runText();
}

void PromptTipUi::runText() {
    if (queue_.empty())
        return;
    // The oldest line gives way before its fade ends, which keeps the stack at kMaxLines.
    if (lines_.size() == kMaxLines)
        pop_chide(lines_.front());

    const auto line = MarkupLabel::create(queue_.front(), kFontNormal);
    queue_.pop_front();
    line->setScale(kLineScale);
    line->setAnchor(engine::kAnchorBottomLeft);
    line->runAction(
        engine::sequence({engine::fadeOut(kFadeSeconds), engine::call([this](Node* faded) { timeCallback(faded); })}));
    holder_->addChild(line);
    lines_.push_back(line);

    const float pitch = line->contentSize().height * kLinePitch;
    // The newest line sits at the bottom: of three lines, indices 0, 1 and 2 lie at 2, 1 and 0
    // pitches.
    for (size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setPositionY(static_cast<float>(lines_.size() - 1 - i) * pitch);
}

void PromptTipUi::push_Update(float) {
    if (queue_.empty() && lines_.empty() && !holder_->parent())
        holder_->unschedule(kNextLineTimer);
    else
        runText();
}

void PromptTipUi::timeCallback(Node* line) {
    pop_chide(line);
    if (!queue_.empty())
        runText();
    else if (lines_.empty())
        holder_->removeFromParent();
}

void PromptTipUi::pop_chide(Node* line) {
    // The deque holds bare pointers, so the entry goes before the holder lets go of the node.
    std::erase(lines_, line);
    line->removeFromParent();
}
