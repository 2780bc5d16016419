// The texts of the forging window: numbers in the string table, and the few that are written out.
#pragma once

namespace forging_texts {

// Strengthening.
inline constexpr int kNoEquipmentToStrengthen = 352;
inline constexpr int kCannotBeStrengthened = 21;
inline constexpr int kStrengthenCaption = 167;
inline constexpr int kNowTitle = 10011;
inline constexpr int kNextStarTitle = 10012;
// Heads the present panel in place of kNowTitle once the piece has all its stars.
inline constexpr auto kTopStarTitle = "神器";
// Shown instead of the computed success rate while the guarantee box is ticked.
inline constexpr auto kCertainRate = "100%";

// Inlaying.
inline constexpr auto kHoleTaken = "此孔已镶嵌宝石，请先摘除除宝石！";

// Identifying.
inline constexpr int kNotAMaterial = 20;
inline constexpr int kCannotBeIdentified = 40;
inline constexpr int kMaterialNotInBag = 41;
// This and the next two are chosen by the level that the equipment needs, not by the material's
// own: a level 2 material for a piece that needs 4 brings up kMaterialBelowLevel4.
inline constexpr int kMaterialBelowLevel3 = 49;
inline constexpr int kMaterialBelowLevel4 = 50;
inline constexpr int kMaterialBelowLevel5 = 51;
inline constexpr int kNoEquipmentToIdentify = 52;
inline constexpr int kPlainQualityCannotBeIdentified = 53;
// Used when the material is itself a piece of equipment, whatever level is needed.
inline constexpr int kEquipmentMaterialBelowLevel = 54;

// Upgrading.
inline constexpr auto kCannotBeUpgraded = "该物品无法升级！";
inline constexpr int kNoUpgrade = 12;
inline constexpr int kLevelTooLowForUpgrade = 2185;

// Inheriting.
inline constexpr int kSourceBelowTarget = 140;
inline constexpr int kCannotAffordInheriting = 2036;
inline constexpr int kInheritCaption = 2178;
// The three parts enclose the two prices: 300 and 600 give "传承装备需要花费300钻石或600紫水晶".
inline constexpr auto kInheritPriceLead = "传承装备需要花费";
inline constexpr auto kInheritPriceOr = "钻石或";
inline constexpr auto kInheritPriceTail = "紫水晶";

} // namespace forging_texts
