// What the source file of nearly every window needs. Headers include only what they name.
#pragma once

#include "scene/Director.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/helpers/ButtonHelpers.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/layout/UiLayer.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/MarkupLabel.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "ui/windows/Window.h"
