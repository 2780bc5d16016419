// The numbers of the mailbox's texts in the string table.
#pragma once

namespace mail_texts {

/// Answers to taking the attachments.
inline constexpr int kTakingRefused = 305;
inline constexpr int kBagFull = 124;
/// "**" is the number of whole days left.
inline constexpr int kDaysLeft = 306;
inline constexpr int kLessThanADay = 307;

/// Asked before the ticked mails are deleted.
inline constexpr auto kAskDelete = "确定要删除选中的邮件吗？";

} // namespace mail_texts
