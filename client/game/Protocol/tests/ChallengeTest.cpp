// Challenge and live-match records: chat blocks, versioned states and the shared challenge count.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ChallengeRecords.h"
#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Challenge, ChatTextBounds) {
    ChatContent chat;
    chat.construct();
    // An empty chat is just its four-byte length; the text travels as a counted block, with no
    // terminator added.
    EXPECT_EQ(u32(0), pack(chat, 0));
    chat.length = 128;
    // 128 is the largest length: 4 + 128 = 132 bytes.
    EXPECT_EQ(132u, pack(chat, 0).size());
    int ret = 0;
    chat.length = 129;
    pack(chat, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    chat.length = -1;
    // The length is written before it is checked, so the failed pack leaves -1 on the wire as four
    // 0xFF bytes. Callers have to go by the return code and not by the bytes.
    EXPECT_EQ(u32(0xFFFFFFFF), pack(chat, 0, &ret));
    EXPECT_EQ(kXpkErrNegativeCount, ret);
}

TEST(Challenge, StatesByVersion) {
    ClientStatus self;
    sampleFill(self, 1);
    struct Case {
        unsigned int cut;
        std::size_t size;
    };
    // One word joins at 16 and another at 67, so the size goes from 12 to 16 to 20.
    for (const Case& c : {Case{15, 12}, Case{16, 16}, Case{66, 16}, Case{67, 20}, Case{0, 20}}) {
        EXPECT_EQ(c.size, pack(self, c.cut).size()) << c.cut;
    }
    RivalStatus rival;
    sampleFill(rival, 2);
    // The base comes to 84 bytes. From 14 the state also carries a full chat block of 132 bytes
    // and one more word, which makes 220, and from 67 a last word makes 224.
    const std::size_t base = 4 + 64 + 4 + 4 + 8;
    for (const Case& c :
         {Case{13, base}, Case{14, base + 132 + 4}, Case{66, base + 136}, Case{67, base + 140}, Case{0, base + 140}}) {
        EXPECT_EQ(c.size, pack(rival, c.cut).size()) << c.cut;
    }
}

TEST(Challenge, ListCountGovernsBothArrays) {
    auto ntf = std::make_unique<CSPvpChallengeRecvGetNtf>();
    sampleFill(*ntf, 3);
    ntf->challengeCount = 2;
    const Bytes v7 = pack(*ntf, 7);
    auto got = std::make_unique<CSPvpChallengeRecvGetNtf>();
    // The target is filled from another seed, so anything that unpack failed to overwrite or reset
    // would differ from what is expected.
    sampleFill(*got, 9);
    ASSERT_EQ(0, unpack(*got, v7, 7));
    EXPECT_EQ(2, got->challengeCount);
    EXPECT_STREQ(ntf->partners[1].nickName, got->partners[1].nickName);
    EXPECT_EQ(0u, got->challenges[0].challengeId) << "absent challenges read as their defaults";
    // value still matches, which shows that leaving out the challenges did not shift the read
    // position.
    EXPECT_EQ(ntf->value, got->value);

    ntf->challengeCount = 51;
    int ret = 0;
    EXPECT_EQ(u32(51), pack(*ntf, 0, &ret)) << "fails before either array";
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(Challenge, NewRequestCostFromVersion8) {
    auto req = std::make_unique<CSPvpChallengeNewReq>();
    sampleFill(*req, 4);
    const Bytes v7 = pack(*req, 7);
    EXPECT_EQ(4u + 64 + 12, v7.size());
    auto got = std::make_unique<CSPvpChallengeNewReq>();
    sampleFill(*got, 8);
    ASSERT_EQ(0, unpack(*got, v7, 7));
    // The layout at 7 has no cost, so the sample values in the target must be cleared or the
    // request would show a price that was never sent.
    EXPECT_EQ(0u, got->cost.costsCount);
    EXPECT_EQ(0u, got->cost.value1);

    PvpReward reward;
    reward.construct();
    // The size is fixed at 4 + 5 * 4 = 24 bytes, even for a reward with nothing set.
    EXPECT_EQ(24u, pack(reward, 0).size()) << "always five values after the key";
}

TEST(Challenge, MatchApplyGrowsByVersion) {
    auto req = std::make_unique<CSPvpMatchApplyReq>();
    sampleFill(*req, 4);
    // The count is fixed at 3 so that the growth at 78 can be worked out: 4 + 3 * 8 + 4 = 32
    // bytes.
    req->petSkillCount = 3;
    const std::size_t v7 = pack(*req, 7).size();
    EXPECT_EQ(v7 + pack(req->items, 8).size(), pack(*req, 8).size()) << "the items join at 8";
    EXPECT_EQ(pack(*req, 8).size(), pack(*req, 77).size());
    EXPECT_EQ(pack(*req, 77).size() + 4 + 3 * 8 + 4, pack(*req, 78).size()) << "skills and value2 join at 78";
    EXPECT_EQ(pack(*req, 78).size(), pack(*req, 100).size());
    EXPECT_EQ(pack(*req, 100).size() + 4, pack(*req, 101).size()) << "value3 joins at 101";
    EXPECT_EQ(pack(*req, 101), pack(*req, 0));

    const Bytes v101 = pack(*req, 101);
    auto got = std::make_unique<CSPvpMatchApplyReq>();
    ASSERT_EQ(0, unpack(*got, v101, 101));
    EXPECT_EQ(req->value3, got->value3);
    EXPECT_EQ(req->petSkills[2].skillLevel, got->petSkills[2].skillLevel);

    // The skill count is checked against its own bound, and 6 is above it.
    req->petSkillCount = 6;
    int ret = 0;
    pack(*req, 101, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}
