// The texts of the table "RoleError", which says why a name or a role is refused.
#pragma once

#include <string>

inline constexpr int kRoleErrorNameTaken = 15;
inline constexpr int kRoleErrorBadName = 16;

/// Empty when there is no such row.
std::string roleErrorText(int id);
