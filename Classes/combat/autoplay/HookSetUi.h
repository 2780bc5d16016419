// The settings window. Its controller also holds the settings, which can be read whether or not the window is open.
#pragma once

#include "combat/autoplay/HookSettings.h"
#include "ui/windows/Window.h"

#include <optional>

class HookSetUiLayer;

class HookSetUi : public Window<kUiHookSet, HookSetUiLayer>, public HookSettings {
public:
    Ref<Node> openUi() override;

    /// Loads the local player's settings.
    void setConfigData();
    /// Writes them back for the role that they were loaded for.
    void saveData();

    void applyVolumes();
    void applyDisplay() const;

    /// Sends the player to a safe place, or says how long it is until that can be done again.
    void unstick();

    /// In the world's space, for the guide: the danger potion's button, and the picker's first row. Empty when there is
    /// none.
    Rect getUseButton() const;
    Rect getItemPos() const;

private:
    std::string section_;
    /// By Clock::seconds().
    std::optional<double> lastUnstuck_;
};
