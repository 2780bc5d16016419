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
void NewPlayerGuider::onAcceptQuest(int) {}
void NewPlayerGuider::onFinishQuest(int) {}
void NewPlayerGuider::onQuestFindpathEnd(int) {}
void NewPlayerGuider::onQuestKillCountFinished(int) {}
void NewPlayerGuider::onAutoAction() {}
void NewPlayerGuider::onTasktraceAppend(int) {}
void NewPlayerGuider::onTasktraceItemChanged() {}
void NewPlayerGuider::onTasktraceSelectItem() {}
void NewPlayerGuider::onNpcTalkShow(uint32_t) {}
void NewPlayerGuider::onNpcTaskTalkShow(int) {}
void NewPlayerGuider::onNpcTaskTalkBtn(int, int) {}
void NewPlayerGuider::showGuider(bool) {}
void NewPlayerGuider::onUiOpen(int) {}
void NewPlayerGuider::onUiClose(int) {}
void NewPlayerGuider::onItemTipOpen() {}
void NewPlayerGuider::onEquipTipOpen() {}
void NewPlayerGuider::onItemTipClose() {}
void NewPlayerGuider::onEquipItem(ItemSerial) {}
void NewPlayerGuider::onHookBtnPressed() {}
void NewPlayerGuider::onHooksetUseBtn() {}
void NewPlayerGuider::onHooksetSelectItem() {}
void NewPlayerGuider::onSkillLevelUp() {}
void NewPlayerGuider::onMinimapBtngroupShow() {}
void NewPlayerGuider::onMainUiInit() {}
void NewPlayerGuider::onMailListSelect() {}
void NewPlayerGuider::onMailAcceptBtn() {}
uint16_t NewPlayerGuider::tracedQuest() const {
    return 0;
}
void NewPlayerGuider::onStrengthuiTabChanged() {}
void NewPlayerGuider::onQianghuaEquipPut() {}
void NewPlayerGuider::onQianghuaSuccess() {}
void NewPlayerGuider::onXiangqianPutEquip() {}
void NewPlayerGuider::onXiangqianPutStone() {}
void NewPlayerGuider::onJiandingEquipPut() {}
void NewPlayerGuider::onJiandingStuffPut() {}
void NewPlayerGuider::onJiandingSuccess() {}
void NewPlayerGuider::onEquipLevelupEquipPut() {}
void NewPlayerGuider::onEquipLevelupSuccess() {}
