// The forging window.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

enum class ForgingTab { Strengthen, Inlay, Identify, Upgrade, Inherit };

class StrengthenUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiStrengthen;

    Ref<Node> openUi() override;
    void openContent(ForgingTab tab);
    void Update_Feature_Tip();
    void onQianghuaRet(ItemSerial serial, bool succeeded);
    void onJiandingRet(ItemSerial serial, bool succeeded);
    void onXiangqianRet(bool succeeded, bool inlaid);
    void onShengjiRet(bool succeeded);
    void onJiChengRet(bool succeeded);
};
