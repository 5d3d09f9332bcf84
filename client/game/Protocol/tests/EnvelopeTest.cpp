// The package: head, body by command, the length word and the command table.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

std::unique_ptr<CSPKG> newPackage(std::uint32_t command) {
    auto pkg = std::make_unique<CSPKG>();
    std::memset(static_cast<void*>(pkg.get()), 0, sizeof *pkg);
    pkg->construct();
    pkg->head.command = command;
    pkg->head.protocolVersion = kProtocolVersion;
    pkg->body.construct(command);
    return pkg;
}

std::uint32_t lengthWord(const Bytes& b) { return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]; }

}  // namespace

TEST(Envelope, UnknownCommandIsAHeadAlone) {
    for (std::uint32_t command : {0u, 5u, 99u, 299u, 5000u, 0xFFFFFFFFu}) {
        auto pkg = newPackage(command);
        const Bytes wire = pack(*pkg, 0);
        EXPECT_EQ(26u, wire.size()) << command;
        EXPECT_EQ(wire.size(), lengthWord(wire)) << command;
    }
    EXPECT_FALSE(CSPKGBody::selects(0x100000001LL)) << "an id with a non-zero upper half selects nothing";
}

TEST(Envelope, HeadLengthAndPackageLength) {
    auto pkg = newPackage(1);
    std::memset(pkg->head.openId, 'o', 63);
    pkg->head.packageLength = 12345;  // replaced by the real length
    const Bytes wire = pack(*pkg, 0);
    EXPECT_EQ(89u + 8u, wire.size());
    EXPECT_EQ(89u + 8u, lengthWord(wire));

    unsigned long used = 0;
    CSPKGHead head;
    ASSERT_EQ(0, head.unpack(reinterpret_cast<const char*>(wire.data()), wire.size(), &used, 0));
    EXPECT_EQ(89ul, used) << "the used size tells where the body starts";
}

TEST(Envelope, ExtraTextTravelsFromHeadVersion15) {
    struct Case {
        unsigned int cut;
        std::size_t size;
    };
    for (const Case& c : {Case{14, 21}, Case{1, 21}, Case{15, 27}, Case{0, 27}, Case{123, 27}, Case{200, 27}}) {
        auto pkg = newPackage(99);
        std::strcpy(pkg->head.extraText, "x");
        EXPECT_EQ(c.size, pack(*pkg, c.cut).size()) << c.cut;
    }
}

TEST(Envelope, HeadEndingAfterSequence) {
    const Bytes head = cat({u32(21), u16(888), u16(14), u32(99), str(""), u32(3)});
    CSPKGHead h;
    h.construct();
    std::strcpy(h.extraText, "old");
    ASSERT_EQ(0, unpack(h, head, 14));
    EXPECT_EQ(3u, h.sequence);
    EXPECT_STREQ("", h.extraText);
    EXPECT_EQ(kXpkErrShortRead, unpack(h, head, 0));
}

TEST(Envelope, CompressedLengthBounds) {
    struct Case {
        std::int32_t length;
        int expected;
    };
    for (const Case& c :
         {Case{40960, kXpkOk}, Case{40961, kXpkErrCountTooLarge}, Case{-1, kXpkErrNegativeCount}, Case{0, kXpkOk}}) {
        auto pkg = newPackage(161);
        pkg->body.CSCompressedNtf.compressedLength = c.length;
        int ret;
        const Bytes wire = pack(*pkg, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.length;

        const Bytes body = cat({u32(static_cast<std::uint32_t>(c.length)), Bytes(40961, 0xAB)});
        CSCompressedNtf ntf;
        ntf.construct();
        EXPECT_EQ(c.expected, unpack(ntf, body, 0)) << c.length;
    }
}

TEST(Envelope, AchievementCommandsShareTheirBytes) {
    auto a = newPackage(254);
    a->body.achievement.achievementsCount = 1;
    a->body.achievement.achievements[0].achievementId = 7;
    a->body.achievement.achievements[0].valuesCount = 2;
    a->body.achievement.achievements[0].values[1] = 3;
    auto b = newPackage(257);
    b->body = a->body;
    Bytes wa = pack(*a, 0);
    Bytes wb = pack(*b, 0);
    ASSERT_EQ(wa.size(), wb.size());
    // The command word is the only difference.
    const Bytes command254 = u32(254);
    std::copy(command254.begin(), command254.end(), wb.begin() + 8);
    EXPECT_EQ(wa, wb);
}

TEST(Envelope, BodyByCommandRoundTrips) {
    auto pkg = newPackage(705);
    pkg->head.sequence = 42;
    std::strcpy(pkg->head.openId, "player");
    pkg->body.CSSetAttrByKeywordReq.subKey = 0;
    pkg->body.CSSetAttrByKeywordReq.attr.keyword = 10;
    pkg->body.CSSetAttrByKeywordReq.attr.value.construct(10);
    pkg->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWordsCount = 7;
    pkg->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[4] = 1;
    const Bytes wire = pack(*pkg, 0);

    // The session's order: the head's byte-block unpack, then the body's for the head's command.
    CSPKGHead head;
    head.construct();
    unsigned long headSize = 0;
    ASSERT_EQ(0, head.unpack(reinterpret_cast<const char*>(wire.data()), wire.size(), &headSize, 0));
    auto body = std::make_unique<CSPKGBody>();
    body->construct(head.command);
    unsigned long bodySize = 0;
    ASSERT_EQ(0, body->unpack(head.command, reinterpret_cast<const char*>(wire.data()) + headSize,
                              wire.size() - headSize, &bodySize, 0));
    EXPECT_EQ(wire.size(), headSize + bodySize);
    EXPECT_EQ(head.packageLength, wire.size());
    EXPECT_EQ(7u, body->CSSetAttrByKeywordReq.attr.value.statusmark.statusWordsCount);
    EXPECT_EQ(1u, body->CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[4]);
}

TEST(Envelope, PackErrorsPassThrough) {
    auto pkg = newPackage(100);
    pkg->body.CSAccountLoginReq.openAuth.token2.tokenLength = 513;
    int ret;
    pack(*pkg, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    auto small = newPackage(1);
    unsigned long used = 0;
    char block[30];
    EXPECT_EQ(kXpkErrNoSpace, small->pack(block, sizeof block, &used, 0));
    EXPECT_EQ(26ul, used);
    EXPECT_EQ(kXpkErrNullBlock, small->pack(nullptr, 100, &used, 0));
}

TEST(Envelope, CommandTableAgreesWithTheBody) {
    std::set<std::uint32_t> seen;
    std::size_t described = 0;
    for (std::size_t i = 0; i < kCSPKGBodyCommandCount; ++i) {
        const CSPKGBodyCommand& c = kCSPKGBodyCommands[i];
        EXPECT_TRUE(seen.insert(c.command).second) << c.command;
        EXPECT_EQ(c.described, CSPKGBody::selects(c.command)) << c.command << " " << c.record;
        described += c.described ? 1 : 0;
    }
    EXPECT_TRUE(seen.count(161) && seen.count(999) && seen.count(1315) && seen.count(160));
    EXPECT_GT(described, 80u);
    EXPECT_FALSE(CSPKGBody::selects(156)) << "ids inside a range that are not listed select nothing";
    EXPECT_FALSE(CSPKGBody::selects(667));
}
