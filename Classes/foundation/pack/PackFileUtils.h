// The game's file hooks: every resource is looked for in the pack first, which so overrides the package file by file.
#pragma once

#include "platform/FileUtils.h"

class c_opk_archive;

/// Start-up installs it with engine::FileUtils::install.
class PackFileUtils : public engine::FileUtils {
public:
    PackFileUtils();
    ~PackFileUtils() override;

    std::optional<engine::Bytes> getFileData(const std::string& name) override;
    bool isFileExist(const std::string& name) override;
    std::optional<size_t> getFileSize(const std::string& name) override;
    std::string machinePath(const std::string& name) override;
    std::string getWritablePath() const override { return writablePath_; }

    /// Opens the writable folder's pack anew. Having none is no error.
    void reInitResource();
    void closeResourceFile();
    void deleteResourceFile();
    /// False when there is no pack, or the patch does not apply.
    bool patchResource(const std::string& path);

    /// The path that the pack knows a file by: without a leading "/" or resource root.
    static std::string_view getRelativePath(std::string_view name);

private:
    std::string packPath() const;

    std::string writablePath_;
    std::unique_ptr<c_opk_archive> archive_;
};
