// What the inventory tells the forging window and its picker, which lie beside it and build on it.
#pragma once

#include "foundation/GameTypes.h"

#include <functional>

/// The forging window's tabs, which also say what its picker lists.
enum class ForgingTab { None = -1, Strengthen, Inlay, Identify, Upgrade, Inherit };
inline constexpr int kForgingTabCount = 5;

/// Start-up fills these, so that the inventory reaches the window without including it; an empty one does nothing.
struct ForgingWindow {
    std::function<void(ForgingTab)> openContent;
    std::function<void()> Update_Feature_Tip;
    std::function<void(ItemSerial, bool)> onQianghuaRet;
    std::function<void(ItemSerial, bool)> onJiandingRet;
    std::function<void(bool, bool)> onXiangqianRet;
    std::function<void(bool)> onShengjiRet;
    std::function<void(bool)> onJiChengRet;

    // The picker.
    std::function<ForgingTab()> pickerType;
    std::function<void()> updateEquipPack;
    std::function<void()> updateSelectItemPack;
    std::function<void()> updateEquipment;
};

ForgingWindow& forgingWindow();

/// Calls a hook of the forging window, if start-up has filled it: `tellForging(&ForgingWindow::onShengjiRet, true)`.
template <class Hook, class... Args>
void tellForging(Hook ForgingWindow::*hook, Args&&... args) {
    if (const Hook& call = forgingWindow().*hook)
        call(std::forward<Args>(args)...);
}
