#include "core/Inflate.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

using Entry = Inflater::Entry;

// An entry holds, from its lowest bit: the bits it uses in all (5 bits), the bits of the code alone (4 bits; in a
// pointer to a subtable, the bits that index the subtable), what kind of entry it is, and its value from bit 16: a
// literal's byte, the least length or distance of a code, or where a subtable starts.
constexpr Entry kUsedBits = 0x1F;
constexpr unsigned kCodeBitsShift = 5;
constexpr Entry kCodeBits = 0xF;
constexpr Entry kLiteral = 1U << 9;
constexpr Entry kEndOfBlock = 1U << 10;
constexpr Entry kSubtable = 1U << 11;
constexpr Entry kInvalid = 1U << 12;
constexpr unsigned kValueShift = 16;

constexpr unsigned kLongestCode = 15;
/// The bits of input that index the main tables; longer codes go on in a subtable.
constexpr unsigned kLengthBits = 11;
constexpr unsigned kDistanceBits = 8;
constexpr unsigned kCodeLengthBits = 7;

constexpr unsigned kLengthSymbols = 288;
constexpr unsigned kDistanceSymbols = 32;
constexpr unsigned kCodeLengthSymbols = 19;
/// The most symbols that a block's own codes may have.
constexpr unsigned kMostLengthCodes = 286;
constexpr unsigned kMostDistanceCodes = 30;
constexpr unsigned kEndOfBlockSymbol = 256;
constexpr unsigned kFirstLengthSymbol = 257;

constexpr uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                      33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
/// The order in which a block gives the lengths of the code that codes its code lengths.
constexpr uint8_t kCodeLengthOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr unsigned kCopyPrevious = 16;
constexpr unsigned kRepeatZeros = 17;

/// The fast path runs while this much input and room are left. A refill reads eight bytes and moves on by up to seven;
/// the first pass makes three at most (one before the loop and two in it), and each later pass two. The room takes two
/// literals or a literal and the longest match, with the bytes that a whole-word copy may write past it.
constexpr ptrdiff_t kFastInput = 2 * 7 + 8;
constexpr unsigned kLongestMatch = 258;
constexpr ptrdiff_t kCopyOverrun = 32;
constexpr ptrdiff_t kFastRoom = 2 + kLongestMatch + kCopyOverrun;
/// The bit buffer holds at least this much after a refill, enough for a length and a distance with their extra bits.
constexpr unsigned kFullBits = 56;

constexpr uint64_t lowBits(unsigned count) {
    return (uint64_t{1} << count) - 1;
}

/// What each symbol stands for, before the lengths of its code are added.
struct SymbolEntries {
    std::array<Entry, kLengthSymbols> lengths{};
    std::array<Entry, kDistanceSymbols> distances{};
    std::array<Entry, kCodeLengthSymbols> codeLengths{};

    constexpr SymbolEntries() {
        for (unsigned symbol = 0; symbol < kLengthSymbols; ++symbol) {
            if (symbol < kEndOfBlockSymbol)
                lengths[symbol] = kLiteral | symbol << kValueShift;
            else if (symbol == kEndOfBlockSymbol)
                lengths[symbol] = kEndOfBlock;
            else if (symbol < kMostLengthCodes)
                lengths[symbol] = Entry{kLengthBase[symbol - kFirstLengthSymbol]} << kValueShift |
                                  kLengthExtra[symbol - kFirstLengthSymbol];
            else
                lengths[symbol] = kInvalid;
        }
        for (unsigned symbol = 0; symbol < kDistanceSymbols; ++symbol)
            distances[symbol] = symbol < kMostDistanceCodes
                                    ? Entry{kDistanceBase[symbol]} << kValueShift | kDistanceExtra[symbol]
                                    : kInvalid;
        for (unsigned symbol = 0; symbol < kCodeLengthSymbols; ++symbol)
            codeLengths[symbol] = symbol << kValueShift;
    }
};

constexpr SymbolEntries kSymbols;

/// Each byte with its bits in the other order.
constexpr std::array<uint8_t, 256> kReversedBytes = [] {
    std::array<uint8_t, 256> bytes{};
    for (unsigned byte = 0; byte < bytes.size(); ++byte)
        for (unsigned bit = 0; bit < 8; ++bit)
            bytes[byte] |= static_cast<uint8_t>((byte >> bit & 1) << (7 - bit));
    return bytes;
}();

/// The `length` low bits of `code` in the other order: codes are sent first bit highest, and read first bit lowest.
uint32_t reversed(uint32_t code, unsigned length) {
    const uint32_t both = uint32_t{kReversedBytes[code & 0xFF]} << 8 | kReversedBytes[code >> 8 & 0xFF];
    return both >> (16 - length);
}

/// The entry of a code of `length` bits for a symbol whose entry is `symbol`.
Entry withLength(Entry symbol, unsigned length) {
    return symbol + length + (length << kCodeBitsShift);
}

/// Fills `table` for the canonical code whose lengths are `lengths`, indexed by the code's first `mainBits` bits (first
/// bit lowest), with subtables after the main part for longer codes. False for a code that gives more codes than its
/// lengths allow, and for one that leaves codes unused, except a code of one symbol of one bit (or none at all) where
/// `mayLeaveUnused`, as zlib allows; an unused code then decodes as invalid.
bool buildTable(std::span<const uint8_t> lengths, std::span<const Entry> symbols, unsigned mainBits,
                std::span<Entry> table, bool mayLeaveUnused) {
    std::array<uint16_t, kLongestCode + 1> count{};
    for (const uint8_t length : lengths)
        ++count[length];
    count[0] = 0;
    int unused = 1;
    unsigned longest = 0;
    for (unsigned length = 1; length <= kLongestCode; ++length) {
        unused = unused * 2 - count[length];
        if (unused < 0)
            return false;
        if (count[length] > 0)
            longest = length;
    }
    if (unused > 0 && !(mayLeaveUnused && longest <= 1))
        return false;
    const size_t mainSize = size_t{1} << mainBits;
    // A complete code fills every slot itself.
    if (unused > 0)
        std::fill_n(table.begin(), mainSize, withLength(kInvalid, 1));

    // The symbols in the order of their codes: by length, then by symbol.
    std::array<uint16_t, kLongestCode + 2> firstOfLength{};
    for (unsigned length = 1; length <= kLongestCode; ++length)
        firstOfLength[length + 1] = static_cast<uint16_t>(firstOfLength[length] + count[length]);
    std::array<uint16_t, kLengthSymbols> sorted{};
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol] != 0)
            sorted[firstOfLength[lengths[symbol]]++] = static_cast<uint16_t>(symbol);

    const size_t codes = firstOfLength[kLongestCode + 1];
    uint32_t code = 0;
    unsigned previous = 0;
    size_t nextSubtable = mainSize;
    size_t subtable = 0;
    size_t subtableSize = 0;
    uint32_t subtablePrefix = UINT32_MAX;
    for (size_t at = 0; at < codes; ++at) {
        const uint16_t symbol = sorted[at];
        const unsigned length = lengths[symbol];
        code <<= length - previous;
        previous = length;
        const uint32_t bits = reversed(code++, length);
        if (length <= mainBits) {
            for (size_t slot = bits; slot < mainSize; slot += size_t{1} << length)
                table[slot] = withLength(symbols[symbol], length);
        } else {
            const uint32_t prefix = bits & static_cast<uint32_t>(mainSize - 1);
            if (prefix != subtablePrefix) {
                // As many index bits as the codes that share this prefix need, counting the codes still to come.
                unsigned indexBits = length - mainBits;
                int room = 1 << indexBits;
                while (indexBits + mainBits < longest) {
                    room -= count[indexBits + mainBits];
                    if (room <= 0)
                        break;
                    ++indexBits;
                    room <<= 1;
                }
                subtable = nextSubtable;
                subtableSize = size_t{1} << indexBits;
                nextSubtable += subtableSize;
                if (nextSubtable > table.size())
                    return false;
                subtablePrefix = prefix;
                table[prefix] =
                    kSubtable | static_cast<Entry>(subtable) << kValueShift | indexBits << kCodeBitsShift | mainBits;
            }
            const unsigned rest = length - mainBits;
            for (size_t slot = bits >> mainBits; slot < subtableSize; slot += size_t{1} << rest)
                table[subtable + slot] = withLength(symbols[symbol], rest);
        }
        --count[length];
    }
    return true;
}

struct FixedCodes {
    std::array<Entry, Inflater::kLengthTableSize> lengths{};
    std::array<Entry, Inflater::kDistanceTableSize> distances{};

    FixedCodes() {
        // The format's fixed code: literals 0 to 143 take 8 bits, 144 to 255 take 9, the lengths from 256 to 279 take 7
        // and the rest 8.
        std::array<uint8_t, kLengthSymbols> lengthBits{};
        std::fill_n(lengthBits.begin(), 144, 8);
        std::fill(lengthBits.begin() + 144, lengthBits.begin() + 256, 9);
        std::fill(lengthBits.begin() + 256, lengthBits.begin() + 280, 7);
        std::fill(lengthBits.begin() + 280, lengthBits.end(), 8);
        std::array<uint8_t, kDistanceSymbols> distanceBits{};
        distanceBits.fill(5);
        buildTable(lengthBits, kSymbols.lengths, kLengthBits, lengths, false);
        buildTable(distanceBits, kSymbols.distances, kDistanceBits, distances, false);
    }
};

const FixedCodes& fixedCodes() {
    static const FixedCodes codes;
    return codes;
}

uint64_t load64(const uint8_t* at) {
    uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Through words of their own, so that the bytes may overlap: all are read before any is written.
void copy8(uint8_t* to, const uint8_t* from) {
    uint64_t word = 0;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
}

void copy16(uint8_t* to, const uint8_t* from) {
    uint8_t words[16];
    std::memcpy(words, from, sizeof words);
    std::memcpy(to, words, sizeof words);
}

/// Copies a match of `length` bytes from `distance` back, by whole words: it may write up to `kCopyOverrun` bytes past
/// the match, which later output overwrites.
[[gnu::always_inline]] inline void copyMatch(uint8_t* out, unsigned distance, unsigned length) {
    uint8_t* const end = out + length;
    if (distance >= 32) {
        const uint8_t* from = out - distance;
        do {
            copy16(out, from);
            copy16(out + 16, from + 16);
            out += 32;
            from += 32;
        } while (out < end);
    } else if (distance >= 16) {
        const uint8_t* from = out - distance;
        do {
            copy16(out, from);
            out += 16;
            from += 16;
        } while (out < end);
    } else if (distance >= 8) {
        // Each word read lies at least 8 bytes back, so it was written before it is read.
        const uint8_t* from = out - distance;
        do {
            copy8(out, from);
            copy8(out + 8, from + 8);
            out += 16;
            from += 16;
        } while (out < end);
    } else if (std::endian::native == std::endian::little && (distance == 1 || distance == 2 || distance == 4)) {
        // Runs of one byte, and of one pixel or half of one: a word of the bytes repeated.
        static constexpr uint64_t kRepeat[] = {0, 0x0101010101010101ULL, 0x0001000100010001ULL, 0,
                                               0x0000000100000001ULL};
        uint64_t repeated = 0;
        std::memcpy(&repeated, out - distance, distance);
        repeated *= kRepeat[distance];
        do {
            std::memcpy(out, &repeated, 8);
            std::memcpy(out + 8, &repeated, 8);
            std::memcpy(out + 16, &repeated, 8);
            std::memcpy(out + 24, &repeated, 8);
            out += 32;
        } while (out < end);
    } else {
        // Each step makes `distance` more bytes right. Once eight are, the bytes repeat every `period`, a multiple of
        // the distance of at least 8, and whole words from that far back are right.
        static constexpr uint8_t kPeriod[] = {0, 8, 8, 9, 8, 10, 12, 14};
        uint8_t* const start = out;
        do {
            copy8(out, out - distance);
            out += distance;
        } while (out < end && out - start < 8);
        const unsigned period = kPeriod[distance];
        while (out < end) {
            copy8(out, out - period);
            out += 8;
        }
    }
}

} // namespace

Inflater::Inflater() = default;

void Inflater::start(ByteView input) {
    in_ = input.data();
    inEnd_ = in_ + input.size();
    bits_ = 0;
    count_ = 0;
    block_ = Block::kHeader;
    last_ = false;
    storedLeft_ = 0;
    pendingLength_ = 0;
}

size_t Inflater::inputLeft() const {
    return static_cast<size_t>(inEnd_ - in_) + count_ / 8;
}

Inflater::Status Inflater::fail() {
    block_ = Block::kFailed;
    return Status::kRefused;
}

// Byte by byte, so that it never reads past the input.
void Inflater::refill() {
    while (count_ <= kFullBits && in_ < inEnd_) {
        bits_ |= uint64_t{*in_++} << count_;
        count_ += 8;
    }
}

bool Inflater::take(unsigned bits, uint32_t& value) {
    if (count_ < bits)
        refill();
    if (count_ < bits)
        return false;
    value = static_cast<uint32_t>(bits_ & lowBits(bits));
    bits_ >>= bits;
    count_ -= bits;
    return true;
}

/// The entry of the next code, once the bits that it and its extra bits use are all at hand; a subtable's index bits
/// are then used.
bool Inflater::decode(const Entry* table, unsigned mainBits, Entry& entry) {
    refill();
    entry = table[bits_ & lowBits(mainBits)];
    if (entry & kSubtable) {
        if (count_ < mainBits)
            return false;
        bits_ >>= mainBits;
        count_ -= mainBits;
        entry = table[(entry >> kValueShift) + (bits_ & lowBits(entry >> kCodeBitsShift & kCodeBits))];
    }
    return (entry & kUsedBits) <= count_;
}

namespace {

/// Uses the bits of a decoded entry: its value plus the value of its extra bits.
uint32_t valueOf(Entry entry, uint64_t& bits, unsigned& count) {
    const unsigned used = entry & kUsedBits;
    const auto extra = static_cast<uint32_t>((bits & lowBits(used)) >> (entry >> kCodeBitsShift & kCodeBits));
    bits >>= used;
    count -= used;
    return (entry >> kValueShift) + extra;
}

} // namespace

bool Inflater::readHeader() {
    constexpr uint32_t kStored = 0;
    constexpr uint32_t kFixed = 1;
    constexpr uint32_t kOwnCodes = 2;
    uint32_t header = 0;
    if (!take(3, header))
        return false;
    last_ = header & 1;
    switch (header >> 1) {
    case kStored:
        return startStored();
    case kFixed:
        lengthCodes_ = fixedCodes().lengths.data();
        distanceCodes_ = fixedCodes().distances.data();
        block_ = Block::kCoded;
        return true;
    case kOwnCodes:
        if (!readCodes())
            return false;
        block_ = Block::kCoded;
        return true;
    default:
        return false;
    }
}

bool Inflater::startStored() {
    constexpr size_t kLengthsSize = 4;
    constexpr uint32_t kLengthMask = 0xFFFF;
    // The block's lengths start at the next byte. The whole bytes in hand go back to the input, which the block's bytes
    // are then copied from.
    bits_ >>= count_ % 8;
    count_ -= count_ % 8;
    in_ -= count_ / 8;
    bits_ = 0;
    count_ = 0;
    if (inEnd_ - in_ < static_cast<ptrdiff_t>(kLengthsSize))
        return false;
    const uint32_t length = in_[0] | uint32_t{in_[1]} << 8;
    const uint32_t complement = in_[2] | uint32_t{in_[3]} << 8;
    if (length != (~complement & kLengthMask))
        return false;
    in_ += kLengthsSize;
    storedLeft_ = length;
    block_ = Block::kStored;
    return true;
}

bool Inflater::readCodes() {
    constexpr unsigned kLengthCountBits = 5;
    constexpr unsigned kDistanceCountBits = 5;
    constexpr unsigned kCodeLengthCountBits = 4;
    constexpr unsigned kCodeLengthBitsEach = 3;
    constexpr unsigned kLeastCodeLengths = 4;
    constexpr unsigned kLeastDistances = 1;
    uint32_t lengthCount = 0;
    uint32_t distanceCount = 0;
    uint32_t codeLengthCount = 0;
    if (!take(kLengthCountBits, lengthCount) || !take(kDistanceCountBits, distanceCount) ||
        !take(kCodeLengthCountBits, codeLengthCount))
        return false;
    lengthCount += kFirstLengthSymbol;
    distanceCount += kLeastDistances;
    codeLengthCount += kLeastCodeLengths;
    if (lengthCount > kMostLengthCodes || distanceCount > kMostDistanceCodes)
        return false;

    std::array<uint8_t, kCodeLengthSymbols> codeLengthLengths{};
    for (unsigned at = 0; at < codeLengthCount; ++at) {
        uint32_t length = 0;
        if (!take(kCodeLengthBitsEach, length))
            return false;
        codeLengthLengths[kCodeLengthOrder[at]] = static_cast<uint8_t>(length);
    }
    if (!buildTable(codeLengthLengths, kSymbols.codeLengths, kCodeLengthBits, codeLengthTable_, false))
        return false;

    // The lengths of both codes run on as one list: a repeat may cross from one to the other.
    std::array<uint8_t, kMostLengthCodes + kMostDistanceCodes> lengths{};
    const uint32_t total = lengthCount + distanceCount;
    for (uint32_t at = 0; at < total;) {
        Entry entry = 0;
        if (!decode(codeLengthTable_.data(), kCodeLengthBits, entry) || (entry & kInvalid))
            return false;
        const uint32_t symbol = valueOf(entry, bits_, count_);
        if (symbol < kCopyPrevious) {
            lengths[at++] = static_cast<uint8_t>(symbol);
            continue;
        }
        // 16 repeats the last length 3 to 6 times, 17 gives 3 to 10 zeros, 18 gives 11 to 138.
        uint32_t repeat = 0;
        uint8_t length = 0;
        bool read = false;
        if (symbol == kCopyPrevious) {
            if (at == 0)
                return false;
            length = lengths[at - 1];
            read = take(2, repeat);
            repeat += 3;
        } else if (symbol == kRepeatZeros) {
            read = take(3, repeat);
            repeat += 3;
        } else {
            read = take(7, repeat);
            repeat += 11;
        }
        if (!read || repeat > total - at)
            return false;
        std::fill_n(lengths.begin() + at, repeat, length);
        at += repeat;
    }
    if (lengths[kEndOfBlockSymbol] == 0)
        return false;
    const std::span<const uint8_t> all(lengths.data(), total);
    if (!buildTable(all.first(lengthCount), kSymbols.lengths, kLengthBits, lengthTable_, true) ||
        !buildTable(all.subspan(lengthCount), kSymbols.distances, kDistanceBits, distanceTable_, true))
        return false;
    lengthCodes_ = lengthTable_.data();
    distanceCodes_ = distanceTable_.data();
    return true;
}

bool Inflater::resumePending(uint8_t*& out, uint8_t* end) {
    if (pendingDistance_ == 0) {
        if (out == end)
            return false;
        *out++ = pendingLiteral_;
        pendingLength_ = 0;
        return true;
    }
    const auto count = std::min<size_t>(pendingLength_, static_cast<size_t>(end - out));
    for (size_t at = 0; at < count; ++at, ++out)
        *out = out[-static_cast<ptrdiff_t>(pendingDistance_)];
    pendingLength_ -= static_cast<uint32_t>(count);
    return pendingLength_ == 0;
}

std::optional<size_t> inflateRaw(ByteView input, std::span<uint8_t> output) {
    Inflater inflater;
    inflater.start(input);
    size_t at = 0;
    if (inflater.inflate(output, at) != Inflater::Status::kStreamEnded || at != output.size())
        return std::nullopt;
    return input.size() - inflater.inputLeft();
}

Inflater::Ended Inflater::copyStored(uint8_t*& out, uint8_t* end) {
    const size_t count =
        std::min({size_t{storedLeft_}, static_cast<size_t>(end - out), static_cast<size_t>(inEnd_ - in_)});
    if (count > 0) {
        std::memcpy(out, in_, count);
        out += count;
        in_ += count;
        storedLeft_ -= static_cast<uint32_t>(count);
    }
    if (storedLeft_ == 0)
        return Ended::kBlock;
    return out == end ? Ended::kOutputFull : Ended::kRefused;
}

namespace {

/// Refills the bit buffer by a whole word, to at least `kFullBits`. Bits above the count are the input's next ones, or
/// zero, so that or-ing the same bytes in again at a later refill changes nothing.
[[gnu::always_inline]] inline void refillWord(const uint8_t*& in, uint64_t& bits, unsigned& count) {
    bits |= load64(in) << count;
    in += (63 - count) >> 3;
    count |= kFullBits;
}

} // namespace

Inflater::Ended Inflater::inflateFast(uint8_t* begin, uint8_t*& outAt, uint8_t* end) {
    if (inEnd_ - in_ < kFastInput || end - outAt < kFastRoom)
        return Ended::kNo;
    const uint8_t* const inLast = inEnd_ - kFastInput;
    uint8_t* const outLast = end - kFastRoom;
    const Entry* const lengthCodes = lengthCodes_;
    const Entry* const distanceCodes = distanceCodes_;
    const uint8_t* in = in_;
    uint8_t* out = outAt;
    uint64_t bits = bits_;
    unsigned count = count_;
    Ended ended = Ended::kNo;
    // The next code's entry is looked up before a match is copied, so that the lookup and the copy overlap. After a
    // refill the buffer holds enough for a length and a distance; the entry looked up stays right across a refill.
    refillWord(in, bits, count);
    Entry entry = lengthCodes[bits & lowBits(kLengthBits)];
    do {
        if (entry & kLiteral) {
            bits >>= entry & kUsedBits;
            count -= entry & kUsedBits;
            *out++ = static_cast<uint8_t>(entry >> kValueShift);
            entry = lengthCodes[bits & lowBits(kLengthBits)];
            if (entry & kLiteral) {
                bits >>= entry & kUsedBits;
                count -= entry & kUsedBits;
                *out++ = static_cast<uint8_t>(entry >> kValueShift);
                refillWord(in, bits, count);
                entry = lengthCodes[bits & lowBits(kLengthBits)];
                continue;
            }
            refillWord(in, bits, count);
        }
        if (entry & kSubtable) {
            bits >>= kLengthBits;
            count -= kLengthBits;
            entry = lengthCodes[(entry >> kValueShift) + (bits & lowBits(entry >> kCodeBitsShift & kCodeBits))];
            if (entry & kLiteral) {
                bits >>= entry & kUsedBits;
                count -= entry & kUsedBits;
                *out++ = static_cast<uint8_t>(entry >> kValueShift);
                refillWord(in, bits, count);
                entry = lengthCodes[bits & lowBits(kLengthBits)];
                continue;
            }
        }
        if (entry & (kEndOfBlock | kInvalid)) {
            ended = entry & kInvalid ? Ended::kRefused : Ended::kBlock;
            bits >>= entry & kUsedBits;
            count -= entry & kUsedBits;
            break;
        }
        const uint32_t length = valueOf(entry, bits, count);
        entry = distanceCodes[bits & lowBits(kDistanceBits)];
        if (entry & kSubtable) {
            bits >>= kDistanceBits;
            count -= kDistanceBits;
            entry = distanceCodes[(entry >> kValueShift) + (bits & lowBits(entry >> kCodeBitsShift & kCodeBits))];
        }
        if (entry & kInvalid) {
            ended = Ended::kRefused;
            break;
        }
        const uint32_t distance = valueOf(entry, bits, count);
        if (distance > static_cast<size_t>(out - begin)) {
            ended = Ended::kRefused;
            break;
        }
        refillWord(in, bits, count);
        entry = lengthCodes[bits & lowBits(kLengthBits)];
        copyMatch(out, distance, length);
        out += length;
    } while (in < inLast && out < outLast);
    in_ = in;
    outAt = out;
    bits_ = bits;
    count_ = count;
    return ended;
}

// One code at a time, each checked against the input and the room left.
Inflater::Ended Inflater::inflateCareful(uint8_t* begin, uint8_t*& out, uint8_t* end) {
    Entry entry = 0;
    if (!decode(lengthCodes_, kLengthBits, entry) || (entry & kInvalid))
        return Ended::kRefused;
    const uint32_t value = valueOf(entry, bits_, count_);
    if (entry & kLiteral) {
        if (out == end) {
            pendingLength_ = 1;
            pendingDistance_ = 0;
            pendingLiteral_ = static_cast<uint8_t>(value);
            return Ended::kOutputFull;
        }
        *out++ = static_cast<uint8_t>(value);
        return Ended::kNo;
    }
    if (entry & kEndOfBlock)
        return Ended::kBlock;
    if (!decode(distanceCodes_, kDistanceBits, entry) || (entry & kInvalid))
        return Ended::kRefused;
    const uint32_t distance = valueOf(entry, bits_, count_);
    if (distance > static_cast<size_t>(out - begin))
        return Ended::kRefused;
    if (end - out >= static_cast<ptrdiff_t>(value) + kCopyOverrun) {
        copyMatch(out, distance, value);
        out += value;
        return Ended::kNo;
    }
    pendingLength_ = value;
    pendingDistance_ = distance;
    return resumePending(out, end) ? Ended::kNo : Ended::kOutputFull;
}

Inflater::Ended Inflater::inflateCoded(uint8_t* begin, uint8_t*& out, uint8_t* end) {
    for (;;) {
        Ended ended = inflateFast(begin, out, end);
        if (ended == Ended::kNo)
            ended = inflateCareful(begin, out, end);
        if (ended != Ended::kNo)
            return ended;
    }
}

Inflater::Status Inflater::run(uint8_t* begin, uint8_t*& out, uint8_t* end) {
    for (;;) {
        Ended ended = Ended::kBlock;
        switch (block_) {
        case Block::kFailed:
            return Status::kRefused;
        case Block::kEnded:
            return Status::kStreamEnded;
        case Block::kHeader:
            if (last_) {
                block_ = Block::kEnded;
                return Status::kStreamEnded;
            }
            if (inputLeft() == 0)
                return Status::kBlocksEnded;
            if (!readHeader())
                return fail();
            continue;
        case Block::kStored:
            ended = copyStored(out, end);
            break;
        case Block::kCoded:
            ended = inflateCoded(begin, out, end);
            break;
        }
        if (ended == Ended::kRefused)
            return fail();
        if (ended == Ended::kOutputFull)
            return Status::kOutputFull;
        block_ = Block::kHeader;
    }
}

Inflater::Status Inflater::inflate(std::span<uint8_t> output, size_t& at) {
    uint8_t* const begin = output.data();
    uint8_t* const end = begin + output.size();
    uint8_t* out = begin + at;
    Status status = Status::kRefused;
    if (block_ == Block::kFailed || pendingLength_ == 0 || resumePending(out, end))
        status = run(begin, out, end);
    else
        status = Status::kOutputFull;
    at = static_cast<size_t>(out - begin);
    return status;
}

} // namespace engine
