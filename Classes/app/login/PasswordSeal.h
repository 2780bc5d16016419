// Keeps the saved password unreadable to whoever has the settings file but not the installation's secret.
#pragma once

#include "core/Bytes.h"

#include <string>
#include <string_view>

/// In hex: a random nonce, the password under AES-256-GCM, and the tag. Empty without a password or without a secret.
std::string sealPassword(std::string_view password, engine::ByteView secret);

/// Empty for a text that is damaged or was sealed under another secret.
std::string unsealPassword(std::string_view sealed, engine::ByteView secret);
