/*
 * Pins what happens at the edges of a buffer or file: a stream moves the bytes that fit and
 * returns their count, while a file reader fills up with zeros.
 */
#include "foundation/pack/Stream.h"

#include "foundation/pack/FileInputStream.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Stream, MovesOnlyWhatFitsLowBytesFirst) {
    c_stream stream(6);
    EXPECT_EQ(stream.write_u32(0x04030201), 4u);
    EXPECT_EQ(stream.write_u32(0x08070605), 2u);
    EXPECT_THAT(stream.bytes(), ElementsAre(1, 2, 3, 4, 5, 6));

    uint16_t value = 0xAAAA;
    // Position 6 goes back to 5, where one byte is left: 06 replaces the low byte of 0xAAAA and
    // the high byte stays, which gives 0xAA06.
    stream.skip(-1);
    EXPECT_EQ(stream.read_u16(value), 1u);
    for (const ptrdiff_t position : {6, 7, -1}) {
        stream.seek(position);
        EXPECT_EQ(stream.read_u16(value) + stream.write_u8(0), 0u);
    }
    EXPECT_EQ(value, 0xAA06);
}

TEST(Stream, BorrowsCopiesAndGrows) {
    uint8_t bytes[] = {1, 2};
    c_stream borrowed(bytes, 2);
    c_stream copy = borrowed;
    borrowed.write_u8(9);
    copy.resize(3);
    // The 3 lands at index 2, behind the copied 1 and 2, without a seek.
    copy.write_u8(3);
    EXPECT_THAT(bytes, ElementsAre(9, 2));
    EXPECT_THAT(copy.take(), ElementsAre(1, 2, 3));
    EXPECT_EQ(copy.size(), 0u);
}

TEST(FileInputStream, ReadsZeroBeyondTheEnd) {
    TestPlatform platform;
    platform.addAsset("six.bin", engine::Bytes{1, 2, 3, 4, 5, 6});
    FileInputStream file("six.bin");
    for (const uint32_t expected : {0x04030201, 0x0605, 0})
        EXPECT_EQ(file.readU32(), expected);
    EXPECT_EQ(FileInputStream("six.bin", eEndianMode::Big).readS16(), 0x0102);
    EXPECT_EQ(FileInputStream("absent.bin").readU8(), 0);
}

} // namespace
