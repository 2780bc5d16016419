// The full-screen frame with ten tabs, inside which the role, skill, guild and other main windows are shown.
#pragma once

#include "ui/windows/Window.h"

class UiBackgroundLayer;

class UiBackground : public Window<kUiBackground, UiBackgroundLayer> {
public:
    enum Tab : int {
        kTabBack = 1,
        kTabRole,
        kTabAttributes,
        kTabSkills,
        kTabGuild,
        kTabFriends,
        kTabForging,
        kTabMount,
        kTabAuction,
        kTabSettings,
    };

    Ref<Node> openUi() override;

    /// Opens the frame if need be, and chooses a tab.
    static void openOnTab(int tab);
    /// Chooses a tab of the open frame.
    static void openContent(int tab);
    /// Closes the tab's window and the frame.
    static void closeUi();

    /// How far the frame has moved its content on a large screen; zero while it is closed.
    static Vec2 getOffset();
    /// A tab's rectangle in the world; empty while the frame is closed.
    static Rect getLabelPos(int tab);
    /// Refreshes the red dot of the forging tab.
    static void Update_Feature_Tip();
};
