// The resource pack: compressed files found by the hash of their path, and the patches that rewrite it.
#pragma once

#include "foundation/base/FileHandle.h"
#include "foundation/pack/PackFormat.h"
#include "foundation/pack/Stream.h"

#include <map>
#include <optional>

template <class Value>
using c_map = std::map<uint32_t, Value>;

/// Nothing in a pack or a patch is trusted: every count, offset and size is checked against the file's length.
class c_opk_archive {
public:
    /// A missing or damaged pack gives an empty archive.
    explicit c_opk_archive(std::string path);

    bool is_open() const { return file_ != nullptr; }
    bool is_valid() const { return valid_; }
    uint32_t version() const { return version_; }

    bool find_file(std::u16string_view path) const { return entries_.contains(packKey(path)); }

    /// Decompresses a file into the stream, with a zero after it in text mode. False, with the stream untouched, when
    /// the file is absent or damaged.
    bool open_file(std::u16string_view path, c_stream& out, bool text = false) const;

    /// Applies a patch made for this version and replaces the pack. A failed patch changes nothing.
    bool patch(const std::string& path);

private:
    struct Body {
        PackName name;
        uint32_t size;
        engine::Bytes stored;
    };
    using Bodies = c_map<Body>;

    void _scan_local_header();
    bool _pack(const Bodies& bodies, uint32_t version);

    static bool hasPlausibleSize(const Body& body);
    static std::optional<engine::Bytes> inflate(const Body& body);
    static std::optional<engine::Bytes> unpack(Body body);
    static bool applyChanges(std::FILE* patch, PatchSection section, bool onlyExisting, Bodies& bodies);
    static bool applyDeletions(std::FILE* patch, PatchSection section, Bodies& bodies);
    std::optional<Body> readBody(const PackEntry& entry) const;

    std::string path_;
    FileHandle file_;
    c_map<PackEntry> entries_;
    uint32_t version_ = 0;
    bool valid_ = false;
};
