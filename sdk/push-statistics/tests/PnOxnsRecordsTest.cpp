#include <gtest/gtest.h>

#include "OxnsRecords.h"
#include "PnOqs.h"
#include "PnOqsStream.h"
#include "TextCoding.h"

namespace {

std::string Hex(const std::vector<uint8_t>& bytes) { return TextCoding::Hex(bytes, true); }

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

template <class Req>
std::shared_ptr<Req> Opening(const std::string& token) {
    auto req = std::make_shared<Req>();
    req->setOqs_token(token);
    req->setOqs_mutableInfo(std::make_shared<typename std::decay_t<decltype(*req->oqs_mutableInfo())>>());
    req->setOqs_deviceType(1);
    return req;
}

}  // namespace

TEST(PnOxnsRecords, GoldenEncodings) {
    auto appInfo = [](int8_t keyEncrypted) {
        auto info = std::make_shared<PnAppInfo>();
        info->setOqs_accessId(5);
        info->setOqs_accessKey("k");
        info->setOqs_keyEncrypted(keyEncrypted);
        return info;
    };
    PnOxnsTokenTagReq tag;
    tag.setOqs_accessId(2147483649u);
    tag.setOqs_tag("vip");
    tag.setOqs_flag(1);
    PnOxnsUnregisterReq unregister;
    PnOxnsPushClickReq clicks;

    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> data;
        const char* hex;
    } cases[] = {
        {"opening request ab", Opening<PnOxnsReconnectReq>("ab")->toData(), "0602616216002C5A0B6001"},
        {"tag request, access id 2^31 + 1", tag.toData(), "030000000080000001160376697020 01"},
        {"empty click list", clicks.toData(), "190C"},
        {"unregistration with access id 0", unregister.toData(), "0A0A0C160026000B1C0B"},
        {"app info, key encrypted", appInfo(1)->toData(), "0005 16016B 2600 3001"},
        {"app info, key plain", appInfo(0)->toData(), "0005 16016B 2600"},
    };
    for (const auto& c : cases) {
        std::string expected = c.hex;
        expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
        ASSERT_TRUE(c.data.has_value()) << c.what;
        EXPECT_EQ(expected, Hex(*c.data)) << c.what;
    }
    for (int8_t flag : {int8_t(0), int8_t(1)}) {
        auto back = OqsFromData<PnAppInfo>(*appInfo(flag)->toData());
        ASSERT_TRUE(back);
        EXPECT_EQ(5u, back->oqs_accessId());
        EXPECT_EQ("k", back->oqs_accessKey());
        EXPECT_EQ(flag, back->oqs_keyEncrypted());
    }
    auto tagBack = OqsFromData<PnOxnsTokenTagReq>(*tag.toData());
    EXPECT_EQ(2147483649u, tagBack->oqs_accessId());
    EXPECT_EQ("vip", tagBack->oqs_tag());
    EXPECT_EQ("PnOxnsTokenTagReq", tag.className());
    EXPECT_EQ("Oxns_CLIENT_PROTOCOL.OxnsTokenTagReq", PnqOxnsTokenTagReq().oqsType());
}

TEST(PnOxnsRecords, NumbersTakeTheirFieldsWidth) {
    PnOxnsRegisterReq req;
    req.setOqs_deviceType(200);
    PnOxnsClickClientReport report;
    report.setOqs_accessId(4294967295u);
    const std::string reqHex = Hex(*req.toData());
    EXPECT_NE(std::string::npos, reqHex.find("7100C8")) << reqHex;  // u8 200 travels as a 16-bit integer
    EXPECT_EQ("0C1300000000FFFFFFFF", Hex(*report.toData()));
    EXPECT_EQ(200, OqsFromData<PnOxnsRegisterReq>(*req.toData())->oqs_deviceType());
    EXPECT_EQ(4294967295u, OqsFromData<PnOxnsClickClientReport>(*report.toData())->oqs_accessId());
    // 300 read into an unsigned 8-bit field keeps its low byte.
    EXPECT_EQ(44, OqsFromData<PnOxnsRegisterReq>(FromHex("0C16002600360071012C"))->oqs_deviceType());
}

TEST(PnOxnsRecords, MissingRequiredFieldsKeepDefaultsAndReplyListsDecode) {
    const uint64_t asserts = OqsAssertCount();
    auto tag = OqsFromData<PnOxnsTokenTagReq>(FromHex("160161"));  // no access id, no flag
    ASSERT_TRUE(tag);
    EXPECT_EQ("a", tag->oqs_tag());
    EXPECT_EQ(0u, tag->oqs_accessId());
    EXPECT_EQ(asserts + 2, OqsAssertCount());
    auto rsp = OqsFromData<PnOxnsReconnectRsp>(FromHex("0007"));
    ASSERT_TRUE(rsp);
    EXPECT_EQ(7u, rsp->oqs_confVersion());
    EXPECT_TRUE(rsp->valueForKey("oqs_appOfflinePushMsgList").isNull());
    EXPECT_EQ(0, rsp->oqs_timeUs());
    EXPECT_FALSE(OqsFromData<PnOxnsReconnectRsp>({}));
}

TEST(PnOxnsRecords, ThePlatformCopyLacksItsMissingFields) {
    PnqOxnsRegisterReq req;
    req.setOqs_reserved("{}");
    req.setOqs_token("t");
    PnqOxnsClickClientReport report;
    report.setOqs_action(9);
    PnqOxnsReconnectReq opening;
    opening.setOqs_sdkVersion("1");
    opening.setOqs_reserved("r");
    EXPECT_EQ("0C160026003600960174", Hex(*req.toData()));
    EXPECT_EQ("0C1C", Hex(*report.toData()));
    EXPECT_EQ("060016002C", Hex(*opening.toData()));
    EXPECT_EQ("0602616216002C5A0B6001", Hex(*Opening<PnqOxnsReconnectReq>("ab")->toData()));
    // The platform copy's records are its own classes, with their own descriptions.
    EXPECT_NE(PnOxnsPushMsg::oqsClass(), PnqOxnsPushMsg::oqsClass());
    EXPECT_EQ(12u, PnOqsObjectV2::oqsPropsDescription(*PnOxnsPushMsg::oqsClass())->size());
    EXPECT_EQ(9u, PnOqsObjectV2::oqsPropsDescription(*PnqOxnsPushMsg::oqsClass())->size());
    EXPECT_EQ(10u, PnOqsObjectV2::oqsPropsDescription(*PnqDeviceInfo::oqsClass())->size());
}

TEST(PnOxnsFrame, RequestFramesAndReplies) {
    const std::vector<uint8_t> empty = PnOqs::toFullOqsData({}, 6);
    ASSERT_EQ(17u, empty.size());
    EXPECT_LE(empty[2], 4);
    std::vector<uint8_t> masked = empty;
    masked[2] = 0;
    EXPECT_EQ("500A0000000000000011000000000106 00", Hex(masked).insert(32, " "));
    EXPECT_EQ(0x04, PnOqs::toFullOqsData({}, 0x84)[15]);
    const std::vector<uint8_t> opening = PnqOqs::toFullOqsData(*Opening<PnOxnsReconnectReq>("ab")->toData(), 6);
    EXPECT_EQ("0000001C000000000106000602616216002C5A0B6001", Hex({opening.begin() + 6, opening.end()}));

    const struct {
        size_t size;
        uint8_t code;
        bool body;
    } replies[] = {{10, 0, false}, {11, 0, false}, {16, 0, false}, {17, 0, true}, {19, 0, true}, {17, 3, false}};
    for (const auto& r : replies) {
        std::vector<uint8_t> reply(r.size, 0xEE);  // magic and length are not looked at
        if (r.size > 16) reply[16] = r.code;
        auto app = PnOqs::fromFullOqsData(reply);
        auto platform = PnqOqs::fromFullOqsData(reply);
        EXPECT_EQ(r.body, app.has_value()) << r.size;
        EXPECT_EQ(r.body, platform.has_value()) << r.size;
        if (app) {
            EXPECT_EQ(r.size - 17, app->size());
        }
    }
}
