// Byte-exact vectors written by hand under testdata/protocol.
#include <cstring>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(GoldenVector, HeartbeatPackage) {
    const Bytes golden = goldenVector("heartbeat.hex");
    ASSERT_EQ(37u, golden.size());

    CSPKG pkg;
    pkg.construct();
    pkg.head.command = 1;
    pkg.head.protocolVersion = kProtocolVersion;
    std::strcpy(pkg.head.openId, "abc");
    pkg.head.sequence = 7;
    pkg.body.construct(1);
    EXPECT_EQ(golden, pack(pkg, 0));

    CSPKG back;
    back.construct();
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(back, golden, 0, &used));
    EXPECT_EQ(golden.size(), used);
    EXPECT_EQ(37u, back.head.packageLength);
    EXPECT_EQ(888, back.head.magic);
    EXPECT_EQ(1u, back.head.command);
    EXPECT_STREQ("abc", back.head.openId);
    EXPECT_EQ(7u, back.head.sequence);
    EXPECT_EQ(0u, back.body.CSHeartBeat);
}

TEST(GoldenVector, VersionedRequestAtTwoCutOffs) {
    CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 1;
    req.attr.keyword = 31;
    req.attr.value.construct(31);
    req.attr.value.nameicondata.currentIconId = 5;
    req.attr.value.nameicondata.iconsCount = 1;
    req.attr.value.nameicondata.icons[0].iconId = 9;
    req.attr.value.nameicondata.icons[0].iconTime = 0x12345678;

    const Bytes v123 = goldenVector("set_attr_name_icon_v123.hex");
    const Bytes v60 = goldenVector("set_attr_name_icon_v60.hex");
    EXPECT_EQ(v123, pack(req, 123));
    EXPECT_EQ(v123, pack(req, 0));
    EXPECT_EQ(v60, pack(req, 60));

    // Unpacked below the kind's version, the value is left at its defaults.
    CSSetAttrByKeywordReq back;
    back.construct();
    back.attr.value.nameicondata.currentIconId = 99;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(back, v123, 60, &used));
    EXPECT_EQ(8u, used);
    EXPECT_EQ(0u, back.attr.value.nameicondata.currentIconId);
    ASSERT_EQ(0, unpack(back, v123, 0, &used));
    EXPECT_EQ(v123.size(), used);
    EXPECT_EQ(9u, back.attr.value.nameicondata.icons[0].iconId);
}

TEST(GoldenVector, AccountLoginReplyWithTokenSlots) {
    const Bytes golden = goldenVector("account_login_res.hex");

    CSAccountLoginRes res;
    res.construct();
    res.seqBase = 100;
    res.openAuth.token3.expireTime = 0x65000000;
    res.openAuth.token3.tokenLength = 3;
    std::memcpy(res.openAuth.token3.tokenData, "abc", 3);
    res.openAuth.token4.expireTime = 0x10;
    res.openAuth.token4.tokenLength = 2;
    std::memcpy(res.openAuth.token4.tokenData, "xy", 2);
    res.extraId = 0x0102030405060708ULL;
    res.platformValue = 2;
    res.shareEnabled = 1;
    res.settingSwitch = 1;
    res.pveAttackData.attackCount = 2;
    res.pveAttackData.attacks[0] = 10;
    res.pveAttackData.attacks[1] = 20;
    EXPECT_EQ(golden, pack(res, 0));

    CSAccountLoginRes back;
    back.construct();
    ASSERT_EQ(0, unpack(back, golden, 0));
    EXPECT_EQ(3, back.openAuth.token3.tokenLength);
    EXPECT_EQ(0, std::memcmp(back.openAuth.token3.tokenData, "abc", 3));
    EXPECT_EQ(0, back.openAuth.token2.tokenLength);
    EXPECT_EQ(2, back.openAuth.token4.tokenLength);
    EXPECT_EQ(0, back.openAuth.token1.tokenLength);
    EXPECT_EQ(20u, back.pveAttackData.attacks[1]);

    // At cut-off 7 the reply ends after settingSwitch; what follows is neither read nor kept.
    CSAccountLoginRes old;
    old.construct();
    std::strcpy(old.redirectAddr, "stale:1");
    old.extraFlag = 9;
    old.pveAttackData.attackCount = 5;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(old, golden, 7, &used));
    EXPECT_EQ(golden.size() - 5 - 1 - 12, used);
    EXPECT_EQ(1u, old.settingSwitch);
    EXPECT_STREQ("", old.redirectAddr);
    EXPECT_EQ(0, old.extraFlag);
    EXPECT_EQ(0, old.pveAttackData.attackCount);
}
