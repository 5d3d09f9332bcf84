#include <memory>
#include <string>
#include <vector>

#include "FakeStatPeer.h"
#include "HttpConnection.h"
#include "StatisticsFixture.h"
#include "YbsConfig.h"
#include "YbsDispatcher.h"
#include "YbsEvent.h"
#include "YbsHelper.h"

namespace {

std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A JSON list of one text event, exactly length bytes long.
std::vector<uint8_t> BodyOf(size_t length) {
    const std::string frame = "[{\"et\":1000,\"ei\":\"\"}]";
    std::string body = frame;
    body.insert(body.size() - 3, std::string(length - frame.size(), 'x'));
    return Bytes(body);
}

class YbsDispatcherTest : public StatisticsFixture {
protected:
    void SetUp() override {
        StatisticsFixture::SetUp();
        ASSERT_TRUE(mPeer.Started());
        YbsConfig::getInstance()->setStatCipherKey(kKey);
        YbsConfig::getInstance()->setStatReportURL(mPeer.ReportUrl());
    }
    FakeStatPeer mPeer{kKey};
};

// The keystreams of RFC 6229 (offset 0): enciphering zeros gives the keystream itself.
TEST(YbsCipher, MatchesThePublishedRc4Vectors) {
    struct {
        std::string key;
        const char* keystream;
    } rows[] = {
        {std::string("\x01\x02\x03\x04\x05", 5), "b2396305f03dc027ccc3524a0a1118a8"},
        {std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16),
         "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const auto& row : rows) {
        std::vector<uint8_t> buffer(16, 0);
        YbsHelper::ChiperRC4(buffer, row.key);
        EXPECT_EQ(buffer, Hex(row.keystream));
        YbsHelper::ChiperRC4(buffer, row.key);
        EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0)) << "enciphering twice restores the text";
    }
    std::string key32;
    for (int i = 1; i <= 32; ++i) key32.push_back(char(i));
    std::vector<uint8_t> buffer(16, 0);
    YbsHelper::ChiperRC4(buffer, key32);
    EXPECT_EQ(buffer, Hex("eaa6bd25880bf93d3f5d1e4ca2611d91"));
    std::vector<uint8_t> empty;
    YbsHelper::ChiperRC4(empty, key32);
    EXPECT_TRUE(empty.empty());
}

TEST(YbsCipher, GzipRoundTripAndFailures) {
    const std::vector<uint8_t> plain = BodyOf(20000);
    std::vector<uint8_t> packed;
    ASSERT_EQ(YbsHelper::GZip(plain, &packed), 0);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    std::vector<uint8_t> unpacked;
    ASSERT_EQ(YbsHelper::GUnzip(packed, &unpacked), 0);
    EXPECT_EQ(unpacked, plain);
    EXPECT_EQ(YbsHelper::GZip({}, &packed), -1);
    EXPECT_EQ(YbsHelper::GUnzip(Bytes("not gzip at all"), &unpacked), -1);
    EXPECT_EQ(YbsHelper::GUnzip(packed, nullptr), -1);
}

// The peer is checked on its own against a body enciphered by hand with the 40-bit vector's key.
TEST(YbsPeer, DeciphersABodyEncipheredByHand) {
    FakeStatPeer peer("0102030405", true);
    ASSERT_TRUE(peer.Started());
    const std::vector<uint8_t> keystream = Hex("b2396305f03dc027ccc3524a0a1118a8");
    const std::string plain = "[{\"et\":1}]";
    HttpRequest request;
    request.method = "POST";
    request.url = peer.ReportUrl();
    request.headers = {{"Content-Encoding", "rc4"}};
    for (size_t i = 0; i < plain.size(); ++i) request.body.push_back(uint8_t(plain[i]) ^ keystream[i]);
    EXPECT_EQ(HttpConnection::Perform(request).status, 200);
    EXPECT_EQ(peer.Events()[0]["et"], 1);
}

TEST_F(YbsDispatcherTest, BodiesFrom256BytesOnAreGzippedBehindTheirLength) {
    struct {
        size_t length;
        const char* encoding;
        const char* head;
    } rows[] = {{255, "rc4", "5b7b2265"}, {256, "rc4,gzip", "00000100"}, {5000, "rc4,gzip", "00001388"}};
    for (const auto& row : rows) {
        const std::vector<uint8_t> body = BodyOf(row.length);
        ASSERT_EQ(body.size(), row.length);
        EXPECT_TRUE(YbsDispatcher::getInstance()->nsRequest(body, nullptr)) << row.length;
        const Json::Value requests = mPeer.Requests();
        const Json::Value request = requests[requests.size() - 1];
        EXPECT_EQ(request["encoding"], row.encoding) << row.length;
        EXPECT_EQ(request["head"], row.head) << row.length;
        EXPECT_EQ(request["plainLength"].asUInt(), row.length);
        EXPECT_EQ(request["lengthOk"].asBool(), row.length >= 256) << row.length;
        EXPECT_EQ(request["events"][0]["et"], 1000);
    }
}

TEST_F(YbsDispatcherTest, RepliesDecideTheDelivery) {
    auto reply = [](const char* text) { return Parse(text); };
    struct {
        const char* mode;
        long status;
        Json::Value reply;
        bool delivered;
    } rows[] = {
        {"rc4", 200, reply("{\"ret\":0}"), true},
        {"rc4", 200, reply("{\"ret\":\"0\"}"), true},
        {"plain", 200, reply("{\"ret\":0}"), true},
        {"rc4", 200, reply("{\"ret\":1}"), false},
        {"rc4", 200, reply("{}"), false},
        {"rc4", 200, reply("[0]"), false},
        {"notjson", 200, Json::Value(), false},
        {"empty", 200, Json::Value(), false},
        {"plain", 500, reply("{\"ret\":0}"), false},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(mPeer.Script(row.mode, row.status, row.reply));
        std::vector<uint8_t> got;
        EXPECT_EQ(YbsDispatcher::getInstance()->nsRequest(BodyOf(40), &got), row.delivered)
            << row.mode << " " << row.status << " " << row.reply.toStyledString();
    }
    ASSERT_TRUE(mPeer.Script("rc4", 200, reply("{\"ret\":0}")));
    std::vector<uint8_t> got;
    ASSERT_TRUE(YbsDispatcher::getInstance()->nsRequest(BodyOf(40), &got));
    EXPECT_EQ(std::string(got.begin(), got.end()), "{\"ret\": 0}") << "deciphered";

    // The built-in URL is https on the host setting; without a host and a URL nothing is sent.
    YbsConfig* config = YbsConfig::getInstance();
    config->setStatReportURL("");
    config->setStatServerHost("stats.example");
    EXPECT_EQ(config->reportURL(), "https://stats.example/mstat/report");
    config->setStatServerHost("");
    EXPECT_EQ(config->reportURL(), "");
    EXPECT_FALSE(YbsDispatcher::getInstance()->nsRequest(BodyOf(40), &got));
    config->setStatReportURL(mPeer.ReportUrl());

    config->setStatCipherKey("0123456789ABCDEF0123456789ABCDEF");
    const size_t before = mPeer.Requests().size();
    EXPECT_FALSE(YbsDispatcher::getInstance()->nsRequest(BodyOf(40), &got)) << "a malformed key sends nothing";
    EXPECT_EQ(mPeer.Requests().size(), before);
}

TEST_F(YbsDispatcherTest, OversizeEventsAreDroppedAsDeliveredUnlessTheyAreErrors) {
    auto big = std::make_shared<YbsCustomEvent>();
    big->eventID = std::string(5000, 'x');
    auto bigError = std::make_shared<YbsErrorEvent>();
    bigError->error = std::string(5000, 'y');
    std::vector<bool> results;
    YbsDispatcher::getInstance()->sendEvent(big, [&](bool ok) { results.push_back(ok); });
    YbsDispatcher::getInstance()->sendEvent(bigError, [&](bool ok) { results.push_back(ok); });
    YbsDispatcher::getInstance()->send({}, [&](bool ok) { results.push_back(ok); });
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(Types(mPeer.Events()), (std::vector<int>{3}));

    YbsConfig::getInstance()->setStatReportURL("http://127.0.0.1:1/mstat/report");
    YbsDispatcher::getInstance()->send({"{}"}, [&](bool ok) { results.push_back(ok); });
    Settle();
    EXPECT_EQ(results.back(), false) << "a refused connection";
}

}  // namespace
