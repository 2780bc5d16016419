// Reads numbers in a given byte order from a whole resource file.
#pragma once

#include "foundation/pack/Stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

/// Little is the machine's own order.
enum class eEndianMode { Big = 1, Little = 2 };

/// Bytes that are missing at the end of the file, or because there is no file, read as zero.
class FileInputStream {
public:
    explicit FileInputStream(const std::string& path, eEndianMode order = eEndianMode::Little);

    uint32_t size() const { return stream_.size(); }
    uint32_t remaining() const { return size() - static_cast<uint32_t>(stream_.position()); }

    uint32_t readU32() { return read<uint32_t>(); }
    int32_t readS32() { return read<int32_t>(); }
    uint16_t readU16() { return read<uint16_t>(); }
    int16_t readS16() { return read<int16_t>(); }
    uint8_t readU8() { return read<uint8_t>(); }
    int8_t readS8() { return read<int8_t>(); }

    /// Copies at most `length` bytes, and gives their count.
    uint32_t readBlock(void* buffer, uint32_t length) { return stream_.read_buf(buffer, length); }

private:
    template <class T>
    T read() {
        std::array<uint8_t, sizeof(T)> bytes{};
        readBlock(bytes.data(), sizeof(T));
        if (swap_)
            std::ranges::reverse(bytes);
        return std::bit_cast<T>(bytes);
    }

    bool swap_;
    c_stream stream_;
};
