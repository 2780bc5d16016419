// A role's place on the map, its facing, its drawing order and the straight moves of remote roles.
#include "world/map/MapManager.h"
#include "world/roles/ActionCallBacks.h"

namespace {

constexpr int kZNewRole = 11;

/// The facing is kept in whole numbers, so it is scaled up to keep its angle.
constexpr float kDirectionScale = 1000;

/// Truncates, within what an int can hold.
int toInt(float value) {
    constexpr float kLimit = 2e9F;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

/// Whether a point can be on a map at all. Beyond this, the sums of a move would stop being finite.
bool isUsable(Vec2 point) {
    constexpr float kFarthest = 1e9F;
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest;
}

} // namespace

void Role::addToMap() {
    Node* map = MapManager::getInstance()->getMapNode();
    if (node_->parent() || !map)
        return;
    map->addChild(node_, kZNewRole);
    depthRow_.reset();
    updateRoleOrderOnMap();
}

void Role::removeFromMap() {
    // The figure's animations and effects go on when the role enters the next map; a move does not.
    node_->stopAllActions();
    node_->removeFromParent(false);
}

Vec2 Role::getPosition() const {
    return node_->position();
}

void Role::setPosition(Vec2 position) {
    if (!isUsable(position))
        return;
    node_->setPosition(position);
    updateRoleOrderOnMap();
}

Vec2 Role::getWorldPosition() const {
    return node_->toWorldSpace({0, 0});
}

void Role::updateRoleOrderOnMap() {
    const Vec2 position = getPosition();
    const int row = toInt(position.y);
    if (depthRow_ == row)
        return;
    depthRow_ = row;
    const MapManager* map = MapManager::getInstance();
    if (node_->parent())
        node_->setZOrder(map->depthAt(position));
    setAlpha(map->isAlpha(position));
}

Vec2 Role::getDirection() const {
    return {attributes_[kAttrDirectionX], attributes_[kAttrDirectionY]};
}

void Role::setDirection(Vec2 direction) {
    if (!engine::isFinite(direction))
        return;
    attributes_[kAttrDirectionX] = toInt(direction.x * kDirectionScale);
    attributes_[kAttrDirectionY] = toInt(direction.y * kDirectionScale);
}

float Role::getRoleAngle() const {
    const Vec2 direction = getDirection();
    return std::atan2(direction.y, direction.x);
}

const Vec2* Role::pointOf(const Telegram& telegram) {
    const Vec2* point = telegram.info<Vec2>();
    return ensure(point) && isUsable(*point) ? point : nullptr;
}

float Role::secondsToReach(Vec2 target) const {
    const int speed = attributes_[kAttrSpeed];
    return speed > 0 ? glm::distance(getPosition(), target) / static_cast<float>(speed) : 0;
}

void Role::runTo(Vec2 target, bool standAtEnd) {
    if (!ensure(fsm_ && !isLocalPlayer()) || !isUsable(target))
        return;
    setDirection(target - getPosition());
    stopMove();
    const auto arrive = standAtEnd ? &RoleActionCallBack::standCallBack : &RoleActionCallBack::runToCallBack;
    node_->runAction(moveAndCall(secondsToReach(target), target, arrive, this));
}

void Role::moveTo(Vec2 target) {
    if (!ensure(!isLocalPlayer()) || !isUsable(target))
        return;
    stopMove();
    node_->runAction(moveAndCall(secondsToReach(target), target, &RoleActionCallBack::moveCallback, this));
}

void Role::stopMove() {
    node_->stopAllActions();
    moved_ = true;
}

void Role::standCallback() {
    if (!ensure(fsm_ && !isLocalPlayer()))
        return;
    moved_ = true;
    tell(kMsgStandAt, getPosition());
}
