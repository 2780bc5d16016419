// Connects the UI framework to the game's scenes and features.
#pragma once

#include "ui/UiHost.h"

UiHost& gameUiHost();
