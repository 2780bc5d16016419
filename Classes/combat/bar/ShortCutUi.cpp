/*
 * Passes the calls made on the window to its layer, which openUi() creates from the layout
 * "shortCutUi". No state is kept here; the layer owns all of it.
 */
#include "combat/bar/ShortCutUi.h"

#include "combat/bar/ShortCutUiLayer.h"
#include "ui/layout/UiLayouts.h"

Ref<Node> ShortCutUi::openUi() {
    return loadLayout<ShortCutUiLayer>("shortCutUi");
}

void ShortCutUi::showUi(bool show, bool animate) {
    tellLayer(&ShortCutUiLayer::showUi, show, animate);
}

void ShortCutUi::showUiUpSystemUi(bool raise) {
    tellLayer(&ShortCutUiLayer::showUiUpSystemUi, raise);
}

void ShortCutUi::initSkillId() {
    tellLayer(&ShortCutUiLayer::initSkillId);
}

void ShortCutUi::runSKillCd(int skillId, float seconds) {
    tellLayer(&ShortCutUiLayer::runSKillCd, skillId, seconds);
}

void ShortCutUi::updateMP_Enabled(int mp) {
    tellLayer(&ShortCutUiLayer::updateMP_Enabled, mp);
}

// An answer is needed even without a layer, so this tests for it directly and returns an empty
// rectangle.
Rect ShortCutUi::getSkillBtnRect(int slot) const {
    return layer() ? layer()->getSkillBtnRect(slot) : Rect();
}

Rect ShortCutUi::getAttackBtnRect() const {
    return layer() ? layer()->getAttackBtnRect() : Rect();
}
