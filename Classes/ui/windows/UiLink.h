// Where on the screen a registered window opens, and which window belongs with it.
#pragma once

#include "ui/windows/WorldChildTag.h"

enum class eUiArea : int32_t {
    Left,
    Right,
    FullScreen,
    Resident, ///< The heads-up display: displaces nothing and is never displaced.
};

struct UiLink {
    eUiArea area = eUiArea::FullScreen;
    eWroldChildTag companion = kUiNone;
    /// Where the companion opens, also when it is opened by itself while this window holds a half.
    eUiArea companionArea = eUiArea::Left;
    bool openCompanion = true;
};
