// Rank rows and the lists of other players.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"
#include "RankRecords.h"

using namespace PkgCS;
using namespace PkgCSTest;

// Cut-off 0 means no cut-off, so a page without rows packs in its full form to one 32-bit zero.
TEST(Rank, EmptyPageIsItsCountAlone) {
    auto page = std::make_unique<RankPage>();
    page->construct();
    EXPECT_EQ(u32(0), pack(*page, 0));
}

TEST(Rank, RowFieldsByVersion) {
    struct Case {
        unsigned int cut;
        std::uint8_t pets;
        std::uint8_t skills;
        std::uint8_t badge;
    };
    auto sent = std::make_unique<PlayerBaseInfo>();
    sampleFill(*sent, 3);
    sent->base.badgeKind = 3;
    // The pairs 71 and 72 bracket the badge's first version. Cut-offs 0 and 200 must give the same
    // row: 0 is no limit, not version zero.
    for (const Case& c : {Case{19, 0, 0, 0}, Case{36, 5, 0, 0}, Case{71, 5, 5, 0}, Case{72, 5, 5, 3}, Case{0, 5, 5, 3},
                          Case{200, 5, 5, 3}}) {
        const Bytes wire = pack(*sent, c.cut);
        auto got = std::make_unique<PlayerBaseInfo>();
        // The 0x5A fill makes skipped fields visible. A field absent at this cut-off must be
        // written as 0 by unpack itself, or it would read back as 0x5A, which is 90.
        std::memset(static_cast<void*>(got.get()), 0x5A, sizeof *got);
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(*got, wire, c.cut, &used)) << c.cut;
        // Reader and writer must agree on the layout at the same cut-off, so no byte may be left
        // over.
        EXPECT_EQ(wire.size(), used) << c.cut;
        EXPECT_EQ(c.pets, got->base.petCount) << c.cut;
        EXPECT_EQ(c.skills, got->base.petSkillCount) << c.cut;
        EXPECT_EQ(c.badge, got->base.badgeKind) << c.cut;
    }
}

TEST(Rank, RankRequestByVersion) {
    CSRankGetReq req;
    req.construct();
    EXPECT_EQ(-1, req.pageIndex);
    req.infoMask = 7;
    req.rankKind = 2;
    // At cut-off 7 rankKind stays out and the request is 8 bytes; from 8 on it adds 4 more. The
    // default pageIndex of -1 travels as 0xFFFFFFFF.
    EXPECT_EQ(cat({u32(7), u32(0xFFFFFFFF)}), pack(req, 7));
    for (unsigned int cut : {0u, 8u, 123u}) {
        EXPECT_EQ(cat({u32(7), u32(0xFFFFFFFF), u32(2)}), pack(req, cut)) << cut;
    }
}

// The results carry no count of their own. With openIdCount 3 the wire holds the count, three ids,
// the value 9 and then exactly three results.
TEST(Rank, MaskReplyTakesItsCountFromTheRequest) {
    CSRankMaskRes res;
    res.construct();
    res.request.openIdCount = 3;
    std::strcpy(res.request.openIds[0], "a");
    std::strcpy(res.request.openIds[1], "b");
    std::strcpy(res.request.openIds[2], "c");
    res.request.value = 9;
    res.results[0] = 10;
    res.results[1] = 11;
    res.results[2] = 12;
    const Bytes wire = pack(res, 0);
    EXPECT_EQ(cat({u32(3), str("a"), str("b"), str("c"), u32(9), u32(10), u32(11), u32(12)}), wire);

    CSRankMaskRes got;
    got.construct();
    ASSERT_EQ(0, unpack(got, wire, 0));
    EXPECT_EQ(12u, got.results[2]);

    // The echoed count is checked like any count, before a result is read.
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(got, cat({u32(11), Bytes(2000, 1)}), 0));
    res.request.openIdCount = 11;
    int ret = 0;
    pack(res, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(Rank, ExtraPieceWithAnUnknownKindCarriesNothing) {
    playerinfodata piece;
    piece.construct();
    piece.infoKind = 4;
    EXPECT_EQ(u32(4), pack(piece, 0));
    piece.infoKind = 3;
    // The payload is constructed for kind 3 before its flag is set, so that constructing cannot
    // undo the flag. It then packs to 9 bytes after the kind.
    piece.info.construct(3);
    piece.info.lbsinfo.flag = 1;
    EXPECT_EQ(cat({u32(3), u32(0), u32(0), u8(1)}), pack(piece, 0));
}

TEST(Rank, CountsAtTheirBoundsAndOnePast) {
    // Signed and unsigned counts of the id lists: the bound passes, one more is -7, -1 is -6.
    struct Case {
        std::int64_t count;
        int expected;
    };
    for (const Case& c : {Case{30, kXpkOk}, Case{31, kXpkErrCountTooLarge}, Case{-1, kXpkErrNegativeCount}}) {
        auto req = std::make_unique<CSStrangerInfoGetReq>();
        sampleFill(*req, 1);
        req->openIdCount = static_cast<std::int32_t>(c.count);
        int ret = 0;
        pack(*req, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.count;
        // A count of -1 goes on the wire as 0xFFFFFFFF. Thirty ids follow whatever the count is,
        // so a refusal comes from the count and not from a lack of input.
        Bytes wire = cat({u32(7), u32(static_cast<std::uint32_t>(c.count))});
        for (int i = 0; i < 30; ++i) {
            wire = cat({wire, str("x")});
        }
        auto got = std::make_unique<CSStrangerInfoGetReq>();
        EXPECT_EQ(c.expected, unpack(*got, wire, 0)) << c.count;
    }
    auto res = std::make_unique<CSStageGetAllFriendsRankRes>();
    sampleFill(*res, 1);
    res->rowCount = 31;
    int ret = 0;
    pack(*res, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    // As a signed 16-bit value 0xFFFF would be -1. Getting the too-large code rather than the
    // negative one pins the count as unsigned.
    res->rowCount = 0xFFFF;
    pack(*res, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret) << "an unsigned count is never negative";
}

TEST(Rank, LargestListsFitTheSessionBuffer) {
    // The friend-info reply is the largest list: 32 full rows.
    auto res = std::make_unique<CSGetFriendInfoRes>();
    sampleFill(*res, 5);
    int ret = 0;
    const Bytes wire = pack(*res, 0, &ret);
    ASSERT_EQ(0, ret);
    // The filled reply must reach the declared maximum exactly, so a change to the row layout has
    // to change the constant too. The second check keeps it within 0x60000, or 393216, bytes.
    EXPECT_EQ(CSGetFriendInfoRes::kMaxPackedSize, wire.size());
    EXPECT_LE(wire.size(), 0x60000u);
}
