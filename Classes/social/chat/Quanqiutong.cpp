/*
 * Shows queued chat lines one at a time, the sender's name standing still on the left and the text
 * scrolling through a clipped area beside it. push() and animCallback() both end in run(), which
 * starts a line only when holder_ is null. The delayed callback on the holder clears it and starts
 * the next line.
 */
#include "social/chat/Quanqiutong.h"

#include "actions/Actions.h"
#include "scene/Director.h"
#include "social/chat/ChatMgr.h"
#include "ui/text/MarkupLabel.h"
#include "ui/widgets/ClippingNode.h"
#include "ui/windows/UiMgr.h"

namespace {

constexpr Color kNameColor{16, 205, 205};
constexpr float kShareOfScreen = 0.65F;
constexpr float kDepth = 120;
constexpr float kHeight = 30;
constexpr float kNameGap = 5;
constexpr float kTextScale = 1.5F;
constexpr float kPointsPerSecond = 70;
constexpr int kPasses = 2;
constexpr int kZStrip = 100;

} // namespace

Quanqiutong* Quanqiutong::getInstance() {
    return &singleton<Quanqiutong>();
}

void Quanqiutong::push(const s_receive_chat_info& line) {
    queue_.push_back(line);
    run();
}

void Quanqiutong::clear() {
    queue_.clear();
    animCallback();
}

void Quanqiutong::run() {
    if (holder_ || queue_.empty())
        return;
    // Without a scene the line stays queued, and the next push() tries again.
    Node* scene = UiMgr::getCurScene();
    if (!scene)
        return;
    const s_receive_chat_info line = std::move(queue_.front());
    queue_.pop_front();

    const auto name =
        MarkupLabel::createWithFontDefinition(line.senderName, {.fontSize = kFontNormal, .fillColor = kNameColor});
    name->setAnchor(engine::kAnchorMiddleLeft);

    const Size screen = engine::screenSize();
    const float clipX = name->contentSize().width + kNameGap;
    // The name and the text share 65 percent of the screen. On a screen 1000 wide, a name of 95
    // and the gap leave 650 - 100 = 550; a very long name leaves 0, never a negative width.
    const float clipWidth = std::max(kShareOfScreen * screen.width - clipX, 0.0F);
    const auto clip = ClippingNode::create();
    clip->setAnchor(engine::kAnchorMiddleLeft);
    clip->setContentSize({clipWidth, kHeight});
    clip->setPositionX(clipX);

    const auto text = RichLabel::create(ChatMgr::getInstance()->getHtmlString(line, false, true));
    const Vec2 start{clipWidth, kHeight / 2};
    const Vec2 end{-text->contentSize().width, start.y};
    const float seconds = (start.x - end.x) / kPointsPerSecond;
    text->setAnchor(engine::kAnchorMiddleLeft);
    text->setScale(kTextScale);
    text->setPosition(start);
    // Each pass begins by putting the text back at the right edge.
    text->runAction(engine::repeat(engine::sequence({engine::place(start), engine::moveTo(seconds, end)}), kPasses));
    clip->addChild(text);

    const auto holder = Node::create();
    holder->addChild(name);
    holder->addChild(clip);
    holder->setPositionY(screen.height - kDepth);
    // The delay must cover the same number of passes as the repeat above, or the strip would
    // vanish early or linger.
    holder->runAction(engine::sequence({engine::delay(kPasses * seconds), engine::call([this] { animCallback(); })}));
    scene->addChild(holder, kZStrip);
    holder_ = holder.get();
}

void Quanqiutong::animCallback() {
    // holder_ has to be null before run(), which otherwise takes the strip for busy. After clear()
    // the queue is empty, so run() starts nothing.
    if (Node* finished = std::exchange(holder_, nullptr))
        finished->removeFromParent();
    run();
}
