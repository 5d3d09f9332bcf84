// The coding rules shared by every record, shown on a few generated records.
#include <cstring>

#include <gtest/gtest.h>

#include "GatewayRecords.h"
#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"
#include "XpkCodec.h"

using namespace PkgCS;
using namespace PkgCSTest;

// The length word counts the closing NUL. A 64-byte field full of x therefore travels as length
// 64, then 63 characters and a NUL, and the last character is lost on the wire but not in the
// record.
TEST(XpkCodecString, UnterminatedFieldTravelsCutToItsSize) {
    ShareStatus s;
    s.construct();
    std::memset(s.openId, 'x', sizeof s.openId);  // 64 characters and no NUL
    s.status = 5;
    int ret;
    const Bytes wire = pack(s, 0, &ret);
    ASSERT_EQ(0, ret);
    EXPECT_EQ(cat({str(std::string(63, 'x')), u32(5)}), wire);
    EXPECT_EQ('x', s.openId[63]);  // pack leaves the record as it is

    ShareStatus back;
    back.construct();
    ASSERT_EQ(0, unpack(back, wire, 0));
    EXPECT_EQ(std::string(63, 'x'), back.openId);
}

TEST(XpkCodecString, EveryLengthCodesAlikeWithRoomToSpareOrJustEnough) {
    // Texts are copied a word at a time when the block has room for the field's longest form and
    // measured first when it has not; both must give the same bytes, and unpack the same text.
    for (std::size_t n = 0; n <= 64; ++n) {
        // Names the length in the message of a failing check, since 65 lengths share this body.
        SCOPED_TRACE(n);
        char field[64];
        std::memset(field, 0, sizeof field);
        for (std::size_t i = 0; i < n && i < sizeof field; ++i) field[i] = static_cast<char>('a' + i % 26);
        // Lengths 63 and 64 expect the same text: at 64 the field holds no NUL, so the writer has
        // to give up the last character to make room for one.
        const std::string text(field, n < 64 ? n : 63);
        const Bytes expected = str(text);

        // The longest form takes 4 + 64 = 68 bytes, so a 128-byte block has room for it at any
        // length.
        char roomy[128];
        XpkWriteBuf wide(roomy, sizeof roomy);
        ASSERT_EQ(kXpkOk, xpkWriteString(wide, field, sizeof field));
        EXPECT_EQ(expected, Bytes(roomy, roomy + wide.position));

        char tight[72];
        // The block is given just the bytes this text needs. For a text of 5 that is 4 + 5 + 1 =
        // 10, well below the longest form of 68, so the writer must measure the text before it
        // decides that it fits.
        XpkWriteBuf exact(tight, expected.size());
        ASSERT_EQ(kXpkOk, xpkWriteString(exact, field, sizeof field));
        EXPECT_EQ(expected, Bytes(tight, tight + exact.position));
        // One byte less has to fail, which shows that the measured path does not drop the NUL to
        // squeeze the text in.
        XpkWriteBuf shortBy1(tight, expected.size() - 1);
        EXPECT_EQ(kXpkErrNoSpace, xpkWriteString(shortBy1, field, sizeof field));

        char back[64];
        XpkReadBuf in(reinterpret_cast<const char*>(expected.data()), expected.size());
        ASSERT_EQ(kXpkOk, xpkReadString(in, back, sizeof back));
        EXPECT_EQ(text, std::string(back));
        EXPECT_EQ(expected.size(), in.position);
    }
}

// Moves a stray NUL through the 40 text positions, so that a search working on several bytes at
// once is tested at different alignments. The closing NUL at index 40 is correct, which leaves the
// early one as the reason for the refusal.
TEST(XpkCodecString, ANulBeforeTheLastByteIsRefusedWherever) {
    for (std::size_t at = 0; at < 40; ++at) {
        SCOPED_TRACE(at);
        std::string text(40, 'q');
        text[at] = '\0';
        const Bytes wire = cat({u32(41), Bytes(text.begin(), text.end()), u8(0)});
        char back[64];
        XpkReadBuf in(reinterpret_cast<const char*>(wire.data()), wire.size());
        EXPECT_EQ(kXpkErrStringEnd, xpkReadString(in, back, sizeof back));
        // Even a refused text leaves the destination terminated at its coded end.
        EXPECT_EQ('\0', back[40]);
    }
}

TEST(XpkCodecString, EmptyStringIsLengthOneAndNul) {
    ShareStatus s;
    s.construct();
    EXPECT_EQ(cat({u32(1), u8(0), u32(0)}), pack(s, 0));
}

// When a text breaks more than one rule, the first check decides the error. A length of 65 is too
// long for the field, but with just 10 bytes behind it the result is a short read, so the bytes
// left are checked before the field size.
TEST(XpkCodecString, UnpackErrorsInTheirOrder) {
    struct Case {
        const char* name;
        Bytes wire;
        int expected;
    };
    const Bytes text65 = cat({text(std::string(64, 'a')), u8(0)});
    const Case cases[] = {
        {"length word cut short", {0, 0, 0}, kXpkErrShortRead},
        {"zero length", cat({u32(0), u32(7)}), kXpkErrStringEmpty},
        {"above the field with the bytes present", cat({u32(65), text65, u32(7)}), kXpkErrStringTooLong},
        {"above the field and above the bytes left", cat({u32(65), Bytes(10, 'a')}), kXpkErrShortRead},
        {"NUL inside the text", cat({u32(5), text("ab"), u8(0), text("cd"), u32(7)}), kXpkErrStringEnd},
        {"no NUL at the end", cat({u32(4), text("abcd"), u32(7)}), kXpkErrStringEnd},
        {"exactly the field size", cat({u32(64), text(std::string(63, 'a')), u8(0), u32(7)}), kXpkOk},
    };
    for (const Case& c : cases) {
        ShareStatus s;
        s.construct();
        EXPECT_EQ(c.expected, unpack(s, c.wire, 0)) << c.name;
        // The last byte of the field is NUL after success and failure alike, so a caller may read
        // the text as a C string even when it ignores the error.
        EXPECT_EQ('\0', s.openId[sizeof s.openId - 1]) << c.name;
    }
}

// The bound is 10 entries: 0 and 10 pass at the edges, while -1 and 11 fail with different errors,
// in packing and unpacking alike.
TEST(XpkCodecCount, SignedCountsNegativeOrAboveBoundFail) {
    struct Case {
        std::int32_t count;
        int expected;
    };
    const Case cases[] = {{-1, kXpkErrNegativeCount}, {0, kXpkOk}, {10, kXpkOk}, {11, kXpkErrCountTooLarge}};
    for (const Case& c : cases) {
        CSItemUseReq req;
        req.construct();
        req.itemCount = c.count;
        int ret;
        const Bytes wire = pack(req, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.count;
        // The count is written at its own place before the array is checked.
        EXPECT_EQ(u32(static_cast<std::uint32_t>(c.count)), Bytes(wire.begin(), wire.begin() + 4)) << c.count;

        // Forty bytes hold ten entries. With a count of 11 the data would run short as well, so
        // the expected error also shows that the bound is checked before the entries are read.
        Bytes in = cat({u32(static_cast<std::uint32_t>(c.count)), Bytes(4 * 10, 0)});
        CSItemUseReq back;
        back.construct();
        EXPECT_EQ(c.expected, unpack(back, in, 0)) << c.count;
        EXPECT_EQ(c.count, back.itemCount) << "the count is stored before it is checked";
    }
}

TEST(XpkCodecCount, UnsignedCountIsNeverNegative) {
    vxmapi_zo::VXMAuthInfo auth;
    auth.construct();
    // As a signed byte 200 would be -56 and give the negative-count error; the expected error is
    // the one for a count above the bound. The bound itself, 128, would be negative too and must
    // pass.
    auth.credLength = 200;  // would be negative as a signed byte
    int ret;
    pack(auth, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    auth.credLength = 128;
    pack(auth, 0, &ret);
    EXPECT_EQ(kXpkOk, ret);
}

TEST(XpkCodecVersion, CutOffZeroAndAboveCurrentMeanCurrent) {
    CSAccountLoginRes res;
    res.construct();
    res.result = -14;
    std::strcpy(res.redirectAddr, "host:1");
    res.extraFlag = 3;
    res.pveAttackData.attackCount = 2;
    const Bytes current = pack(res, CSAccountLoginRes::kCurrentVersion);
    EXPECT_EQ(current, pack(res, 0));
    // A version above the current one is lowered to it, so 200 gives the same bytes as 0; 20 is a
    // real cut-off and changes them.
    EXPECT_EQ(current, pack(res, 200));
    EXPECT_NE(current, pack(res, 20));
}

// Version 0 means the current version, not one below the base, so it packs all 12 bytes. A cut-off
// of 12 passes the base check but leaves 4 of them out.
TEST(XpkCodecVersion, BelowBaseVersionFailsAndWritesNothing) {
    vxmapi_zo::TPDUExtQueInfo queue;
    queue.construct();
    int ret;
    EXPECT_TRUE(pack(queue, 5, &ret).empty());
    EXPECT_EQ(kXpkErrVersion, ret);
    EXPECT_EQ(12u, pack(queue, 0, &ret).size());
    EXPECT_EQ(kXpkOk, ret);
    EXPECT_EQ(8u, pack(queue, 12).size());

    // Starting from 1 makes the 0 below meaningful: the failing call must store it.
    std::size_t used = 1;
    EXPECT_EQ(kXpkErrVersion, unpack(queue, Bytes(12, 0), 9, &used));
    EXPECT_EQ(0u, used);
}

TEST(XpkCodecVersion, FieldAboveCutOffIsDefaultedAndNotConsumed) {
    CSActivitySiteNtf site;
    site.construct();
    // An old value is put in first to show that unpacking resets a field above the cut-off instead
    // of leaving it.
    std::strcpy(site.siteUrl, "http://old");
    const Bytes wire = cat({str("t"), str("http://new")});
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(site, wire, 82, &used));
    // The first string takes 4 + 1 + 1 = 6 bytes. The second one stays unread, though its bytes
    // are present, because version 82 does not include that field.
    EXPECT_EQ(6u, used);
    EXPECT_STREQ("t", site.text);
    EXPECT_STREQ("", site.siteUrl);
}

// A selector with no matching member is no error: the selector's own four bytes are coded and the
// union adds none. The two extra words in the input must stay unconsumed, or what follows the
// union would be read from the wrong place.
TEST(XpkCodecUnion, SelectorWithoutMemberCodesNothing) {
    for (std::uint32_t keyword : {45u, 0xFFFFFFFFu, 1000u}) {
        attrdata attr;
        attr.construct();
        attr.keyword = keyword;
        EXPECT_EQ(u32(keyword), pack(attr, 0)) << keyword;

        attrdata back;
        back.construct();
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(back, cat({u32(keyword), u32(1), u32(2)}), 0, &used));
        EXPECT_EQ(4u, used) << keyword;
    }
    attrdataunion value;
    // The fill pattern makes any write by construct visible, zeroing included.
    std::memset(&value, 0x5A, sizeof value);
    value.construct(-1);
    EXPECT_EQ(0x5A5A5A5Au, value.value5) << "construct leaves memory of a non-member selector alone";
    EXPECT_FALSE(attrdataunion::selects(45));
    EXPECT_TRUE(attrdataunion::selects(44));
}

TEST(XpkCodecBlock, ExactBlockFitsOneByteShortFails) {
    CSSetAchievementByKeywordReq req;
    req.construct();
    req.keyword = 1;
    const Bytes full = pack(req, 0);
    ASSERT_EQ(12u, full.size());
    int ret;
    pack(req, 0, &ret, 12);
    EXPECT_EQ(kXpkOk, ret);
    // With 11 bytes the first 8 fit and the last four-byte write is refused whole, so 8 bytes
    // remain and not 11.
    const Bytes partial = pack(req, 0, &ret, 11);
    EXPECT_EQ(kXpkErrNoSpace, ret);
    EXPECT_EQ(8u, partial.size()) << "what was written before the failing write stays";

    CSSetAchievementByKeywordReq back;
    EXPECT_EQ(kXpkErrShortRead, unpack(back, Bytes(full.begin(), full.end() - 1), 0));
}

TEST(XpkCodecBlock, WrappersReportNullBlockAndBytesUsed) {
    CSPKGHead head;
    head.construct();
    unsigned long used = 77;
    EXPECT_EQ(kXpkErrNullBlock, head.pack(nullptr, 100, &used, 0));
    EXPECT_EQ(kXpkErrNullBlock, head.unpack(nullptr, 100, &used, 0));
    // A null block is refused before the byte count is stored, so the caller's 77 survives both
    // calls.
    EXPECT_EQ(77ul, used);

    // The full record takes 26 bytes. In a block of 20 the writer stops at 17, because the next
    // field needs more than the 3 bytes left, and the count reports that point even though the
    // call fails.
    char block[20];
    EXPECT_EQ(kXpkErrNoSpace, head.pack(block, sizeof block, &used, 0));
    EXPECT_EQ(17ul, used) << "the position reached: the sequence no longer fits";
    char big[400];
    EXPECT_EQ(kXpkOk, head.pack(big, sizeof big, &used, 0));
    EXPECT_EQ(26ul, used);
    // The count pointer is optional.
    EXPECT_EQ(kXpkOk, head.pack(big, sizeof big, nullptr, 0));
}
