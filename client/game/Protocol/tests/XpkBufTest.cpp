/*
 * Checks the big-endian read and write cursors over caller-owned blocks, from the bytes they
 * produce to the errors they return. Each test puts a cursor on a small stack block and follows
 * its position as calls succeed or fail. Plain calls advance the position, while calls given an
 * explicit offset leave it alone. A refused call must leave the position where it was, so that a
 * smaller call can still use the room.
 */
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "XpkBuf.h"

using namespace PkgCS;
using namespace PkgCSTest;

// The widths add up to 1 + 2 + 4 + 8 = 15, so the last write ends exactly at the end of the block
// and a bounds check that is off by one would show here.
TEST(XpkBuf, WritesBigEndianAndReadsBack) {
    char block[15];
    XpkWriteBuf out(block, sizeof block);
    ASSERT_EQ(0, out.writeUInt8(0x01));
    ASSERT_EQ(0, out.writeUInt16(0x0203));
    ASSERT_EQ(0, out.writeUInt32(0x04050607));
    ASSERT_EQ(0, out.writeUInt64(0x08090A0B0C0D0E0FULL));
    EXPECT_EQ(0u, out.getLeftSize());
    EXPECT_EQ(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), Bytes(block, block + 15));

    XpkReadBuf in(block, sizeof block);
    std::uint8_t a;
    std::uint16_t b;
    std::uint32_t c;
    std::uint64_t d;
    ASSERT_EQ(0, in.readUInt8(&a));
    ASSERT_EQ(0, in.readUInt16(&b));
    ASSERT_EQ(0, in.readUInt32(&c));
    ASSERT_EQ(0, in.readUInt64(&d));
    EXPECT_EQ(0x01, a);
    EXPECT_EQ(0x0203, b);
    EXPECT_EQ(0x04050607u, c);
    EXPECT_EQ(0x08090A0B0C0D0E0FULL, d);
}

TEST(XpkBuf, RefusesWritesBeyondTheBlockWithoutMoving) {
    char block[3];
    XpkWriteBuf out(block, sizeof block);
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt32(1));
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt64(1));
    EXPECT_EQ(kXpkErrNoSpace, out.writeBytes("abcd", 4));
    EXPECT_EQ(kXpkErrNoSpace, out.reserve(4));
    EXPECT_EQ(0u, out.position);
    // Two of the three bytes go here, so the next two-byte write finds one byte left and fails,
    // yet a single byte still fits.
    EXPECT_EQ(0, out.writeUInt16(7));
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt16(7));
    EXPECT_EQ(0, out.writeUInt8(7));
    EXPECT_EQ(3u, out.position);
    // The null pointer is reported even for zero bytes on a full block.
    EXPECT_EQ(kXpkErrNullPointer, out.writeBytes(nullptr, 0));
}

TEST(XpkBuf, RefusesReadsBeyondTheBlockAndStoresNothing) {
    const char block[3] = {1, 2, 3};
    XpkReadBuf in(block, sizeof block);
    std::uint32_t v = 99;
    EXPECT_EQ(kXpkErrShortRead, in.readUInt32(&v));
    // The preset 99 shows that a short read does not touch the caller's variable.
    EXPECT_EQ(99u, v);
    EXPECT_EQ(0u, in.position);
    char dst[4];
    EXPECT_EQ(kXpkErrShortRead, in.readBytes(dst, 4));
    EXPECT_EQ(kXpkErrNullPointer, in.readBytes(nullptr, 1));
    EXPECT_EQ(0, in.readBytes(dst, 3));
    std::uint8_t b;
    EXPECT_EQ(kXpkErrShortRead, in.readUInt8(&b));
}

TEST(XpkBuf, PositionedWritesAndPeeksLeaveTheCursor) {
    char block[8] = {};
    XpkWriteBuf out(block, sizeof block);
    ASSERT_EQ(0, out.reserve(2));
    // Offset 4 plus four bytes ends at 8, the block's length; the one-byte write at 7 then
    // replaces D4 with 55, which gives the A1B2C355 read back below.
    EXPECT_EQ(0, out.writeUInt32(0xA1B2C3D4, 4));
    EXPECT_EQ(0, out.writeUInt8(0x55, 7));
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt8(1, 8));
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt32(1, 5));
    // An offset far past the end must fail too: subtracting it from the length without a check
    // would wrap to a huge unsigned room.
    EXPECT_EQ(kXpkErrNoSpace, out.writeUInt32(1, 100));
    EXPECT_EQ(2u, out.position);

    XpkReadBuf in(block, sizeof block);
    std::uint32_t word;
    std::uint8_t byte;
    EXPECT_EQ(0, in.readUInt32(&word, 4));
    EXPECT_EQ(0xA1B2C355u, word);
    EXPECT_EQ(0, in.readUInt8(&byte, 7));
    EXPECT_EQ(kXpkErrShortRead, in.readUInt8(&byte, 8));
    EXPECT_EQ(kXpkErrShortRead, in.readUInt32(&word, 5));
    EXPECT_EQ(0u, in.position);
}

TEST(XpkBufDeathTest, StopsWhenTheCursorPassesTheBlock) {
    char block[4];
    XpkWriteBuf out(block, sizeof block);
    // The position is a public field, so a caller can push it past the length; the next call must
    // then stop the process. The death check runs its statement in a child process, so the test
    // goes on to the reader.
    out.position = 5;
    EXPECT_DEATH(out.writeUInt8(1), "position <= length");
    XpkReadBuf in(block, sizeof block);
    in.position = 9;
    std::uint8_t v;
    EXPECT_DEATH(in.readUInt8(&v), "position <= length");
}
