// The installation's secret, for a host that keeps it in a file.
#pragma once

#include "core/Bytes.h"

#include <string>

namespace engine {

/// 32 random bytes from a file that only its owner can read, which the first call creates. Empty when that fails.
Bytes loadOrCreateSecret(const std::string& path);

} // namespace engine
