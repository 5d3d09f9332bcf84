// Records whose fields join at different versions, coded at the version before each gate and at the
// gate itself. The bytes are written out by hand from the field lists, so a gate moved by one version
// shows here even when pack and unpack still agree with each other.
#include <cstring>

#include <gtest/gtest.h>

#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

struct GateCase {
    unsigned int cutVer;
    const char* hex;
};

// Packs at every cut-off of the table, then unpacks each vector at its cut-off and packs it again.
template <typename R, typename Check>
void checkGates(const R& record, std::initializer_list<GateCase> cases, Check checkBack) {
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.cutVer);
        const Bytes expected = fromHex(c.hex);
        int ret = -1;
        EXPECT_EQ(expected, pack(record, c.cutVer, &ret));
        EXPECT_EQ(0, ret);
        auto back = make<R>();
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(*back, expected, c.cutVer, &used));
        EXPECT_EQ(expected.size(), used);
        EXPECT_EQ(expected, pack(*back, c.cutVer));
        checkBack(*back, c.cutVer);
    }
}

}  // namespace

TEST(VersionGate, VipConfigDataGainsTwoValuesAt9AndOneAt74) {
    VipConfigData vip;
    vip.construct();
    vip.value1 = 0x11;
    vip.value2 = 0x22;
    vip.value3 = 0x33;
    vip.value4 = 0x44;
    vip.value5 = 0x55;
    checkGates(vip,
               {{8, "00000011 00000022"},
                {9, "00000011 00000022 00000033 00000044"},
                {73, "00000011 00000022 00000033 00000044"},
                {74, "00000011 00000022 00000033 00000044 00000055"}},
               [](const VipConfigData& back, unsigned int cut) {
                   EXPECT_EQ(cut >= 9 ? 0x33u : 0u, back.value3);
                   EXPECT_EQ(cut >= 9 ? 0x44u : 0u, back.value4);
                   EXPECT_EQ(cut >= 74 ? 0x55u : 0u, back.value5);
               });
}

TEST(VersionGate, HistoryScoreGainsItsSecondValueAt7) {
    historyscoredata score;
    score.construct();
    score.score = 0x0A;
    score.scoreTime = 0x0102030405060708ull;
    score.value1 = 0x0B;
    score.value2 = 0x1122334455667788ull;
    checkGates(score,
               {{6, "0000000a 0102030405060708 0000000b"}, {7, "0000000a 0102030405060708 0000000b 1122334455667788"}},
               [](const historyscoredata& back, unsigned int cut) {
                   EXPECT_EQ(cut >= 7 ? 0x1122334455667788ull : 0ull, back.value2);
               });
}

TEST(VersionGate, PetAttributesGainTwoValuesAt33AndOneAt37) {
    petattr pet;
    pet.construct();
    pet.value1 = 1;
    for (std::uint32_t i = 0; i < 10; ++i) pet.values[i] = 0x10 + i;
    pet.value2 = 0x20;
    pet.value3 = 0x21;
    pet.value4 = 0x22;
    const char* const base =
        "00000001 00000010 00000011 00000012 00000013 00000014"
        "         00000015 00000016 00000017 00000018 00000019";
    const std::string at32 = base;
    const std::string at33 = at32 + " 00000020 00000021";
    const std::string at37 = at33 + " 00000022";
    checkGates(pet, {{32, at32.c_str()}, {33, at33.c_str()}, {36, at33.c_str()}, {37, at37.c_str()}},
               [](const petattr& back, unsigned int cut) {
                   EXPECT_EQ(cut >= 33 ? 0x21u : 0u, back.value3);
                   EXPECT_EQ(cut >= 37 ? 0x22u : 0u, back.value4);
               });
}

TEST(VersionGate, PackageHeadGainsItsExtraTextAt15) {
    CSPKGHead head;
    head.construct();
    head.protocolVersion = 0x7B;
    head.command = 0x12C;
    std::strcpy(head.openId, "ab");
    head.sequence = 9;
    std::strcpy(head.extraText, "x");
    checkGates(head,
               {{14, "00000000 0378 007b 0000012c  00000003 616200  00000009"},
                {15, "00000000 0378 007b 0000012c  00000003 616200  00000009  00000002 7800"}},
               [](const CSPKGHead& back, unsigned int cut) { EXPECT_STREQ(cut >= 15 ? "x" : "", back.extraText); });
}
