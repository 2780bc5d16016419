// A decoder of raw deflate data, written for speed: it decodes a code and its extra bits in one table lookup, keeps 64
// bits of input at hand and copies matches by whole words, and falls back on a careful path near the ends of its
// input and output. It can stop when its output is full and go on later from where it stopped, which lets a caller
// inflate through a buffer that keeps only the last part of what was given.
#pragma once

#include "core/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Inflater {
public:
    /// How far back a match may reach: what a caller must keep before the output when it goes on.
    static constexpr size_t kWindow = size_t{32} << 10;

    enum class Status : uint8_t {
        /// The data is not valid deflate, or is cut within a block. Every later call gives this too.
        kRefused,
        /// The output is full and the data gives more: a call with more room goes on.
        kOutputFull,
        /// The input ended where a block did, and that block was not the last.
        kBlocksEnded,
        /// The last block ended.
        kStreamEnded,
    };

    Inflater();

    /// Starts on a new stream, read from `input`, which must outlive the calls of `inflate`.
    void start(ByteView input);

    /// Inflates into `output` from `at` on, and moves `at` past what it gives. `output` before `at` must hold what the
    /// stream gave before, as far back as a match may reach (`kWindow` bytes, or all of it if it is shorter); room
    /// after `at` may be given anew at each call.
    Status inflate(std::span<uint8_t> output, size_t& at);

    /// Whole bytes of input after what has been decoded: after the last block, what follows the stream.
    size_t inputLeft() const;

    /// An entry of the tables that decode codes: what the code stands for and how many bits it and its extra bits use.
    using Entry = uint32_t;
    /// Room for a table and its subtables: more than the largest complete code needs.
    static constexpr size_t kLengthTableSize = 4096;
    static constexpr size_t kDistanceTableSize = 1024;
    static constexpr size_t kCodeLengthTableSize = 128;

private:
    enum class Block : uint8_t { kHeader, kStored, kCoded, kEnded, kFailed };
    enum class Ended : uint8_t { kNo, kBlock, kRefused, kOutputFull };

    Status fail();
    void refill();
    bool take(unsigned bits, uint32_t& value);
    bool readHeader();
    bool startStored();
    bool readCodes();
    bool decode(const Entry* table, unsigned mainBits, Entry& entry);
    bool resumePending(uint8_t*& out, uint8_t* end);
    Status run(uint8_t* begin, uint8_t*& out, uint8_t* end);
    Ended copyStored(uint8_t*& out, uint8_t* end);
    Ended inflateFast(uint8_t* begin, uint8_t*& out, uint8_t* end);
    Ended inflateCareful(uint8_t* begin, uint8_t*& out, uint8_t* end);
    Ended inflateCoded(uint8_t* begin, uint8_t*& out, uint8_t* end);

    const uint8_t* in_ = nullptr;
    const uint8_t* inEnd_ = nullptr;
    /// Bits of input not yet used, the next one lowest; above `count_` they are zero or the input's next bits.
    uint64_t bits_ = 0;
    unsigned count_ = 0;
    Block block_ = Block::kHeader;
    bool last_ = false;
    uint32_t storedLeft_ = 0;
    /// What a match or literal still owes the output when it was full; a distance of 0 marks a literal.
    uint32_t pendingLength_ = 0;
    uint32_t pendingDistance_ = 0;
    uint8_t pendingLiteral_ = 0;
    const Entry* lengthCodes_ = nullptr;
    const Entry* distanceCodes_ = nullptr;
    std::array<Entry, kLengthTableSize> lengthTable_{};
    std::array<Entry, kDistanceTableSize> distanceTable_{};
    std::array<Entry, kCodeLengthTableSize> codeLengthTable_{};
};

/// Inflates the raw deflate stream `input` into exactly `output`: its number of bytes read, or nothing when the stream
/// is not valid, gives more or less than `output` holds, or does not end.
std::optional<size_t> inflateRaw(ByteView input, std::span<uint8_t> output);

} // namespace engine
