// The connection gateway's frame header.
#include <cstring>

#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "TPDUHead.h"

using namespace PkgCS;
using namespace PkgCSTest;
using vxmapi_zo::TPDUHead;

namespace {

TPDUHead header(std::uint8_t command) {
    TPDUHead h;
    std::memset(static_cast<void*>(&h), 0, sizeof h);
    h.construct();
    h.base.magic = 0x55;
    h.base.command = command;
    h.base.counterSize = 4;
    h.base.version = 99;        // replaced by the cut-off
    h.base.headLength = 12345;  // replaced by the real length
    h.base.bodyLength = 0x01020304;
    h.ext.construct(command);
    return h;
}

}  // namespace

TEST(Gateway, DataFrameHeaderAtVersions14And10) {
    const TPDUHead h = header(0);
    EXPECT_EQ(cat({u8(0x55), u8(14), u8(0), u8(4), u32(12), u32(0x01020304)}), pack(h, 14));
    EXPECT_EQ(pack(h, 14), pack(h, 0));
    EXPECT_EQ(pack(h, 14), pack(h, 20));

    // Version 10 has no counter-size byte; the length word stays in its own field and the body
    // length travels intact.
    const Bytes v10 = pack(h, 10);
    EXPECT_EQ(cat({u8(0x55), u8(10), u8(0), u32(11), u32(0x01020304)}), v10);
    TPDUHead back;
    back.construct();
    ASSERT_EQ(0, unpack(back, v10, 0));
    EXPECT_EQ(10, back.base.version);
    EXPECT_EQ(11u, back.base.headLength);
    EXPECT_EQ(0x01020304u, back.base.bodyLength);
}

TEST(Gateway, CutOffBelowTenWritesNothing) {
    int ret;
    EXPECT_TRUE(pack(header(0), 9, &ret).empty());
    EXPECT_EQ(kXpkErrVersion, ret);
}

TEST(Gateway, ReceivedHeaderChecksLengthThenVersion) {
    struct Case {
        const char* name;
        Bytes wire;
        int expected;
    };
    const Case cases[] = {
        {"version 9", cat({u8(0x55), u8(9), u8(0), u8(4), u32(12), u32(0)}), kXpkErrGatewayVersion},
        {"version 15", cat({u8(0x55), u8(15), u8(0), u8(4), u32(12), u32(0)}), kXpkErrGatewayVersion},
        {"length above the bytes", cat({u8(0x55), u8(14), u8(0), u8(4), u32(40), Bytes(22, 0)}), kXpkErrShortRead},
        {"bad length and bad version", cat({u8(0x55), u8(15), u8(0), u8(4), u32(40), Bytes(22, 0)}), kXpkErrShortRead},
        {"fewer than 8 bytes", {0x55, 14, 0, 4, 0, 0, 0}, kXpkErrShortRead},
        {"version 14", cat({u8(0x55), u8(14), u8(0), u8(4), u32(12), u32(0)}), kXpkOk},
    };
    for (const Case& c : cases) {
        TPDUHead h;
        h.construct();
        std::size_t used = 99;
        EXPECT_EQ(c.expected, unpack(h, c.wire, 14, &used)) << c.name;
        if (c.expected != kXpkOk) {
            EXPECT_EQ(0u, used) << "nothing read: " << c.name;
        }
    }
}

TEST(Gateway, VerificationBlockFromVersion14) {
    for (std::uint8_t command : {10, 11, 12}) {
        TPDUHead h = header(command);
        h.ext.TPDUExtTessel.dataLength = 3;
        std::memcpy(h.ext.TPDUExtTessel.data, "abc", 3);
        const Bytes v14 = pack(h, 14);
        EXPECT_EQ(cat({u8(0x55), u8(14), u8(command), u8(4), u32(17), u32(0x01020304), u16(3), text("abc")}), v14);
        EXPECT_EQ(12u, pack(h, 13).size()) << "no extension below version 14";

        TPDUHead back = header(command);
        back.ext.TPDUExtTessel.dataLength = 9;
        Bytes v13 = pack(h, 13);
        ASSERT_EQ(0, unpack(back, v13, 0));
        EXPECT_EQ(0, back.ext.TPDUExtTessel.dataLength) << "unpacking below 14 zeroes the block";
        ASSERT_EQ(0, unpack(back, v14, 0));
        EXPECT_EQ(3, back.ext.TPDUExtTessel.dataLength);
    }
}

TEST(Gateway, UnifiedAuthenticationExtension) {
    TPDUHead h = header(3);
    h.ext.TPDUExtAuthInfo.encryptMethod = 2;
    h.ext.TPDUExtAuthInfo.authParam = 7;
    h.ext.TPDUExtAuthInfo.authType = 3;
    h.ext.TPDUExtAuthInfo.authData.VXMUnifiedAuthInfo.authId = 0xABCD;
    h.ext.TPDUExtAuthInfo.authData.VXMUnifiedAuthInfo.tokenLength = 16;
    std::memset(h.ext.TPDUExtAuthInfo.authData.VXMUnifiedAuthInfo.token, 't', 16);
    const Bytes wire = pack(h, 14);
    ASSERT_EQ(12u + 4 + 4 + 4 + (4 + 1 + 16), wire.size());
    EXPECT_EQ(cat({u32(2), u32(7), u32(3), u32(0xABCD), u8(16), Bytes(16, 't')}), Bytes(wire.begin() + 12, wire.end()));
    EXPECT_EQ(wire.size(), static_cast<std::size_t>(wire[7]));

    TPDUHead back;
    back.construct();
    ASSERT_EQ(0, unpack(back, wire, 0));
    EXPECT_EQ(16, back.ext.TPDUExtAuthInfo.authData.VXMUnifiedAuthInfo.tokenLength);

    // Authentication types other than 1 to 3 carry nothing; at version 10 neither the method nor the
    // parameter.
    h.ext.TPDUExtAuthInfo.authType = 9;
    EXPECT_EQ(11u + 4, pack(h, 10).size());
}

TEST(Gateway, CountBoundsOfTheExtensions) {
    TPDUHead key = header(1);
    key.ext.TPDUExtChgSkey.keyLength = -1;
    int ret;
    pack(key, 14, &ret);
    EXPECT_EQ(kXpkErrNegativeCount, ret);
    key.ext.TPDUExtChgSkey.keyLength = 129;
    pack(key, 14, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    TPDUHead syn = header(8);
    syn.ext.TPDUExtSyn.synLength = 129;
    pack(syn, 14, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);

    TPDUHead relay = header(6);
    relay.ext.TPDUExtRelay.relayDataLength = 65;
    pack(relay, 14, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}

TEST(Gateway, NestedBlocksHaveByteBlockForms) {
    vxmapi_zo::TPDUSynInfo syn;
    syn.construct();
    std::memset(syn.data, 0x11, sizeof syn.data);
    char block[16];
    unsigned long used = 0;
    EXPECT_EQ(kXpkErrNullBlock, syn.pack(nullptr, 16, &used, 14));
    EXPECT_EQ(kXpkErrVersion, syn.pack(block, sizeof block, &used, 9));
    EXPECT_EQ(kXpkErrVersion, syn.unpack(block, sizeof block, &used, 1));
    ASSERT_EQ(0, syn.pack(block, sizeof block, &used, 0));
    EXPECT_EQ(16ul, used);

    const Bytes ident = cat({u32(42), Bytes(16, 0x22)});
    vxmapi_zo::TPDUIdentInfo info;
    info.construct();
    ASSERT_EQ(0, info.unpack(reinterpret_cast<const char*>(ident.data()), ident.size(), &used, 14));
    EXPECT_EQ(42u, info.identValue);
    EXPECT_EQ(0x22, info.identData[15]);
    EXPECT_EQ(kXpkErrShortRead, info.unpack(reinterpret_cast<const char*>(ident.data()), 19, &used, 14));
}
