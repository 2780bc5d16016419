// The forging window: five tabs that strengthen, inlay, identify, upgrade and pass on one piece of equipment at a
// time, beside the picker from which their items come.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "items/inventory/ForgingWindow.h"
#include "ui/windows/Window.h"

class StrengthenUiLayer;

/// Keeps nothing: every call asks the open window's layer, and does nothing while the window is closed.
class StrengthenUi : public Window<kUiStrengthen, StrengthenUiLayer> {
public:
    /// Lets the inventory reach the window and its picker.
    static void connectToInventory();

    Ref<Node> openUi() override;
    void openContent(ForgingTab tab);
    /// ForgingTab::None while the window is closed.
    ForgingTab getCurrentTab() const;
    void Update_Feature_Tip();

    // The answers that the inventory passes on.
    void onQianghuaRet(ItemSerial serial, bool succeeded);
    void onJiandingRet(ItemSerial serial, bool succeeded);
    void onXiangqianRet(bool succeeded, bool showEffect);
    void onShengjiRet(bool succeeded);
    void onJiChengRet(bool succeeded);

    // For the new-player guide, on the screen; empty, or false, while the window is closed.
    Rect getQianghuaBtnRect() const;
    Rect getQianghuaEquipRect() const;
    Rect getJiandingLabRect() const;
    Rect getShengjiLabRect() const;
    Rect getXiangqianLabPos() const;
    Rect getJiandingEquipRect() const;
    Rect getJiandingStuffRect() const;
    Rect getJiandingBtnRect() const;
    Rect getShengjiEquipRect() const;
    Rect getShengjiStuffRect() const;
    Rect getShengjiBtnRect() const;
    Rect getShengjiReelRect() const;
    Rect getEquipPos() const;
    Rect getStone1Pos() const;
    bool isJiandingPutEquip() const;
    /// The piece in the identifying slot, or kNoSerial.
    ItemSerial getJiandingEquipSerial() const;
    bool isShengjiPutEquip() const;
    bool isXiangqianPutEquip() const;
};
