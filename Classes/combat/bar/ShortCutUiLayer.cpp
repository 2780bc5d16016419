/*
 * Runs the skill bar: it puts skills on the buttons, turns presses into signals, and slides the
 * whole bar up and down. onNodeLoaded() finds the buttons and gives each filled slot the base id
 * of its skill. Later calls find their slot through that id, whatever the skill's level. The
 * position follows from two flags, whether the bar is shown and whether it is raised.
 */
#include "combat/bar/ShortCutUiLayer.h"

#include "combat/skills/SkillManager.h"
#include "items/inventory/PackageManager.h"
#include "ui/WindowKit.h"
#include "ui/widgets/CDButton.h"

namespace {

constexpr int kTagAttack = 0;
// Indexed by slot; the tags are not consecutive, as slot 3 has tag 6.
constexpr std::array<int, ShortCutUiLayer::kSlotCount> kSlotTags{1, 2, 3, 6};

constexpr float kAttackRepeatSeconds = 0.01F;
constexpr float kAttackFaceScale = 1.35F;
constexpr float kAttackAreaScale = 1.3F;
constexpr float kSlotFaceScale = 0.88F;
constexpr float kPressedSweepScale = 1.1F;

constexpr float kShownY = 0;
constexpr float kHiddenY = -240;
constexpr float kRaisedY = 70;

/// Where a touch that misses the buttons is kept from the map, in shares of the screen.
constexpr std::array kSwallowingAreas{Rect{0.9125F, 0, 0.0875F, 0.47916666F}, Rect{0.7625F, 0, 0.15F, 0.3125F}};

Ref<Sprite> createFace(const SkillData& skill, float scale) {
    const Ref<Sprite> face = Sprite::create(PackageManager::getIconFrameByName(skill.ICON));
    face->setScale(scale);
    return face;
}

} // namespace

void ShortCutUiLayer::onNodeLoaded() {
    setAllChildernButtonPriority(this, kTouchBehindWindow);
    attackButton_ = child<CDButton>(kTagAttack);
    if (attackButton_) {
        attackButton_->clickSignal.connect(this, [this] { attackSignal.emit(); });
        attackButton_->setLoop(true, kAttackRepeatSeconds);
    }
    // The buttons have to be found before the skills are gone through, because fillSlot() passes
    // over a slot without one.
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].button = child<CDButton>(kSlotTags[i]);
        if (slots_[i].button)
            slots_[i].button->clickSignal.connect(this, [this, i] { onSlotPressed(slots_[i]); });
    }
    // Class-bound and passive skills get no button.
    for (const SkillDataEx& skill : SkillManager::getInstance()->getSkills()) {
        if (isBasicAttack(skill.data.ID))
            showBasicAttack(skill.data);
        else if (!isClassBoundSkill(skill.data.ID) && !skill.data.Passive)
            fillSlot(skill);
    }
    swallowTouches(kTouchBehindWindow);
}

void ShortCutUiLayer::showBasicAttack(const SkillData& skill) {
    if (!attackButton_)
        return;
    const Ref<Sprite> face = createFace(skill, kAttackFaceScale);
    attackButton_->setBtnSprite(face);
    const Size icon = face->contentSize();
    // The area is sized from the icon: a content size of 100 by 100 gives 130 by 130.
    if (Node* area = attackButton_->cdSprite())
        area->setContentSize({icon.width * kAttackAreaScale, icon.height * kAttackAreaScale});
}

void ShortCutUiLayer::fillSlot(const SkillDataEx& skill) {
    // The skill numbered kFirstBarNumber goes to slot 0 and the next three follow. Any other
    // number is dropped before it can index the array.
    const int index = skillNumberOf(skill.data.ID) - kFirstBarNumber;
    if (index < 0 || index >= kSlotCount || !slots_[index].button)
        return;
    Slot& slot = slots_[index];
    slot.baseId = skillBaseOf(skill.data.ID);
    slot.button->setBtnSprite(createFace(skill.data, kSlotFaceScale));
    // A skill that is not opened still takes its slot, greyed, so that initSkillId() can find it
    // and light it later.
    setSpritEnable(slot.button->btnSprite(), skill.opened);
}

void ShortCutUiLayer::onSlotPressed(const Slot& slot) {
    // Looked up at each press, so the signal carries the id the manager holds now rather than one
    // stored at loading.
    const SkillDataEx& skill = SkillManager::getInstance()->getSkillDataEx(slot.baseId, true);
    // fillSlot() greys a closed skill but leaves its button touchable until initSkillId() runs, so
    // the press is tested here too.
    if (!skill.opened)
        return;
    slot.button->cdSprite()->setScale(kPressedSweepScale);
    skillSignal.emit(skill.data.ID);
}

// Works only on slots already filled, and changes neither faces nor base ids. The greying here
// looks at opened alone; updateMP_Enabled() also weighs the cost.
void ShortCutUiLayer::initSkillId() {
    for (const SkillDataEx& skill : SkillManager::getInstance()->getSkills()) {
        for (const Slot& slot : slots_) {
            if (slot.button && slot.baseId == skillBaseOf(skill.data.ID)) {
                setSpritEnable(slot.button->btnSprite(), skill.opened);
                slot.button->touchEnabled = skill.opened;
            }
        }
    }
}

// A cost equal to the mana is affordable: with 20 left, a skill costing 20 stays lit and one
// costing 21 turns grey. Only the look changes; a greyed button still takes presses and emits its
// signal.
void ShortCutUiLayer::updateMP_Enabled(int mp) {
    for (const Slot& slot : slots_) {
        const SkillDataEx& skill = SkillManager::getInstance()->getSkillDataEx(slot.baseId, true);
        if (slot.button)
            setSpritEnable(slot.button->btnSprite(), skill.opened && mp >= skill.data.MP);
    }
}

void ShortCutUiLayer::runSKillCd(int skillId, float seconds) {
    for (const Slot& slot : slots_) {
        // Comparing base ids lets the id of any level of the skill start the sweep.
        if (slot.button && slot.baseId == skillBaseOf(skillId)) {
            slot.button->setCDTime(seconds);
            slot.button->run();
        }
    }
}

Rect ShortCutUiLayer::getSkillBtnRect(int slot) const {
    return slot >= 0 && slot < kSlotCount && slots_[slot].button ? slots_[slot].button->getGuideRect() : Rect();
}

Rect ShortCutUiLayer::getAttackBtnRect() const {
    return attackButton_ ? attackButton_->getGuideRect() : Rect();
}

void ShortCutUiLayer::showUi(bool show, bool animate) {
    barShown_ = show;
    // A plain show or hide ends the raised state, so a later raise is not mistaken for a
    // repetition.
    raised_ = false;
    moveTo(show ? kShownY : kHiddenY, animate);
}

void ShortCutUiLayer::showUiUpSystemUi(bool raise) {
    // The flag is stored and compared in one step; a repeated call leaves a running slide alone.
    if (std::exchange(raised_, raise) == raise)
        return;
    if (raise)
        moveTo(kRaisedY, true);
    else
        showUi(barShown_, true);
}

void ShortCutUiLayer::moveTo(float y, bool animate) {
    // A slide still under way would go on pulling the bar towards its old goal. Every other action
    // on this layer is stopped as well.
    stopAllActions();
    if (animate)
        runAction(createMoveTo(position(), {position().x, y}));
    else
        setPositionY(y);
}

bool ShortCutUiLayer::ccTouchBegan(const Touch& touch) {
    const Size screen = engine::screenSize();
    // The point is taken in the layer's own space, so the areas move with the bar. On a screen of
    // 1280 by 720 they cover x from 1168 to 1280 up to y 345, and x from 976 to 1168 up to y 225.
    const Vec2 share = toNodeSpace(touch.location) / Vec2(screen.width, screen.height);
    return std::ranges::any_of(kSwallowingAreas, [share](const Rect& area) { return area.contains(share); });
}

short ShortCutUiLayer::getItemBegin(const Touch&, eGetResult& result) {
    result = kMiss;
    return kNoCell;
}

short ShortCutUiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType, short) {
    return getItemBegin(touch, result);
}
