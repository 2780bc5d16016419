// The mercenaries' own texts, and the numbers of theirs in the string table.
#pragma once

namespace mercenary_texts {

inline constexpr auto kReviveCosts = "复活佣兵需要消耗";
inline constexpr auto kLevelUpCosts = "升级佣兵需要";
inline constexpr auto kSpaceTimeEnergy = "时空能量";

/// The row's button, by what it offers.
inline constexpr const char* kButtonTitles[] = {"休息", "出战", "复活"};

inline constexpr int kEquipRefused = 2017;
inline constexpr int kWrongPosition = 2051;
inline constexpr int kCannotWear = 2124;
inline constexpr int kNoEnergyToLevel = 2125;
inline constexpr int kTopLevel = 2126;
inline constexpr int kNoEnergyToRevive = 2127;
inline constexpr int kNotInLadder = 2210;

} // namespace mercenary_texts
