/*
 * Returns the stored secret if its file has the expected size, and otherwise makes a new one and
 * stores it before handing it out.
 */
#include "platform/InstallationSecret.h"

#include "platform/FileUtils.h"

#include <filesystem>
#include <unistd.h>

namespace engine {

Bytes loadOrCreateSecret(const std::string& path) {
    constexpr size_t kSecretSize = 32;
    if (std::optional<Bytes> kept = readFile(path); kept && kept->size() == kSecretSize)
        return std::move(*kept);

    // A failure here needs no check, because replaceFile() fails when the folder is missing.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Bytes secret(kSecretSize);
    if (getentropy(secret.data(), secret.size()) != 0 || !replaceFile(path, secret, FileAccess::OwnerOnly))
        return {};
    return secret;
}

} // namespace engine
