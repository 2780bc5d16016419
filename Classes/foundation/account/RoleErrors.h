// The texts of the table "RoleError", which says why a name or a role is refused.
#pragma once

#include <optional>
#include <string>

inline constexpr int kRoleErrorNameTaken = 15;
inline constexpr int kRoleErrorBadName = 16;

/// In UTF-16 units.
inline constexpr int kLongestRoleName = 6;
inline constexpr int kShortestRoleName = 1;

/// Empty when there is no such row.
std::string roleErrorText(int id);

/// What the player is told of a name for a role that is too long or too short or has a character that is not allowed;
/// nothing for a name that keeps those rules. The banned words are checked apart.
std::optional<std::string> roleNameProblem(const std::string& name);
