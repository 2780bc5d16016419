// Leads a new player through the game, step by step.
#pragma once

#include "foundation/GameTypes.h"

class NewPlayerGuider {
public:
    static NewPlayerGuider* getInstance();

    static constexpr int kNoStep = -1;

    void init();
    void destroy();
    int currentStep() const;
    void stopGuide();
    void onAcceptQuest(int questId);
    void onFinishQuest(int questId);
    void onQuestFindpathEnd(int questId);
    void onQuestKillCountFinished(int questId);
    void onAutoAction();
    void onTasktraceAppend(int questId);
    void onTasktraceItemChanged();
    void onTasktraceSelectItem();
    void onNpcTalkShow(uint32_t npcTypeId);
    void onNpcTaskTalkShow(int questId);
    void onNpcTaskTalkBtn(int use, int questId);
    void showGuider(bool show);
    void onUiOpen(int tag);
    void onUiClose(int tag);
    void onItemTipOpen();
    void onEquipTipOpen();
    void onItemTipClose();
    void onEquipItem(ItemSerial serial);
    void onHookBtnPressed();
    void onHooksetUseBtn();
    void onHooksetSelectItem();
    void onSkillLevelUp();
    void onMinimapBtngroupShow();
    void onMainUiInit();
    void onMailListSelect();
    void onMailAcceptBtn();

    /// The quest whose row the pointer of the tracker shows.
    uint16_t tracedQuest() const;
    // The forging window's steps.
    void onStrengthuiTabChanged();
    void onQianghuaEquipPut();
    void onQianghuaSuccess();
    void onXiangqianPutEquip();
    void onXiangqianPutStone();
    void onJiandingEquipPut();
    void onJiandingStuffPut();
    void onJiandingSuccess();
    void onEquipLevelupEquipPut();
    void onEquipLevelupSuccess();
};
