/*
 * Gives window layers their touch claiming, tap detection, placement and hiding of the resident
 * UI. The layers share one count, raised on entering the scene and lowered on leaving it.
 */
#include "ui/layout/UiLayer.h"

#include "ui/helpers/ButtonHelpers.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/windows/UiBackground.h"

namespace {

/// Counted because a window is added before the one that it displaces is closed.
int layersCoveringResidentUi = 0;

} // namespace

bool UiLayer::ccTouchBegan(const Touch& touch) {
    return !touchArea_ || isTouchOnNodeContent(touchArea_, touch);
}

void UiLayer::ccTouchEnded(const Touch& touch) {
    if (!isDrag(touch))
        onTap(touch);
}

void UiLayer::onEnter() {
    Layer::onEnter();
    if (coversResidentUi_) {
        ++layersCoveringResidentUi;
        UiMgr::getInstance()->showResidentUi(false);
    }
}

void UiLayer::onExit() {
    Layer::onExit();
    // Layers that do not cover never touch the count. When one covering window replaces another it
    // goes 1, 2, 1, so the resident UI stays hidden until the last leaves.
    if (coversResidentUi_ && --layersCoveringResidentUi == 0)
        UiMgr::getInstance()->showResidentUi(true);
}

void UiLayer::coverResidentUi() {
    // Refused while running, since onEnter has passed and onExit would then lower a count that was
    // never raised.
    if (ensure(!isRunning()))
        coversResidentUi_ = true;
}

void UiLayer::centerOnScreen() {
    setPosition(position() + UiMgr::getOffset());
}

void UiLayer::centerInTabFrame() {
    setPosition(position() + UiBackground::getOffset());
}

void UiLayer::swallowTouches(int priority, Node* area) {
    touchArea_ = area;
    enableTouch(priority);
}

void UiLayer::makeModal(int priority, int buttonPriority) {
    swallowTouches(priority);
    setAllChildernButtonPriority(this, buttonPriority);
}
