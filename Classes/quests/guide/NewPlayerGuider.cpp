#include "quests/guide/NewPlayerGuider.h"

#include "foundation/EngineNames.h"

NewPlayerGuider* NewPlayerGuider::getInstance() {
    return &singleton<NewPlayerGuider>();
}

// TODO(guide): the steps and their overlay.
void NewPlayerGuider::init() {}
void NewPlayerGuider::destroy() {}
int NewPlayerGuider::currentStep() const {
    return kNoStep;
}
void NewPlayerGuider::stopGuide() {}
void NewPlayerGuider::showGuider(bool) {}
void NewPlayerGuider::onUiOpen(int) {}
void NewPlayerGuider::onUiClose(int) {}
void NewPlayerGuider::onItemTipOpen() {}
void NewPlayerGuider::onEquipTipOpen() {}
void NewPlayerGuider::onItemTipClose() {}
void NewPlayerGuider::onEquipItem(ItemSerial) {}
void NewPlayerGuider::onHookBtnPressed() {}
void NewPlayerGuider::onMinimapBtngroupShow() {}
