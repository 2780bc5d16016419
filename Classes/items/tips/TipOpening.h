// The short ways in which any window opens the tip of an item, without the buttons that act on the item.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class f_equipment;
struct tagEquipViewInfo;
struct tagStallGoodsInfo;

/// Opens the tip of a type, or of an item in the bag, without the buttons that act on the item.
void openItemTip_32(Vec2 point, ItemTypeId typeId);
void openItemTip_64(Vec2 point, ItemSerial serial);
/// The same for the goods of a trade or a stall.
void openGoodsTip(Vec2 point, const tagStallGoodsInfo& goods);
/// The same for equipment that is not the inventory's, such as a mercenary's.
void openEquipmentTip(Vec2 point, const f_equipment& equipment);
/// The same for equipment that another player wears.
void openInspectedTip(Vec2 point, const tagEquipViewInfo& equipment);
