// The texts of the map.
#pragma once

namespace map_texts {

inline constexpr auto kTextFindTransferNpc = "请寻找传送NPC前往目标地点";

} // namespace map_texts
