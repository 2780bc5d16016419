// The texts of the ranking window.
#pragma once

#include <array>

namespace rank_texts {

inline constexpr auto kLoading = "加载中...";
inline constexpr auto kNone = "无";
inline constexpr auto kNotListed = "未上榜";

/// The captions of header labels 1, 3 and 4, by tab; labels 0 and 2 keep the layout's.
struct TabHeaders {
    const char* name;
    const char* third;
    const char* fourth;
};
inline constexpr std::array<TabHeaders, 4> kHeaders{{{"名称", "职业", "所属公会"},
                                                     {"名称", "职业", "装备星级"},
                                                     {"名称", "职业", "天梯积分"},
                                                     {"公会", "人数", "会长"}}};

} // namespace rank_texts
