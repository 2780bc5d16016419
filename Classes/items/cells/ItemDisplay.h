// The short ways in which any window shows an item's quality and opens its tip.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class ItemNode;
class f_equipment;
class f_item;
struct tagEquipViewInfo;
struct tagStallGoodsInfo;

/// Frames the cell of an identified piece of equipment in the colour of its quality, and any other cell not at all.
void set_PintZhi(const f_item* item, ItemNode* cell);

/// The frame for equipment that is shown from a record: somebody else's, or on offer. Quality 0 has none.
void showQualityFrame(ItemNode& cell, int quality);

/// For equipment, the quality of a piece of that type in the bag, or 1; for other items, the type's own level.
int get_item_StarLevel(ItemTypeId typeId);

/// Opens the tip of a type, or of an item in the bag, without the buttons that act on the item.
void openItemTip_32(Vec2 point, ItemTypeId typeId);
void openItemTip_64(Vec2 point, ItemSerial serial);
/// The same for the goods of a trade or a stall.
void openGoodsTip(Vec2 point, const tagStallGoodsInfo& goods);
/// The same for equipment that is not the inventory's, such as a mercenary's.
void openEquipmentTip(Vec2 point, const f_equipment& equipment);
/// The same for equipment that another player wears.
void openInspectedTip(Vec2 point, const tagEquipViewInfo& equipment);
