// An open file that closes itself, and positioned reads from it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Null when the file cannot be opened.
FileHandle openFile(const std::string& path, const char* mode);

uint64_t fileLength(std::FILE* file);

/// Whether all of `bytes` could be read from that offset.
[[nodiscard]] bool readAt(std::FILE* file, uint64_t offset, std::span<uint8_t> bytes);

/// The bytes of a number or a packed struct, to read into.
template <class T>
std::span<uint8_t> writableBytesOf(T& value) {
    return {reinterpret_cast<uint8_t*>(&value), sizeof value};
}
