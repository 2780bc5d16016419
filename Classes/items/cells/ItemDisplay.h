// The short ways in which any window shows an item's quality. Its tip opens through items/tips/TipOpening.h.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class ItemNode;
class f_item;

/// Frames the cell of an identified piece of equipment in the colour of its quality, and any other cell not at all.
void set_PintZhi(const f_item* item, ItemNode* cell);

/// The frame for equipment that is shown from a record: somebody else's, or on offer. Quality 0 has none.
void showQualityFrame(ItemNode& cell, int quality);

/// For equipment, the quality of a piece of that type in the bag, or 1; for other items, the type's own level.
int get_item_StarLevel(ItemTypeId typeId);
