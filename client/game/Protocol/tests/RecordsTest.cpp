// Records of the log-in, account, definition and attribute groups: the layouts with versions,
// shared counts and defaults that their descriptions single out.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ExtraDefiniteInfo.h"
#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

// Expects success as well as returning the size, because a failed pack can leave partial output
// whose length would mean nothing. Tests that want an error call pack directly.
template <typename R>
std::size_t packedSize(const R& r, unsigned int cut) {
    int ret;
    const std::size_t n = pack(r, cut, &ret).size();
    EXPECT_EQ(0, ret);
    return n;
}

}  // namespace

TEST(LoginRecords, UnfilledClientInfoPacksNullStrings) {
    auto info = make<LoginClientInfo>();
    // A string packs as a 32-bit length that counts the closing NUL, then the text and the NUL, so
    // "NULL" takes 9 bytes and an empty string 5.
    const Bytes null = str("NULL");
    const Bytes zero = u32(0);
    EXPECT_EQ(cat({zero, null, null, null, null, null, zero, zero, zero, zero, null, null, zero, null, null, null}),
              pack(*info, 0));
}

// With empty lists the reply grows from 44 bytes at cut-off 13 to 48 at 37 and 56 with no cut-off.
// The fields missing at an older version are cut from the end, except value5, which lies inside
// vipConfig.
TEST(LoginRecords, PlayerInfoReplyEndsByCutOff) {
    auto res = make<CSGetPlayerInfoRes>();
    res->vipConfig.value5 = 5;
    // Empty lists: result, three counts, the condition list's count, heartCooldown, a count, vipConfig.
    EXPECT_EQ(7 * 4 + 16u, packedSize(*res, 13));
    EXPECT_EQ(7 * 4 + 16u + 4, packedSize(*res, 37)) << "adds the second condition list";
    EXPECT_EQ(7 * 4 + 20u + 4 + 4, packedSize(*res, 0)) << "adds value5, then the second configuration count";
}

TEST(LoginRecords, ConfigurationEntriesAndTheirText) {
    auto ntf = make<CSLoginCfgDataNtf>();
    ntf->configCount = 65;
    int ret;
    pack(*ntf, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    ntf->configCount = 1;
    // 1023 characters and the NUL left by construction are the longest text that travels whole.
    // These bytes are the reference for the overfull text below.
    std::memset(ntf->configs[0].textValue, 'q', 1023);
    const Bytes whole = pack(*ntf, 0, &ret);
    ASSERT_EQ(0, ret);
    std::memset(ntf->configs[0].textValue, 'q', 1024);  // unterminated: cut to 1023
    EXPECT_EQ(whole, pack(*ntf, 0));
    auto back = make<CSLoginCfgDataNtf>();
    ASSERT_EQ(0, unpack(*back, whole, 0));
    EXPECT_EQ(1023u, std::strlen(back->configs[0].textValue));
    // The text accounts for a 4-byte length plus 1024 bytes with its NUL, so 1028 bytes vanish at
    // cut-off 106.
    EXPECT_EQ(whole.size() - (4 + 1024), packedSize(*ntf, 106)) << "no text below version 107";
}

// deviceTokenLength is the token's only length: three raw bytes follow it, with no second length
// and no NUL. A length of 129 is refused.
TEST(LoginRecords, PushTokenTravelsWithoutNul) {
    auto req = make<CSPushInfoReq>();
    req->deviceTokenLength = 3;
    std::memcpy(req->deviceToken, "tok", 3);
    EXPECT_EQ(cat({u32(3), text("tok"), u32(0), u32(0)}), pack(*req, 0));
    req->deviceTokenLength = 129;
    int ret;
    pack(*req, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

// The notice gains one byte at a time: 4 bytes at cut-off 8, 5 at 69 and 6 in full.
TEST(LoginRecords, MembershipNoticeByCutOff) {
    auto vip = make<CSKoVipNtf>();
    EXPECT_EQ(4u, packedSize(*vip, 8));
    EXPECT_EQ(5u, packedSize(*vip, 69));
    EXPECT_EQ(6u, packedSize(*vip, 0));
}

TEST(AccountRecords, FixedArraysAndSharedCounts) {
    // The 14 entries of 64 bytes are written whether filled or not, so even an untouched record
    // takes 900 bytes.
    EXPECT_EQ(4u + 14 * 64, packedSize(*make<CSDailyLoginConfNtf>(), 0));

    auto products = make<CSProductListNtf>();
    // One count governs every product list, and later versions append lists without repeating it.
    // Two products take 12 bytes at cut-off 13, 20 at 61 and 60 in full.
    products->productCount = 2;
    EXPECT_EQ(4u + 8, packedSize(*products, 13));
    EXPECT_EQ(4u + 8 + 8, packedSize(*products, 61));
    EXPECT_EQ(4u + 8 + 8 + 2 * 20, packedSize(*products, 0));
    products->productCount = 21;
    int ret;
    // The count is already written when its bound check fails, so 4 bytes of output remain beside
    // the error. Callers must look at the result code, not at the size.
    EXPECT_EQ(4u, pack(*products, 0, &ret).size()) << "fails before any id beyond the count";
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    auto quest = make<CSDailyQuestStaticData>();
    // Six pairs are one too many; five are accepted below.
    quest->pairCount = 6;
    pack(*quest, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    quest->pairCount = 5;
    for (int i = 0; i < 5; ++i) {
        quest->pairValues1[i] = 10 + i;
        quest->pairValues2[i] = 20 + i;
    }
    const Bytes wire = pack(*quest, 0);
    // The slice starts at byte 60, after 14 words and one more for the count, and spans ten words.
    // The pairs are not interleaved: the five first values come before the five second ones.
    EXPECT_EQ(cat({u32(10), u32(11), u32(12), u32(13), u32(14), u32(20), u32(21), u32(22), u32(23), u32(24)}),
              Bytes(wire.begin() + 14 * 4 + 4, wire.begin() + 14 * 4 + 4 + 40));
}

// longValue closes the record, after a list of variable length. Reading it back correctly shows
// that the reader steps over the one activity by the same size as the writer used.
TEST(AccountRecords, ValueAfterACountedArray) {
    auto ntf = make<CSActivityNtf>();
    ntf->activityCount = 1;
    ntf->longValue = 0x1122334455667788ULL;
    const Bytes wire = pack(*ntf, 0);
    EXPECT_EQ(u64(0x1122334455667788ULL), Bytes(wire.end() - 8, wire.end()));
    auto back = make<CSActivityNtf>();
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(0x1122334455667788ULL, back->longValue);
}

TEST(AccountRecords, SmallRecordsByCutOff) {
    EXPECT_EQ(4u, packedSize(*make<CSGetOneNewGiftRes>(), 115));
    EXPECT_EQ(8u, packedSize(*make<CSGetOneNewGiftRes>(), 0));
    EXPECT_EQ(28u, packedSize(*make<PvpMatchRewardConfig>(), 66));
    EXPECT_EQ(4u + 16, packedSize(*make<CSPvpMatchTimeConfig>(), 13));
    // One version makes the difference here: 20 bytes at cut-off 13 become 32 at 14.
    EXPECT_EQ(4u + 16 + 4 + 8, packedSize(*make<CSPvpMatchTimeConfig>(), 14));
}

TEST(DefinitionRecords, PositionRivalAndTokens) {
    EXPECT_EQ(25u, packedSize(*make<PositionInfo>(), 0));

    auto rival = make<PvpRivalInfo>();
    std::strcpy(rival->text, "t");
    // Two block bytes are enough to tell the versions apart. After a head of 19 bytes the record
    // ends at 19 at cut-off 1, at 25 at 6 and at 31 at 7.
    rival->extraLength = 2;
    const std::size_t head = 5 + 5 + 5 + 4;  // three empty strings and value1
    EXPECT_EQ(head, packedSize(*rival, 1));
    EXPECT_EQ(head + 4 + 2, packedSize(*rival, 6));
    EXPECT_EQ(head + 6 + 4 + 2, packedSize(*rival, 7));
    const Bytes v7 = pack(*rival, 7);
    // The text enters at version 7 in the middle of the record, at byte 19, and pushes the block
    // length and its bytes back by 6. A reader with the wrong cut-off would take the text's length
    // for the block's.
    EXPECT_EQ(str("t"), Bytes(v7.begin() + head, v7.begin() + head + 6)) << "the text stands before the block";

    auto token = make<OpenToken>();
    token->tokenLength = 513;
    int ret;
    pack(*token, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(DefinitionRecords, StaticDataByKind) {
    auto ntf = make<CSStaticDataNtf>();
    // Kind 5 has no payload, so a count of 3 adds no bytes to the 16 of the head. With kind 40 the
    // same count adds three entries of 8 bytes.
    ntf->dataKind = 5;
    ntf->dataCount = 3;
    EXPECT_EQ(16u, packedSize(*ntf, 0));
    ntf->dataKind = 40;
    for (int i = 0; i < 3; ++i) {
        // This dataKind is part of an entry's payload and is independent of the notice's own
        // dataKind, which alone picks the payload's form.
        ntf->data[i].StaticDataVersion.dataKind = 7;
        ntf->data[i].StaticDataVersion.dataVersion = static_cast<std::uint32_t>(i);
    }
    const Bytes wire = pack(*ntf, 0);
    EXPECT_EQ(16u + 3 * 8, wire.size());
    auto back = make<CSStaticDataNtf>();
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(2u, back->data[2].StaticDataVersion.dataVersion);

    ShopData shop;
    shop.construct();
    // The defaults differ between neighbouring arrays: values2 and values4 start at 0xFFFFFFFF,
    // values3 at 0. Clearing the whole record to zero would not do.
    EXPECT_EQ(0xFFFFFFFFu, shop.values2[1]);
    EXPECT_EQ(0xFFFFFFFFu, shop.values4[0]);
    EXPECT_EQ(0u, shop.values3[0]);
}

TEST(DefinitionRecords, RivalBlockIsLittleEndianAndBounded) {
    auto rival = make<PvpRivalInfo>();
    // Low bytes come first: 01 02 reads as 0x0201, the bytes 09 00 at offset 8 give the skill
    // count 9, and 34 12 at offset 10 give the first skill id 0x1234.
    const std::uint8_t block[12] = {0x01, 0x02, 0, 0, 0, 0, 0, 0, 0x09, 0x00, 0x34, 0x12};
    std::memcpy(rival->extraData, block, sizeof block);
    rival->extraLength = sizeof block;
    ExtraDefiniteInfo info;
    info.loadFrom(*rival);
    EXPECT_EQ(0x0201, info.value0);
    EXPECT_EQ(9, info.skillCount);
    // The raw count of 9 is kept as received, but the usable count is held to 5. Loops over
    // skillIds need the usable one.
    EXPECT_EQ(5u, info.usableSkillCount());
    EXPECT_EQ(0x1234, info.skillIds[0]);
    EXPECT_EQ(0, info.skillIds[1]) << "bytes beyond a short block stay 0";
    EXPECT_EQ(0, info.value5);

    // A negative length counts as an empty block. Loading it also clears the 0x0201 left by the
    // first call, so an object can be loaded again.
    rival->extraLength = -4;
    info.loadFrom(*rival);
    EXPECT_EQ(0, info.value0);
}

TEST(AttributeRecords, ValueSizesByKind) {
    struct Case {
        std::uint32_t kind;
        std::size_t valueSize;
    };
    // The sizes leave out the 4-byte keyword, which is added in the check below. For kind 16 the
    // terms sum to 102, so that attribute takes 106 bytes.
    const Case cases[] = {{1, 8},  {7, 8},
                          {8, 8},  {41, 84},
                          {5, 4},  {26, 4},
                          {33, 4}, {12, 8},
                          {28, 8}, {40, 8},
                          {9, 4},  // the style lock flags: an empty list is its count
                          {0, 12}, {16, 4 * 4 + 8 + 5 + 8 + 8 + 4 + 8 + 4 + 4 + 8 + 4 + 8 + 4 + 4 + 4 + 5}};
    for (const Case& c : cases) {
        auto attr = make<attrdata>();
        attr->keyword = c.kind;
        // keyword selects what pack writes, while construct sets up the matching value. Both must
        // be given the same kind.
        attr->value.construct(c.kind);
        EXPECT_EQ(4 + c.valueSize, packedSize(*attr, 0)) << c.kind;
    }
}

TEST(AttributeRecords, KindsAppearAtTheirVersions) {
    auto pvp = make<attrdata>();
    pvp->keyword = 16;
    pvp->value.construct(16);
    pvp->value.pvpdata.pvpScore = 300;
    // Below version 8 the attribute shrinks to its keyword and still packs without an error. At 8
    // the first four words of pvpdata join it.
    EXPECT_EQ(4u, packedSize(*pvp, 7));
    EXPECT_EQ(cat({u32(16), u32(300), u32(0), u32(0), u32(0)}), pack(*pvp, 8));

    auto kind26 = make<attrdata>();
    kind26->keyword = 26;
    EXPECT_EQ(4u, packedSize(*kind26, 55));
    EXPECT_EQ(8u, packedSize(*kind26, 56));

    // Below a kind's version the value unpacks to zero and nothing is read.
    auto back = make<attrdata>();
    back->keyword = 26;
    // The old 77 makes the reset visible. The 5 in the input must not be taken either, since it
    // lies beyond what cut-off 55 reads.
    back->value.value26 = 77;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(*back, cat({u32(26), u32(5)}), 55, &used));
    EXPECT_EQ(4u, used);
    EXPECT_EQ(0u, back->value.value26);

    auto source = make<pvpdata>();
    std::strcpy(source->text2, "new");
    const Bytes full = pack(*source, 0);
    auto data = make<pvpdata>();
    std::strcpy(data->text2, "old");
    // The input was packed without a cut-off, yet at 93 the reader must not reach text2. The field
    // ends up empty, neither "old" nor "new".
    ASSERT_EQ(0, unpack(*data, full, 93));
    EXPECT_STREQ("", data->text2);
    // Read on its own, pvpdata refuses a version below its first, 8. Inside an attribute the same
    // case is no error, because the value is left out before pvpdata is entered.
    EXPECT_EQ(kXpkErrVersion, unpack(*data, full, 7));
}

TEST(AttributeRecords, StageFlagCountWithoutItsBytes) {
    auto info = make<maxstageinfo>();
    // At cut-off 47 the count travels and the bytes it counts do not.
    ASSERT_EQ(0, unpack(*info, cat({u32(7), u32(3), u32(0)}), 47));
    EXPECT_EQ(3u, info->stageFlagCount);
    EXPECT_EQ(0, info->stageFlags[0]);
    // A count that the absent array could never hold is refused all the same.
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(*info, cat({u32(7), u32(65)}), 47));
}

TEST(ScoreRecords, UnionsAndVersionsOfSharedRecords) {
    auto mail = make<MailUserData>();
    mail->mailType = 5;
    // Mail type 5 has no payload, so only the type itself is packed.
    EXPECT_EQ(4u, packedSize(*mail, 0));

    auto activity = make<ActivityDataElem>();
    activity->activityType = 6;
    activity->activity.construct(6);
    EXPECT_EQ(4u, packedSize(*activity, 11));
    // This sum is 61, so the activity takes 4 bytes at cut-off 11, 65 at 12, 84 at 13 and 88 in
    // full.
    const std::size_t recharge12 = 4 + 4 + 5 * 5 + 4 + 4 + 4 * 5;  // value1, icons, five texts, two values, four texts
    EXPECT_EQ(4u + recharge12, packedSize(*activity, 12));
    EXPECT_EQ(4u + recharge12 + 5 + 5 + 5 + 4, packedSize(*activity, 13));
    EXPECT_EQ(4u + recharge12 + 5 + 5 + 5 + 4 + 4, packedSize(*activity, 0));

    auto flow = make<SecurityFlowEnd>();
    // The default model text is "NULL" rather than empty, which is the 9 in the sizes below.
    // Version 85 adds one word, taking the record from 217 to 221 bytes.
    EXPECT_STREQ("NULL", flow->deviceModel);
    EXPECT_EQ(9u + 8 + 50 * 4, packedSize(*flow, 84));
    EXPECT_EQ(9u + 8 + 51 * 4, packedSize(*flow, 85));

    auto challenges = make<challengearray>();
    challenges->challengeCount = 2;
    // At cut-off 7 the count of 2 still travels although its entries do not. From version 8 each
    // entry adds 51 bytes, giving 104 in total.
    EXPECT_EQ(u16(2), pack(*challenges, 7));
    EXPECT_EQ(2u + 2 * (5 * 3 + 8 + 5 * 4 + 8), packedSize(*challenges, 8));
}
