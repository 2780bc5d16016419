// The guild window, which shows one of its seven pages at a time: a player without a guild finds or founds one, a
// member reads and runs the own guild on five tabbed pages.
#pragma once

#include "ui/windows/Window.h"

class GuildNode;
class GuildUiLayer;

enum class GuildPage { Creation, List, Information, Members, Skills, Approval, Siege };

class GuildFrameUi : public Window<kUiGuild, GuildUiLayer> {
public:
    Ref<Node> openUi() override;
    using UiInterface::showUi;
    /// Asks for the applicants, and shows the page if the window is open.
    virtual void showUi(GuildPage page);

    static GuildUiLayer* getUiLayer();
    /// Null while the window is closed or shows no page.
    static GuildNode* getUiCurrentNode();
    /// Fills the current page anew.
    static void updateDisplay();
    /// Refreshes only the part of the current page that an answer can have changed.
    void updateInternal();
};
