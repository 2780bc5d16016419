// The guild window, which shows one of its seven pages at a time.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

enum class GuildPage { Creation, List, Information, Members, Skills, Approval, Siege };

class GuildFrameUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiGuild;

    Ref<Node> openUi() override;
    using UiInterface::showUi;
    void showUi(GuildPage page);
    /// Fills the current page anew.
    static void updateDisplay();
    /// Refreshes only the part of the current page that an answer can have changed.
    void updateInternal();
};
