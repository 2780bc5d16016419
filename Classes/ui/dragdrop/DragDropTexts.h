// The texts of dragging and dropping items.
#pragma once

namespace drag_drop_texts {

inline constexpr auto kSplit = "拆分";

} // namespace drag_drop_texts
