/*
 * Runs two independent banners, each with its own queue and height on the screen. runMsg() queues
 * a line and starts the banner if it is idle; from then on the end of each label's movement calls
 * showNext(), until the queue is empty. A banner counts as busy while its clip is set, so
 * takeDown() must null that field.
 */
#include "social/chat/SystemMsg.h"

#include "actions/Actions.h"
#include "foundation/config/CFGReader.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "text/RichLabel.h"
#include "ui/widgets/ClippingNode.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr float kUpperDepth = 70;
constexpr float kLowerDepth = 100;
constexpr Size kClipSize{500, 40};
constexpr float kTextScale = 1.2F;
constexpr float kPointsPerSecond = 80;
constexpr int kZBanner = 10001;

} // namespace

SystemMsg* SystemMsg::getInstance() {
    return &singleton<SystemMsg>();
}

SystemMsg::SystemMsg() : banners_{Banner{.depth = kUpperDepth}, Banner{.depth = kLowerDepth}} {}

SystemMsg::~SystemMsg() = default;

void SystemMsg::runMsg(const std::string& markup, eMsgType type) {
    // The type is used as an index below, so other values must not get past this line.
    if (type != eMsgType::Upper && type != eMsgType::Lower)
        return;
    Banner& banner = banners_[static_cast<size_t>(type)];
    // Only waiting lines are compared. The one now on screen has left the queue, so its repeat is
    // accepted once.
    if (type == eMsgType::Upper && std::ranges::find(banner.queue, markup) != banner.queue.end())
        return;
    banner.queue.push_back(markup);
    if (!banner.clip)
        showNext(banner);
}

void SystemMsg::clear() {
    for (Banner& banner : banners_) {
        takeDown(banner);
        banner.queue.clear();
    }
}

void SystemMsg::showNext(Banner& banner) {
    takeDown(banner);
    Scene* scene = World::getInstance()->findScene();
    // Without a scene the waiting lines are dropped, not kept for later.
    if (!scene)
        banner.queue.clear();
    if (banner.queue.empty())
        return;
    const auto label = engine::RichLabel::create(banner.queue.front());
    banner.queue.pop_front();

    const Size screen = engine::screenSize();
    banner.background = Sprite::createFromFile(artPath("UI", "system_msg_back.png"));
    banner.clip = ClippingNode::create();
    banner.clip->setContentSize(kClipSize);
    for (Node* part : {banner.background.get(), banner.clip.get()}) {
        if (!part)
            continue;
        part->setAnchor(engine::kAnchorCenter);
        part->setPosition({screen.width / 2, screen.height - banner.depth});
        scene->addChild(part, kZBanner);
    }

    const Vec2 start{kClipSize.width, kClipSize.height / 2};
    const Vec2 end{-kTextScale * label->contentSize().width, start.y};
    label->setAnchor(engine::kAnchorMiddleLeft);
    label->setScale(kTextScale);
    label->setPosition(start);
    banner.clip->addChild(label);
    // The speed is constant, so longer lines take longer: a label 250 wide covers 500 + 1.2 * 250
    // = 800 points in 10 seconds. The callback keeps a reference to the banner, which must
    // therefore stay in place in banners_.
    label->runAction(engine::sequence(
        {engine::moveTo((start.x - end.x) / kPointsPerSecond, end), engine::call([&banner] { showNext(banner); })}));
}

void SystemMsg::takeDown(Banner& banner) {
    for (Ref<Node>* part : {&banner.background, &banner.clip}) {
        // The field is null before the node leaves the scene, while the local reference keeps the
        // node alive until it has been removed.
        if (const Ref<Node> shown = std::exchange(*part, nullptr))
            shown->removeFromParent();
    }
}
