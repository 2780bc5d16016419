// The game's registered windows: the controller of each, and where it opens.
#pragma once

class UiMgr;

void registerGameWindows(UiMgr& registry);
