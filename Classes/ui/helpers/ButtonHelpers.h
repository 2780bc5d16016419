// Titles, frames and touch priorities of the engine's buttons. A null button is skipped.
#pragma once

#include "controls/Button.h"
#include "foundation/EngineNames.h"
#include "ui/UiConstants.h"

#include <string>

namespace engine {
class MenuItem;
}

using engine::Button;

/// These set all three states.
void setBtnTitle(Button* button, const std::string& text, int fontSize = kFontSmall);
void setBtnTitleColor(Button* button, Color color);
void setBtnTitleFontSize(Button* button, int size);
void setBtnEnabled(Button* button, bool enabled);

/// As large as its normal frame.
Ref<Button> createControlButton(const std::string& title, const std::string& normalFrame,
                                const std::string& highlightedFrame, const std::string& disabledFrame);
void setButtonSpriteFrame(Button* button, const std::string& normalFrame, const std::string& highlightedFrame,
                          const std::string& disabledFrame);
/// Sets each image whose frame exists.
void setMenuItemImegrFreame(engine::MenuItem* item, const std::string& normalFrame, const std::string& selectedFrame,
                            const std::string& disabledFrame);

/// For every button below the node.
void setAllChildernButtonPriority(Node* node, int priority);
void showChildernButtonVisible(Node* node, bool visible);
