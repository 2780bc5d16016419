// The settings window: automatic play, sound and display.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class HookSetUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiHookSet;

    Ref<Node> openUi() override;
    void setConfigData();
    bool isMusicSilenced() const;
    bool isEffectSilenced() const;
    float musicVolume() const;
    float effectVolume() const;
    bool isAuraShown() const;
};
