// A platform whose application package is a plain folder: the base of the desktop host and of the tests.
#pragma once

#include "platform/Platform.h"

namespace engine {

class FolderPlatform : public Platform {
public:
    /// `assetsFolder` stands for the package's "assets/".
    FolderPlatform(std::string assetsFolder, std::string writableFolder);

    const std::string& assetsFolder() const { return assetsFolder_; }

    std::string writableFolder() const override { return writableFolder_; }
    std::optional<Bytes> readPackageFile(const std::string& name) const override;
    bool hasPackageFile(const std::string& name) const override;
    std::optional<size_t> packageFileSize(const std::string& name) const override;

private:
    /// Empty for a name that lies outside the assets, as no member of a real package could.
    std::string pathOf(const std::string& name) const;

    std::string assetsFolder_;
    std::string writableFolder_;
};

} // namespace engine
