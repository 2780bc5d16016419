// Copies the files that must exist as real files out of the application's resources.
#pragma once

#include <string>

inline constexpr auto kFontArchive = "yuan.zip";
inline constexpr auto kFontFile = "yuan.ttf";
inline constexpr auto kDatabaseFile = "DF41.db";
inline constexpr auto kServerListFile = "serverCfg.xml";

/// Copies a resource into the writable folder; unless forced, not over a file of the same size, and never over a file
/// that holds the same bytes unless a member is to be extracted. After a copy, `member` is extracted from it as from a
/// zip. What cannot be read or written is skipped in silence.
void copyFile(const std::string& source, bool force, const std::string& member = {});
