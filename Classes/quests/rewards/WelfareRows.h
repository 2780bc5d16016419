// What the rows of the welfare pages have in common: a reward in its framed cell, and the claim button with its state
// label beside it.
#pragma once

#include "controls/Button.h"
#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "input/Touch.h"

#include <functional>
#include <string>

class ItemNode;
class MarkupLabel;

/// The colours in which a claim's state is told.
inline constexpr Color kClaimGreen{0, 255, 0};
inline constexpr Color kClaimRed{255, 0, 0};
inline constexpr auto kRowTextColor = "#4A7684";
inline constexpr Color kRowText{0x4A, 0x76, 0x84};
inline constexpr float kRowTextScale = 0.75F;

/// Nothing for null.
inline void setLabelColor(Node* label, Color color) {
    if (label)
        label->setColor(color);
}

/// A reward in a cell frame that glows, as a child of `parent`. Its origin is the frame's centre.
ItemNode* addRewardCell(Node* parent, Vec2 position, ItemTypeId typeId, int count, float scale = 1);
/// The light background of a row whose texts are dark.
void addRowBackground(Node* row, Size size);
/// The width of a reward's frame.
float rewardFrameWidth();
/// Opens the tip of the cell's item when the touch is on a cell that shows one.
bool openTipOfTouchedCell(const ItemNode* cell, const engine::Touch& touch);

/// The claim button and the state label beneath it, at (width - 45, 20) of its row.
class ClaimBox {
public:
    /// Adds them to the row.
    void addTo(Node* row, float rowWidth, std::function<void()> onClaim);
    /// Enables the button, and shows a text from the string table, or the row's own.
    void show(bool enabled, const std::string& text, Color color);
    engine::Button* button() const { return button_; }

private:
    engine::Button* button_ = nullptr;
    MarkupLabel* label_ = nullptr;
};
