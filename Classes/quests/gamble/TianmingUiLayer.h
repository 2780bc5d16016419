// The layer of the lucky-draw window.
#pragma once

#include "quests/gamble/GambleMessages.h"
#include "ui/layout/UiLayer.h"
#include "ui/lists/VerticalList.h"

namespace engine {
class ScrollView;
}

class TianmingUiLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    void onServerResult(bool success);
    void showIngots();
    void showDailyCount();
    Rect freeButtonRect() const;
    EGambleType getCurrentGambleType() const;
    int pendingDraws() const { return pending_; }

private:
    void setSelectTab(int tab);
    void showPrices(EGambleType type);
    void showCountdown();
    void clearWheel();
    void selectTab(int tab);

    void onCount1Btn();
    void onCount10Btn();
    void onFreeGambleBtn();
    void startDraws(int count);

    void spin();
    void animCallback();

    void fillLog();
    void appendLog();
    void addLogRow(size_t entry, bool coloured);
    void showLogEnd();

    // Draws not finished yet, the one in progress included; above 0 it locks the tabs and the draw
    // buttons.
    int pending_ = 0;
    // The size of a batch, 1 to 10, while its confirmation is open; startDraws() then takes it
    // over into pending_.
    int requested_ = 0;
    // The chosen tab's node tag, not an EGambleType; -1 until the first setSelectTab().
    int tab_ = -1;
    VerticalList<SimpleTextListItem> log_;
    engine::ScrollView* logView_ = nullptr;
};
