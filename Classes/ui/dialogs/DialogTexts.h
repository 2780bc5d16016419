// The texts of the framework's dialogs.
#pragma once

namespace dialog_texts {

// Takes the gold.
inline constexpr auto kCourtWithGold = "想跟你谈个恋爱,并送给你{}金币。";
inline constexpr auto kCourt = "想跟你谈个恋爱。";

} // namespace dialog_texts
