// How the engine finds resources, and the few plain file operations that everything else shares.
#pragma once

#include "core/Bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every resource is read through the one instance, on the GL thread. A name that starts with "/" is a file of the
/// machine; any other is a member of the application package. A game can install a subclass that looks elsewhere first.
class FileUtils {
public:
    /// The folder of the application package that holds the resources.
    static constexpr std::string_view kResourceRoot = "assets/";

    virtual ~FileUtils() = default;

    static FileUtils& instance();

    /// Replaces the instance and runs its init(); null goes back to the engine's own.
    static void install(std::unique_ptr<FileUtils> files);

    virtual bool init() { return true; }

    /// The whole file; nothing when it is not found. Logs nothing: the caller knows whether that is an error.
    virtual std::optional<Bytes> getFileData(const std::string& name);
    virtual bool isFileExist(const std::string& name);
    /// The size of what getFileData() gives, without reading it where the size is known otherwise; nothing when it is
    /// not found.
    virtual std::optional<size_t> getFileSize(const std::string& name);

    /// The file of the machine that getFileData() reads for `name`, so that it can be read a part at a time; empty
    /// where it reads something else.
    virtual std::string machinePath(const std::string& name);

    /// Whether the name starts with "/" or with the resource root.
    virtual bool isAbsolutePath(const std::string& name) const;

    /// Ends in "/"; empty when the platform has no writable folder.
    virtual std::string getWritablePath() const;

    /// The name with the resource root in front, unless it is absolute already.
    std::string fullPath(const std::string& name) const;
};

/// The name of a file that `file` refers to as `relative`, with "." and ".." resolved: ("a/b.tmx", "../c.png") is
/// "c.png".
std::string siblingPath(std::string_view file, std::string_view relative);

/// A regular file of the machine; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);
std::optional<size_t> fileSize(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a temporary file and renames it, so that `path` holds either all the old bytes or all the new ones.
[[nodiscard]] bool replaceFile(const std::string& path, ByteView data, FileAccess access = FileAccess::Everyone);

} // namespace engine
