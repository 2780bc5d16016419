// Reads the members of a zip file, such as the application package.
#pragma once

#include "core/Bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ZipArchive {
public:
    /// A file that is missing or no zip gives an archive without members.
    explicit ZipArchive(const std::string& path);

    bool contains(const std::string& member) const { return members_.contains(member); }

    /// Nothing for a member that is absent or damaged. Reads must not overlap.
    std::optional<Bytes> read(const std::string& member) const;
    /// The size that the archive gives for a member that read() may give; nothing for one that it never gives.
    std::optional<uint64_t> sizeOf(const std::string& member) const;

private:
    struct Member {
        uint64_t directoryOffset = 0;
        uint64_t size = 0;
    };
    struct Closer {
        void operator()(void* zip) const;
    };

    std::unique_ptr<void, Closer> zip_;
    std::unordered_map<std::string, Member> members_;
};

} // namespace engine
