#include "core/Adler32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using namespace engine;

namespace {

uint32_t zlibSum(uint32_t sum, ByteView bytes) {
    return static_cast<uint32_t>(adler32_z(sum, bytes.data(), bytes.size()));
}

} // namespace

// The sum is worked out in blocks and reduced after a run of them, so lengths about those bounds, bytes that make the
// lanes as large as they get, and any start and alignment must give what zlib gives.
TEST(Adler32Test, GivesZlibsSumForAnyLengthStartAndAlignment) {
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
