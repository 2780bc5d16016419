/*
 * Opens files through stdio, but asks the descriptor beneath for length and bytes, so the stream's
 * own position neither matters nor moves.
 */
#include "foundation/base/FileHandle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FileHandle openFile(const std::string& path, const char* mode) {
    return FileHandle(std::fopen(path.c_str(), mode));
}

uint64_t fileLength(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 ? status.st_size : 0;
}

// A short read near the end of the file counts as failure.
bool readAt(std::FILE* file, uint64_t offset, std::span<uint8_t> bytes) {
    return std::cmp_equal(pread(fileno(file), bytes.data(), bytes.size(), static_cast<off_t>(offset)), bytes.size());
}
