#include "core/Inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using namespace engine;

namespace {

constexpr int kRawDeflate = -15;
constexpr int kMostMemory = 9;

Bytes deflated(ByteView plain, int level, int strategy) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, kRawDeflate, kMostMemory, strategy), Z_OK);
    Bytes out(deflateBound(&stream, static_cast<uLong>(plain.size())) + 16);
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

/// What zlib makes of `stream` with room for exactly `size` bytes: the bytes and how much input it read, or nothing
/// unless the stream ends with the room filled.
std::optional<std::pair<Bytes, size_t>> zlibInflated(ByteView stream, size_t size) {
    z_stream inflater{};
    EXPECT_EQ(inflateInit2(&inflater, kRawDeflate), Z_OK);
    Bytes out(size);
    inflater.next_in = const_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = out.data();
    inflater.avail_out = static_cast<uInt>(out.size());
    int status = Z_OK;
    while (status == Z_OK)
        status = inflate(&inflater, Z_NO_FLUSH);
    // With the room full, a stream that gives more only stops; one more byte of room tells.
    uint8_t spare = 0;
    if (status == Z_BUF_ERROR && inflater.avail_out == 0) {
        inflater.next_out = &spare;
        inflater.avail_out = 1;
        status = inflate(&inflater, Z_NO_FLUSH);
    }
    const bool ended = status == Z_STREAM_END && inflater.total_out == size;
    const size_t read = inflater.total_in;
    inflateEnd(&inflater);
    return ended ? std::optional(std::pair(out, read)) : std::nullopt;
}

std::optional<std::pair<Bytes, size_t>> ourInflated(ByteView stream, size_t size) {
    Bytes out(size);
    const std::optional<size_t> read = inflateRaw(stream, out);
    return read ? std::optional(std::pair(out, *read)) : std::nullopt;
}

Bytes noise(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

/// Rows of a sheet of pictures: clear space, runs of one colour, gradients and a little noise, as RGBA without
/// filters, each row after a filter byte of 0.
Bytes sheetRows(int width, int height, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < width; ++x) {
            const int cell = (x / 48 + y / 48) % 4;
            uint8_t pixel[4] = {0, 0, 0, 0};
            if (cell == 1) {
                pixel[0] = static_cast<uint8_t>(x * 3);
                pixel[1] = static_cast<uint8_t>(y * 2);
                pixel[2] = 90;
                pixel[3] = 255;
            } else if (cell == 2) {
                pixel[0] = 200;
                pixel[1] = 40;
                pixel[2] = 40;
                pixel[3] = static_cast<uint8_t>(x % 48 < 4 ? random() : 255);
            } else if (cell == 3) {
                pixel[0] = static_cast<uint8_t>(random() & 0x1F);
                pixel[1] = static_cast<uint8_t>(120 + (x + y) % 7);
                pixel[2] = 60;
                pixel[3] = 255;
            }
            rows.insert(rows.end(), pixel, pixel + 4);
        }
    }
    return rows;
}

/// Bytes that repeat every `period` after a unique start, so that matches reach back exactly that far.
Bytes periodic(size_t period, size_t size, uint32_t seed) {
    Bytes bytes = noise(64 + period, seed);
    while (bytes.size() < size)
        bytes.push_back(bytes[bytes.size() - period]);
    bytes.resize(size);
    return bytes;
}

struct Strategy {
    std::string_view name;
    int strategy;
};

constexpr Strategy kStrategies[] = {
    {"default", Z_DEFAULT_STRATEGY},
    {"filtered", Z_FILTERED},
    {"Huffman only", Z_HUFFMAN_ONLY},
    {"RLE", Z_RLE},
    {"fixed", Z_FIXED},
};

} // namespace

// The sizes sit about the bounds of the fast path (16 bytes of input, 276 of room), a window, and a stored block.
TEST(InflateTest, GivesZlibsBytesAtEveryLevelAndStrategy) {
    const size_t sizes[] = {0, 1, 15, 16, 17, 275, 276, 277, 4096, 32767, 32768, 32769, 65535, 65536, 200'003};
    for (const size_t size : sizes) {
        const Bytes sheet = sheetRows(257, static_cast<int>(size / (257 * 4 + 1)) + 1, 7);
        const std::pair<std::string_view, Bytes> plains[] = {
            {"noise", noise(size, 1)},
            {"a sheet",
             Bytes(sheet.begin(), sheet.begin() + static_cast<std::ptrdiff_t>(std::min(size, sheet.size())))},
            {"a period of 3", periodic(3, size, 2)},
        };
        for (const auto& [kind, plain] : plains) {
            for (int level = 0; level <= 9; ++level) {
                for (const Strategy& strategy : kStrategies) {
                    const Bytes stream = deflated(plain, level, strategy.strategy);
                    const auto ours = ourInflated(stream, plain.size());
                    ASSERT_TRUE(ours) << kind << " " << size << " level " << level << " " << strategy.name;
                    EXPECT_EQ(ours->first, plain) << kind << " " << size << " level " << level << " " << strategy.name;
                    EXPECT_EQ(ours->second, stream.size()) << kind << " " << size << " " << strategy.name;
                }
            }
        }
    }
}

// Short distances are copied by stepping and then by whole words a multiple of the distance back; long ones by words.
TEST(InflateTest, CopiesOverlappingMatchesOfEveryShortDistanceExactly) {
    for (size_t period = 1; period <= 40; ++period) {
        for (const size_t size : {70, 67 + 258, 3000}) {
            const Bytes plain = periodic(period, size + period, static_cast<uint32_t>(period));
            for (const int level : {1, 9}) {
                const Bytes stream = deflated(plain, level, Z_DEFAULT_STRATEGY);
                EXPECT_EQ(ourInflated(stream, plain.size()), zlibInflated(stream, plain.size()))
                    << "period " << period << " size " << size << " level " << level;
                EXPECT_TRUE(ourInflated(stream, plain.size())) << period;
            }
        }
    }
}

// A caller may give room a little at a time, as through a buffer, and the inflater goes on where it stopped, within a
// stored block, a literal or a match.
TEST(InflateTest, GoesOnWhereItStoppedWhenTheRoomRanOut) {
    const Bytes sheet = sheetRows(300, 120, 3);
    for (const int level : {0, 1, 6, 9}) {
        const Bytes stream = deflated(sheet, level, Z_DEFAULT_STRATEGY);
        std::mt19937 random(static_cast<uint32_t>(level));
        Bytes out(sheet.size());
        Inflater inflater;
        inflater.start(stream);
        size_t at = 0;
        Inflater::Status status = Inflater::Status::kOutputFull;
        while (status == Inflater::Status::kOutputFull && at < out.size()) {
            const size_t room = std::min(out.size() - at, size_t{random() % 700});
            status = inflater.inflate(std::span(out).first(at + room), at);
        }
        if (status == Inflater::Status::kOutputFull)
            status = inflater.inflate(out, at);
        EXPECT_EQ(status, Inflater::Status::kStreamEnded) << level;
        EXPECT_EQ(out, sheet) << level;
        EXPECT_EQ(inflater.inputLeft(), 0U) << level;
    }
}

// Data flushed in full ends where a block does, as each strip of a picture does; the next block starts afresh.
TEST(InflateTest, TellsDataThatEndsWhereABlockDidFromTheEndOfTheStream) {
    const Bytes plain = sheetRows(100, 40, 4);
    z_stream stream{};
    ASSERT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, kRawDeflate, kMostMemory, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes flushed(deflateBound(&stream, static_cast<uLong>(plain.size())) + 64);
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size() / 2);
    stream.next_out = flushed.data();
    stream.avail_out = static_cast<uInt>(flushed.size());
    ASSERT_EQ(deflate(&stream, Z_FULL_FLUSH), Z_OK);
    const size_t firstPart = stream.total_out;
    stream.avail_in = static_cast<uInt>(plain.size() - plain.size() / 2);
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    flushed.resize(stream.total_out);
    deflateEnd(&stream);

    Bytes out(plain.size());
    Inflater inflater;
    inflater.start(ByteView(flushed).first(firstPart));
    size_t at = 0;
    EXPECT_EQ(inflater.inflate(std::span(out).first(plain.size() / 2), at), Inflater::Status::kBlocksEnded);
    EXPECT_EQ(at, plain.size() / 2);
    inflater.start(ByteView(flushed).subspan(firstPart));
    EXPECT_EQ(inflater.inflate(out, at), Inflater::Status::kStreamEnded);
    EXPECT_EQ(out, plain);

    // With no room at all, whatever would give a byte is more than was asked for.
    inflater.start(flushed);
    at = 0;
    EXPECT_EQ(inflater.inflate(std::span(out).first(0), at), Inflater::Status::kOutputFull);
    const Bytes ends = {0x03, 0x00};
    inflater.start(ends);
    EXPECT_EQ(inflater.inflate(std::span(out).first(0), at), Inflater::Status::kStreamEnded) << "an empty fixed block";
}

TEST(InflateTest, RefusesWhatIsNotValidDeflate) {
    const Bytes good = deflated(sheetRows(64, 16, 5), 6, Z_DEFAULT_STRATEGY);
    const size_t goodSize = sheetRows(64, 16, 5).size();
    // A block with its own codes, whose code length code gives 0 and 1 a bit each, then the 258 lengths of its
    // literals, lengths and its one distance, a bit each: all ones, or ones only for 0 and 'A'.
    const Bytes ownCodes = {0x05, 0xC0, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x90};
    Bytes allOnes = ownCodes;
    allOnes.insert(allOnes.end(), 32, 0xFF);
    allOnes.push_back(0x01);
    Bytes noEnd = ownCodes;
    noEnd.insert(noEnd.end(), 32, 0x00);
    noEnd.push_back(0x00);
    noEnd[ownCodes.size() + 8] = 0x01;
    // Each is made bit by bit, and zlib refuses each for the reason that its name gives.
    const std::pair<std::string_view, Bytes> refused[] = {
        {"block type 3", Bytes{0x07}},
        {"a stored length whose complement is wrong", Bytes{0x01, 0x01, 0x00, 0xFF, 0xFF, 0x41}},
        {"a stored block cut in its bytes", Bytes{0x01, 0x04, 0x00, 0xFB, 0xFF, 0x41, 0x42}},
        {"a stored block cut in its lengths", Bytes{0x01, 0x04, 0x00}},
        {"a length code of the fixed code that deflate does not use", Bytes{0x4B, 0x1C, 0x03}},
        {"a distance code of the fixed code that deflate does not use", Bytes{0x4B, 0x04, 0x3E}},
        {"a distance before the start", Bytes{0x03, 0x02}},
        {"an over-subscribed code length code", Bytes{0x05, 0x00, 0x92, 0x04}},
        {"an incomplete code length code", Bytes{0x05, 0x00, 0x04, 0x00}},
        {"a repeat of the last length with none before it", Bytes{0x05, 0x00, 0x02, 0x24}},
        {"too many distance codes", Bytes{0x05, 0x1E, 0x00}},
        {"too many length codes", Bytes{0xF5, 0x00, 0x00}},
        {"an over-subscribed literal and length code", allOnes},
        {"a literal and length code without an end of block", noEnd},
        {"nothing at all", {}},
    };
    for (const auto& [name, bytes] : refused) {
        Bytes out(goodSize);
        EXPECT_FALSE(inflateRaw(bytes, out)) << name;
        EXPECT_FALSE(zlibInflated(bytes, goodSize)) << "zlib refuses it too: " << name;
    }
    Bytes out(goodSize);
    EXPECT_TRUE(inflateRaw(good, out));
    Bytes less(goodSize - 1);
    EXPECT_FALSE(inflateRaw(good, less)) << "more than the room";
    Bytes more(goodSize + 1);
    EXPECT_FALSE(inflateRaw(good, more)) << "less than the room";
    for (size_t cut = 0; cut < good.size(); ++cut) {
        Bytes room(goodSize);
        EXPECT_FALSE(inflateRaw(ByteView(good).first(cut), room)) << "cut at " << cut;
    }
}

// Changed streams: whatever zlib accepts must give its bytes and read as far, and whatever it refuses is refused. The
// suite runs a bounded number; QIVO_INFLATE_FUZZ_RUNS sets another for a longer run by hand.
TEST(InflateTest, ChangedStreamsGiveWhatZlibGives) {
    const char* runsSetting = std::getenv("QIVO_INFLATE_FUZZ_RUNS");
    const long runs = runsSetting ? std::atol(runsSetting) : 3000;
    std::mt19937 random(2027);
    const Bytes plains[] = {sheetRows(40, 12, 6), periodic(5, 900, 8), noise(300, 9),
                            Bytes(std::string_view("the quick brown fox, the quick brown fox jumps").begin(),
                                  std::string_view("the quick brown fox, the quick brown fox jumps").end())};
    std::vector<Bytes> streams;
    for (const Bytes& plain : plains)
        for (const Strategy& strategy : kStrategies)
            for (const int level : {0, 1, 6, 9})
                streams.push_back(deflated(plain, level, strategy.strategy));
    long accepted = 0;
    for (long run = 0; run < runs; ++run) {
        const size_t which = random() % streams.size();
        const size_t size = plains[which / (std::size(kStrategies) * 4)].size();
        Bytes stream = streams[which];
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int change = 0; change < changes && !stream.empty(); ++change) {
            const size_t at = random() % stream.size();
            switch (random() % 4) {
            case 0:
                stream[at] ^= static_cast<uint8_t>(1U << (random() % 8));
                break;
            case 1:
                stream[at] = static_cast<uint8_t>(random());
                break;
            case 2:
                stream.resize(at);
                break;
            default:
                stream.insert(stream.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random()));
            }
        }
        for (const size_t room : {size, size + 1 + random() % 64}) {
            const auto theirs = zlibInflated(stream, room);
            ASSERT_EQ(ourInflated(stream, room), theirs) << "run " << run;
            accepted += theirs.has_value();
        }
    }
    EXPECT_GT(accepted, 0) << "some changed streams still inflate";
}
