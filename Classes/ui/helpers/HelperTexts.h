// The texts of the helpers that name game values.
#pragma once

#include <array>

namespace helper_texts {

// From the lowest quality, that of an item not yet identified.
inline constexpr std::array kQualityNames{"未鉴定", "普通", "优秀", "卓越", "完美", "史诗", "传说"};

} // namespace helper_texts
