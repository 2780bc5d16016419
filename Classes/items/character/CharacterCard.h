// The pictures and marks that the windows of one's own and of other players' characters share.
#pragma once

#include "foundation/EngineNames.h"

class ItemNode;

/// A worn item's quality frame is a little larger than that of an item in the bag.
inline constexpr float kWornQualityBoxScale = 1.15F;

/// The colour of a reborn player's values.
inline constexpr Color kRebornColor{0, 154, 218};

/// Each skips a null node.
void showFigure(Sprite* picture, int sex);
/// A reborn player's portrait gets an effect, once. An unknown class changes nothing.
void showPortrait(Sprite* portrait, int roleClass, int sex, bool reborn);
void showRebirthMark(Node* mark, Node* nameLabel);

/// Makes the cell of an equipment with all its stars sparkle.
void showStarEffect(ItemNode& cell, int starLevel);
