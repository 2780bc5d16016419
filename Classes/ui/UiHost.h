// All that the UI framework asks of the game around it, so that no widget has to know a feature.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiLink.h"

#include <string>

class DragItems;
class UiMgr;
class WorldControls;

/// The game installs its own through UiMgr::init. This base is a game with one scene and no features.
class UiHost {
public:
    virtual ~UiHost() = default;

    virtual void registerWindows(UiMgr&) {}

    /// The scene of the current game state, and that of the world; null while there is none.
    virtual Node* currentScene();
    virtual Node* worldScene();

    virtual void onWindowOpening(eUiArea) {}
    virtual void onWindowOpened(eWroldChildTag) {}
    virtual void onWindowClosing() {}
    virtual void onWindowClosed(eWroldChildTag) {}
    virtual void onAllWindowsClosed() {}
    /// Shows or hides every part of the heads-up display.
    virtual void showResidentParts(bool) {}

    /// Whether something can be forged, for the red dot on the forging tab.
    virtual bool hasForgingHint() { return false; }
    virtual void refreshForgingHints() {}

    virtual void renameRole(const std::string&) {}
    virtual void sendGiftCode(const std::string&) {}

    /// What the joystick and the gestures command, and what drag and drop moves; null in a game without them.
    virtual WorldControls* worldControls() { return nullptr; }
    virtual DragItems* dragItems() { return nullptr; }
};

UiHost& uiHost();
