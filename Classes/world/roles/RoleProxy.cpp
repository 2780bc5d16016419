#include "world/roles/RoleProxy.h"

#include "world/animation/EffectSprite.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/states/RoleStates.h"

RoleProxy::RoleProxy() : Role(kCreatureProxy) {}

void RoleProxy::initFsm() {
    body_ = make<EffectSprite>();
    node_->addChild(body_, kZRoleFigure);
    fsm_ = std::make_unique<StateMachine<Role>>(this);
}

void RoleProxy::loadAnimate() {
    if (ensure(body_))
        body_->play("wenhao");
}

bool RoleProxy::takeFirstState() {
    if (fsm_)
        fsm_->setCurrentState(RoleStateStand::getInstance());
    // False means that initFsm has not run.
    return fsm_ != nullptr;
}

void RoleProxy::update(float seconds) {
    updateState(seconds);
    Role::update(seconds);
}

void RoleProxy::setAlpha(bool halfTransparent) {
    if (body_)
        body_->setOpacity(halfTransparent ? kHalfTransparent : engine::kOpaque);
}
