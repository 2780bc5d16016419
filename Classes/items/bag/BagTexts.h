// The texts of the bag and the warehouse.
#pragma once

namespace bag_texts {

inline constexpr auto kWarehouseTitle = "仓   库";

} // namespace bag_texts
