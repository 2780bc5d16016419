#include "core/ZlibStream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <random>

using namespace engine;

namespace {

uint32_t zlibSum(uint32_t sum, ByteView bytes) {
    return static_cast<uint32_t>(adler32_z(sum, bytes.data(), bytes.size()));
}

Bytes compressed(const Bytes& bytes, int level) {
    Bytes stream(compressBound(static_cast<uLong>(bytes.size())));
    uLongf size = stream.size();
    compress2(stream.data(), &size, bytes.data(), bytes.size(), level);
    stream.resize(size);
    return stream;
}

} // namespace

// The sum is worked out in blocks and reduced after a run of them, so lengths about those bounds, bytes that make the
// lanes as large as they get, and any start and alignment must give what zlib gives.
TEST(ZlibStreamTest, TheSumIsZlibsForAnyLengthStartAndAlignment) {
    std::mt19937 random(27);
    Bytes noise(size_t{1} << 20);
    for (uint8_t& byte : noise)
        byte = static_cast<uint8_t>(random());
    const Bytes largest(size_t{1} << 17, 0xFF);
    const uint32_t starts[] = {kAdler32Start, 0, 0xFFF0FFF0, zlibSum(kAdler32Start, ByteView(noise).first(999))};
    const size_t lengths[] = {0, 1, 31, 32, 33, 5535, 5536, 5552, 5553, 5567, 5568, 11104, 65536, 99'999};
    for (const uint32_t start : starts) {
        for (const size_t length : lengths) {
            for (const size_t offset : {0, 1, 15}) {
                const ByteView some = ByteView(noise).subspan(offset, length);
                EXPECT_EQ(adler32Of(start, some), zlibSum(start, some)) << start << " " << length << " " << offset;
                const ByteView high = ByteView(largest).subspan(offset, length);
                EXPECT_EQ(adler32Of(start, high), zlibSum(start, high)) << start << " " << length << " " << offset;
            }
        }
    }
    EXPECT_EQ(adler32Of(kAdler32Start, noise), zlibSum(kAdler32Start, noise));
}

TEST(ZlibStreamTest, AWholeStreamInflatesOnlyToItsOwnSizeAndWithItsOwnSum) {
    Bytes plain(200'000);
    for (size_t at = 0; at < plain.size(); ++at)
        plain[at] = static_cast<uint8_t>(at * at >> 7);
    const Bytes stream = compressed(plain, Z_DEFAULT_COMPRESSION);
    const Bytes stored = compressed(plain, Z_NO_COMPRESSION);
    const auto inflates = [](const Bytes& from, size_t size) {
        Bytes to(size);
        return inflateWhole(from, to) ? std::optional(to) : std::nullopt;
    };
    EXPECT_EQ(inflates(stream, plain.size()), plain);
    EXPECT_EQ(inflates(stored, plain.size()), plain);
    EXPECT_EQ(inflates(compressed({}, Z_DEFAULT_COMPRESSION), 0), Bytes());
    Bytes followed = stream;
    followed.insert(followed.end(), {1, 2, 3});
    EXPECT_EQ(inflates(followed, plain.size()), plain) << "what follows a stream is not read";

    Bytes wrongSum = stream;
    wrongSum.back() ^= 1;
    Bytes wrongHeader = stream;
    wrongHeader[1] ^= 1;
    const std::pair<std::string_view, Bytes> refused[] = {
        {"a wrong sum", wrongSum},
        {"a wrong header", wrongHeader},
        {"cut before its sum", Bytes(stream.begin(), stream.end() - 2)},
        {"cut in its data", Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(stream.size() / 2))},
        {"empty", Bytes()},
    };
    for (const auto& [name, bytes] : refused)
        EXPECT_FALSE(inflates(bytes, plain.size())) << name;
    EXPECT_FALSE(inflates(stream, plain.size() - 1)) << "longer than the room";
    EXPECT_FALSE(inflates(stream, plain.size() + 1)) << "shorter than the room";
    EXPECT_FALSE(inflates(stream, 0)) << "not empty";
}

// Bytes that deflate could not shrink come in stored blocks, which are moved within the stream itself; any stream that
// is not all stored, or that inflateWhole() would refuse, is left as it was for the general decoder.
TEST(ZlibStreamTest, AStreamOfStoredBlocksIsUnpackedInPlaceExactlyWhenItWouldInflate) {
    std::mt19937 random(7);
    const auto noise = [&](size_t size) {
        Bytes bytes(size);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        return bytes;
    };
    // Level 0 stores everything, and the default level stores large noise too, block by block, as it cannot shrink it.
    const std::pair<size_t, int> storedStreams[] = {
        {0, Z_NO_COMPRESSION},      {1, Z_NO_COMPRESSION},       {65'535, Z_NO_COMPRESSION},
        {65'536, Z_NO_COMPRESSION}, {300'001, Z_NO_COMPRESSION}, {300'001, Z_DEFAULT_COMPRESSION},
    };
    for (const auto& [size, level] : storedStreams) {
        const Bytes plain = noise(size);
        Bytes stream = compressed(plain, level);
        stream.insert(stream.end(), {9, 9});
        ASSERT_TRUE(unpackStoredInPlace(stream, size)) << size << " at level " << level;
        EXPECT_EQ(stream, plain) << size << " at level " << level;
    }

    const Bytes plain = noise(70'000);
    const Bytes stored = compressed(plain, Z_NO_COMPRESSION);
    const Bytes shrinkable(100'000, 'a');
    const Bytes small = noise(1'000);
    Bytes wrongSum = stored;
    wrongSum.back() ^= 1;
    Bytes wrongComplement = stored;
    wrongComplement[2 + 3] ^= 1;
    // A single block that does not say it is the last, so that the sum is read as the next block's header.
    Bytes notLast = compressed(small, Z_NO_COMPRESSION);
    notLast[2] &= ~1;
    struct Case {
        std::string_view name;
        Bytes stream;
        size_t size;
        bool inflates;
    };
    const Case leftAsTheyAre[] = {
        {"compressed", compressed(shrinkable, Z_DEFAULT_COMPRESSION), shrinkable.size(), true},
        {"a wrong sum", wrongSum, plain.size(), false},
        {"a length that its complement does not match", wrongComplement, plain.size(), false},
        {"no last block", notLast, small.size(), false},
        {"cut before its sum", Bytes(stored.begin(), stored.end() - 1), plain.size(), false},
        {"cut in a block", Bytes(stored.begin(), stored.begin() + 1'000), plain.size(), false},
        {"empty", Bytes(), 0, false},
        {"shorter than the room", stored, plain.size() + 1, false},
        {"longer than the room", stored, plain.size() - 1, false},
        {"not empty", stored, 0, false},
    };
    for (const auto& [name, bytes, size, inflates] : leftAsTheyAre) {
        Bytes stream = bytes;
        EXPECT_FALSE(unpackStoredInPlace(stream, size)) << name;
        EXPECT_EQ(stream, bytes) << name;
        Bytes room(size);
        EXPECT_EQ(inflateWhole(bytes, room), inflates) << name;
    }
}
