#include "scene/Node.h"

#include "actions/Action.h"
#include "core/Log.h"
#include "render/Renderer.h"
#include "render/ShaderProgram.h"
#include "scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// The viewer's resting distance in screen heights: where a 60 degree field of view just takes in the screen.
constexpr float kEyeDistance = 0.866F;

uint64_t arrivals = 0;

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

/// Asks for the bytes of a node that a visit reads first. Visiting the sibling before it leaves time for them to
/// arrive, which spares the walk over a crowd of figures much of its waiting on memory.
void prefetchForVisit(const Node* node) {
    constexpr size_t kCacheLine = 64;
    __builtin_prefetch(node);
    __builtin_prefetch(reinterpret_cast<const char*>(node) + kCacheLine);
}

/// Runs `call` on each of the node's present children that is still its child when its turn comes.
template <class Call>
void forEachSurvivingChild(const Node& parent, Call call) {
    const std::vector<Ref<Node>> children = parent.children();
    for (const Ref<Node>& child : children) {
        if (child->parent() == &parent)
            call(*child);
    }
}

} // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoresAnchorForPosition(bool ignores) {
    ignoresAnchor_ = ignores;
    transformStale_ = true;
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    transformStale_ = true;
}

void Node::setCameraEye(CameraEye eye) {
    eye_ = eye;
    eyeMoved_ = eye != CameraEye();
}

const Transform& Node::nodeToParent() const {
    if (transformStale_) {
        nodeToParent_ = computeNodeToParent();
        transformStale_ = false;
    }
    return nodeToParent_;
}

Transform Node::computeNodeToParent() const {
    Transform result{{scale_.x, 0}, {0, scale_.y}, {0, 0}};
    if (rotation_ != 0) {
        const float cosine = std::cos(toRadians(rotation_));
        const float sine = std::sin(toRadians(rotation_));
        result = Transform{{cosine, -sine}, {sine, cosine}, {0, 0}} * result;
    }
    if (skew_.x != 0 || skew_.y != 0)
        result = result * Transform{{1, std::tan(toRadians(skew_.y))}, {std::tan(toRadians(skew_.x)), 1}, {0, 0}};

    const Vec2 pivot = anchor_ * contentSize_.toVec2();
    result.origin = position_ + ((ignoresAnchor_ ? pivot : Vec2()) - result.applyToVector(pivot));
    return result;
}

Transform Node::nodeToWorld() const {
    Transform result = nodeToParent();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        result = ancestor->nodeToParent() * result;
    return result;
}

/// A flat picture seen from further away shrinks towards the middle of the screen.
Transform Node::eyeTransform() const {
    const Size screen = screenSize();
    const float distance = screen.height * kEyeDistance;
    const float zoom = distance / std::max(distance + eye_.z, 1.0F);
    const Vec2 middle = toNodeSpace(screen.center());
    return {{zoom, 0}, {0, zoom}, middle - (middle + Vec2(eye_.x, eye_.y)) * zoom};
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

ShaderProgram* Node::shader() const {
    return shader_;
}

void Node::setShader(ShaderProgram* shader) {
    if (!shaderLocked_)
        shader_ = shader;
}

void Node::addChild(Node* child) {
    if (ensure(child))
        addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (ensure(child))
        addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A parentless child may still be this node's own root, which would close a loop.
    if (!ensure(child && !child->parent_ && !isInTreeOf(*child)))
        return;
    const Ref<Node> held = child;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = ++arrivals;
    child->parent_ = this;
    if (!children_.empty() && children_.back()->zOrder_ > zOrder)
        childrenUnsorted_ = true;
    children_.push_back(held);
    if (running_ && !child->running_)
        child->onEnter();
}

bool Node::isInTreeOf(const Node& node) const {
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node)
            return true;
    }
    return false;
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this)
        return;
    const Ref<Node> self = this;
    const Ref<Node> held = child;
    // The child leaves the list first, so that its exit hook finds it gone and cannot remove it a second time;
    // it still knows its parent during the hook.
    const auto place = std::ranges::find(children_, child, &Ref<Node>::get);
    if (place == children_.end())
        return;
    children_.erase(place);
    if (std::exchange(child->running_, false))
        child->onExit();
    if (cleanUp)
        child->cleanup();
    child->parent_ = nullptr;
}

void Node::removeAllChildren(bool cleanUp) {
    forEachSurvivingChild(*this, [&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_)
        parent_->removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const {
    // The children are sorted only when drawn, so the order of the list cannot tell which comes first.
    Node* first = nullptr;
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag && (!first || drawsBefore(*child, *first)))
            first = child;
    }
    return first;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_)
        return;
    zOrder_ = zOrder;
    if (parent_)
        parent_->childrenUnsorted_ = true;
}

void Node::sortChildren() {
    std::ranges::sort(children_, [](const Ref<Node>& a, const Ref<Node>& b) { return drawsBefore(*a, *b); });
    childrenUnsorted_ = false;
}

bool Node::drawsBefore(const Node& a, const Node& b) {
    return a.zOrder_ != b.zOrder_ ? a.zOrder_ < b.zOrder_ : a.arrival_ < b.arrival_;
}

void Node::onEnter() {
    running_ = true;
    forEachSurvivingChild(*this, [this](Node& child) {
        if (running_ && !child.running_)
            child.onEnter();
    });
}

void Node::onExit() {
    running_ = false;
    forEachSurvivingChild(*this, [this](Node& child) {
        // Cleared before the hook, which may remove its own node before it calls its base.
        if (!running_ && std::exchange(child.running_, false))
            child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachSurvivingChild(*this, [](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!ensure(action))
        return nullptr;
    const Ref<Action> held = action;
    if (Node* previous = action->target())
        previous->stopAction(action);
    actions_.push_back(held);
    Director::instance().actionRunner().watch(*this);
    action->startWithTarget(this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action)
        action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto place = std::ranges::find(actions_, action, &Ref<Action>::get);
    if (place == actions_.end())
        return;
    const Ref<Action> held = action;
    actions_.erase(place);
    action->stop();
}

void Node::stopAllActions() {
    const Weak<Node> self = this;
    std::vector<Ref<Action>> stopping = std::exchange(actions_, {});
    for (const Ref<Action>& action : stopping)
        action->stop();
    // A walking role is given a new move at every report, so its list keeps its room, unless a stop started another
    // action or releasing the stopped ones ended this node.
    stopping.clear();
    if (self && actions_.empty())
        actions_.swap(stopping);
}

Action* Node::actionByTag(int tag) const {
    const auto place =
        std::ranges::find_if(actions_, [tag](const Ref<Action>& action) { return action->tag() == tag; });
    return place == actions_.end() ? nullptr : place->get();
}

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate(
        this, [this](float seconds) { update(seconds); }, priority);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

void Node::visit() {
    if (!visible_)
        return;
    Renderer& renderer = Renderer::instance();
    renderer.pushTransform(eyeMoved_ ? nodeToParent() * eyeTransform() : nodeToParent());
    visitContent();
    renderer.popTransform();
}

void Node::visitContent() {
    if (childrenUnsorted_)
        sortChildren();
    // By index, because draw() may rebuild the children.
    size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        visitChild(next);
    draw();
    for (; next < children_.size(); ++next)
        visitChild(next);
}

void Node::visitChild(size_t index) {
    if (index + 1 < children_.size())
        prefetchForVisit(children_[index + 1]);
    children_[index]->visit();
}

} // namespace engine
