/*
 * Shows a character that has a single standing animation and may carry a bobbing quest mark.
 * initFsm() makes the figure, and loadAnimate() fills it once; until then runStandAni() does
 * nothing and takeFirstState() reports failure. A wish for a new quest mark is only noted, and the
 * next update() looks the state up and passes it to setQuestState().
 */
#include "world/roles/NPC.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleTables.h"

namespace {

constexpr int kStandAnimation = 0;

/// The one NPC that can be hurt, and so shows its health.
constexpr uint32_t kGuardedNpcTypeId = 2800002;

constexpr float kMarkAboveTop = 50;
constexpr float kMarkAboveTypeIcon = 20;
constexpr Vec2 kMarkBob{0, 15};
constexpr float kMarkBobSeconds = 0.5F;

} // namespace

NPC::NPC() : FigureRole(kCreatureNpc) {}

NPC::~NPC() = default;

void NPC::initFsm() {
    createFigure();
}

void NPC::loadAnimate() {
    if (lookLoaded_ || !ensure(body_))
        return;
    const CreatureRow& row = getCreatureInfo();
    setLevel(row.level);
    body_->setColor(row.color);
    ensure(!row.animationFile.empty());
    animations_ = takeAnimations(kAnimsNpc, row.animationFile, 1);
    lookLoaded_ = true;
    setNameColor(engine::kGreen);
    setName(row.name);
    if (getTypeId() == kGuardedNpcTypeId)
        showRoleHeadHpUi(true);
    if (row.type == kUseOperate)
        openDropUi();
}

bool NPC::takeFirstState() {
    runStandAni();
    return lookLoaded_;
}

void NPC::update(float seconds) {
    updateState(seconds);
    // Clears the flag while reading it, so one request causes one lookup. The flag starts out set,
    // which makes the first update ask without a request.
    if (std::exchange(questMarkDue_, false))
        setQuestState(roleHooks().getNpcShowState(getTypeId()));
    Role::update(seconds);
}

void NPC::runStandAni() {
    // Calling this while the loop is playing leaves it undisturbed.
    if (!lookLoaded_ || currentAnimation_ == kStandAnimation)
        return;
    currentAnimation_ = kStandAnimation;
    body_->runAction(engine::repeatForever(animations_[kStandAnimation]));
}

void NPC::stopAni() {
    if (body_)
        body_->stopAllActions();
    // Without this, runStandAni() would take the stopped loop for a playing one and never restart
    // it.
    currentAnimation_ = kNoAnimation;
}

void NPC::setHide(bool hide) {
    if (container_)
        container_->setVisible(!hide);
}

bool NPC::isHide() const {
    return container_ && !container_->isVisible();
}

void NPC::setQuestState(QuestState state) {
    if (state == QuestState::NotListed) {
        node_->removeChild(questMark_);
        questMark_.reset();
        return;
    }
    // The mark is made once and then only changes its picture, so its bobbing goes on without a
    // jump.
    if (!questMark_)
        createQuestMark();
    if (state == QuestState::Completable)
        questMark_->setFrameName("mainui_wenhao");
    else if (state == QuestState::Acceptable)
        questMark_->setFrameName("mainui_tanhao");
}

void NPC::createQuestMark() {
    questMark_ = Sprite::create();
    // For a height of 120, the mark sits at 120 + 50 = 170, or with a type icon 40 high at 120 +
    // 40 + 20 = 180. The icon is considered only when the mark is created.
    const float above = typeIcon_ ? typeIcon_->contentSize().height + kMarkAboveTypeIcon : kMarkAboveTop;
    questMark_->setPositionY(getBoundingH() + above);
    node_->addChild(questMark_);
    // Up by 15 and down by the same amount, one second in all, so the mark does not drift however
    // long it repeats.
    questMark_->runAction(engine::repeatForever(
        engine::sequence({engine::moveBy(kMarkBobSeconds, kMarkBob), engine::moveBy(kMarkBobSeconds, -kMarkBob)})));
}
