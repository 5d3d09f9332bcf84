// Version texts, the query's bytes, reply decoding and the update strategy.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientCusProtocol.h"
#include "FakeUpdateServer.h"
#include "ResourceUpdateService.h"

namespace {

// The parts are added, not or-ed, so a last part above 65535 carries into the third: 3 and 65536
// give the same number as 4 and 0. The expected values for the long last parts below rest on that
// carry.
constexpr std::uint64_t Ver(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
    return (a << 48) + (b << 32) + (c << 16) + d;
}

// The query for "1.2.3.4", written out by hand.
const std::vector<std::uint8_t> kQuery1234 = {
    0x00, 0x00, 0x00, 0x34,                          // total length 52
    0x43, 0x55, 0x00, 0x04, 0x00, 0x00,              // magic, version 4, command 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // sequence, a word
    0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04,  // the version as a number
    0x00, 0x18,                                      // body length 24
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,  // 1, value 0
    0x00, 0x00, 0x00, 0x08,                          // text length with its NUL
    '1',  '.',  '2',  '.',  '3',  '.',  '4',  0x00, 0x00, 0x02, 0x01, 0x02};

// Returns the decoder's code unchanged: 0 for a decoded reply, otherwise the server's result or
// one of the kCusErr values. The package is filled in place, so a caller can reuse one across
// replies.
int Decode(tagCusPkg& pkg, const FakeUpdateServer::Bytes& bytes) {
    return client_cus_process_msg(&pkg, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

FakeUpdateServer::Package Pack(std::uint64_t version, std::uint16_t mode = 1, std::uint16_t kind = 0) {
    FakeUpdateServer::Package p;
    p.version = version;
    p.fileName = "res.zip";
    p.size = 100;
    p.md5 = std::string(32, 'a');
    p.updateMode = mode;
    p.packageKind = kind;
    p.url = "http://127.0.0.1/res.zip";
    return p;
}

}  // namespace

// Codes differ by fault: a missing part gives -3, an extra one -2, a bad part -1. The empty text
// is accepted as version 0. The last part may run up to 131071, and 131072 is the first value
// refused.
TEST(UpdateProtocol, VersionTexts) {
    const struct {
        const char* text;
        int result;
        std::uint64_t value;
    } cases[] = {
        {"1.2.3.4", 0, Ver(1, 2, 3, 4)},
        {"", 0, 0},
        {"1.2.3", -3, 0},
        {"1.2.3.4.5", -2, 0},
        {"1.2.3.131072", -1, 0},
        {"1.2.3.65536", 0, Ver(1, 2, 4, 0)},
        {"1.2.3.131071", 0, Ver(1, 2, 3, 131071)},
        {"1.-2.3.4", -1, 0},
        {"1.x.3.4", -1, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so the 0 for the empty text proves that the parser
        // stored it. After a refusal the value is not looked at.
        std::uint64_t value = 99;
        EXPECT_EQ(client_cus_version_aton(c.text, &value), c.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    char text[32];
    ASSERT_EQ(cus_version_ntoa(Ver(1, 2, 3, 4), text), 0);
    EXPECT_STREQ(text, "1.2.3.4");
    EXPECT_EQ(cus_version_ntoa(1, nullptr), -1);
}

// The length word counts itself: 4 for it, 6 for magic, version and command, 8 for the sequence
// and the word after it, 8 for the version number, 2 for the body length and 24 of body make 52.
TEST(UpdateProtocol, QueryBytesMatchTheGoldenVector) {
    char buf[kCusQueryBufLen];
    const int len = client_cus_make_reqmsg("1.2.3.4", 0, buf);
    ASSERT_EQ(len, 52);
    EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + len), kQuery1234);
    // A version the parser refuses yields -1 here, although the parser's own code for this text is
    // -3.
    EXPECT_EQ(client_cus_make_reqmsg("1.2.3", 0, buf), -1);
}

// One package object takes all the replies in turn, so each decode has to replace what the one
// before left. The count of 0 after the empty reply shows this, since the object held two packages
// until then.
TEST(UpdateProtocol, ReplyDecoding) {
    tagCusPkg pkg;
    FakeUpdateServer::Reply two;
    two.more = 1;
    two.packages = {Pack(Ver(1, 0, 0, 1)), Pack(Ver(1, 0, 0, 2), 2, 2)};
    two.packages[1].extensions = true;
    ASSERT_EQ(Decode(pkg, FakeUpdateServer::Encode(7, two)), 0);
    EXPECT_EQ(pkg.more, 1);
    ASSERT_EQ(pkg.count, 2);
    EXPECT_EQ(pkg.packages[1].version, Ver(1, 0, 0, 2));
    EXPECT_EQ(pkg.packages[1].packageKind, 2);
    EXPECT_STREQ(pkg.packages[1].url, "http://127.0.0.1/res.zip");

    FakeUpdateServer::Reply empty;
    EXPECT_EQ(Decode(pkg, FakeUpdateServer::Encode(7, empty)), 0);
    EXPECT_EQ(pkg.count, 0);

    struct Case {
        const char* name;
        FakeUpdateServer::Reply reply;
        int expected;
    };
    // Despite the list's name, one entry expects 0: the text that just fits, paired with the one a
    // character longer.
    std::vector<Case> refused;
    // The server's own result codes come back from the decoder as they are.
    for (std::uint16_t result : {104, 105, 106}) {
        FakeUpdateServer::Reply r;
        r.result = result;
        refused.push_back({"result", r, result});
    }
    // Copied from a reply that decodes, so that the changed length word is the sole cause of the
    // failure.
    FakeUpdateServer::Reply longer = two;
    longer.lengthAdjust = 1;
    refused.push_back({"length word", longer, kCusErrLength});
    FakeUpdateServer::Reply eleven;
    eleven.packages.assign(11, Pack(Ver(1, 0, 0, 1)));
    refused.push_back({"eleven packages", eleven, kCusErrCount});
    FakeUpdateServer::Reply overLong;
    overLong.packages = {Pack(Ver(1, 0, 0, 1))};
    overLong.packages[0].fileName = std::string(127, 'n');  // 128 with its NUL: fits
    refused.push_back({"text at its room", overLong, 0});
    // 128 characters and the NUL need 129 bytes, one more than the field holds.
    overLong.packages[0].fileName = std::string(128, 'n');
    refused.push_back({"text past its room", overLong, kCusErrText});
    FakeUpdateServer::Reply counted = two;
    // The bytes carry two packages while the count promises three, so the decoder runs out of
    // input on the third.
    counted.countOverride = 3;
    refused.push_back({"count past the bytes", counted, kCusErrShort});
    for (const Case& c : refused) EXPECT_EQ(Decode(pkg, FakeUpdateServer::Encode(7, c.reply)), c.expected) << c.name;

    FakeUpdateServer::Bytes cut = FakeUpdateServer::Encode(7, two);
    // Called directly because Decode would pass the full size; here the decoder is told of the
    // first 10 bytes alone.
    EXPECT_EQ(client_cus_process_msg(&pkg, reinterpret_cast<const char*>(cut.data()), 10), kCusErrShort);
}

namespace {

struct StrategyCase {
    const char* name;
    std::vector<FakeUpdateServer::Package> packages;  // version, mode, kind
    std::uint8_t noDownload, forced, allMode2;
    // Index into packages, or -1 when no package calls for a new application.
    int appIndex;
    // Indexes into packages, in download order; empty when the application itself must be
    // replaced.
    std::vector<int> downloads;
};

}  // namespace

TEST(UpdateProtocol, Strategy) {
    const std::uint64_t current = Ver(1, 0, 0, 0);
    const std::vector<StrategyCase> cases = {
        {"optional resources", {Pack(Ver(1, 0, 1, 0)), Pack(Ver(1, 0, 2, 0))}, 0, 0, 0, -1, {0, 1}},
        {"forced by mode 0", {Pack(Ver(1, 0, 1, 0), 0), Pack(Ver(1, 0, 2, 0))}, 0, 1, 0, -1, {0, 1}},
        {"all mode 2", {Pack(Ver(1, 0, 1, 0), 2), Pack(Ver(1, 0, 2, 0), 2)}, 0, 0, 1, -1, {0, 1}},
        {"some mode 2", {Pack(Ver(1, 0, 1, 0), 1), Pack(Ver(1, 0, 2, 0), 2)}, 0, 1, 0, -1, {0, 1}},
        {"application package", {Pack(Ver(1, 0, 1, 0)), Pack(Ver(1, 1, 0, 0), 0, 1)}, 1, 0, 0, 1, {}},
        {"last part does not count", {Pack(Ver(1, 0, 0, 9), 1, 1)}, 0, 0, 0, -1, {0}},
    };
    ResourceUpdateService* service = ResourceUpdateService::GetInstance();
    for (const StrategyCase& c : cases) {
        // The service is one shared instance that gathers packages over several calls, so without
        // this a case would also see those of the case before.
        service->Reset();
        tagCusPkg pkg;
        ASSERT_EQ(Decode(pkg, FakeUpdateServer::Encode(1, FakeUpdateServer::Reply{0, 0, c.packages, -1, 0})), 0);
        service->AddPackages(pkg);
        UpdateStrategyInfoEx info;
        service->GetUpdateStrategy(current, &info);
        EXPECT_EQ(info.noDownload, c.noDownload) << c.name;
        EXPECT_EQ(info.forced, c.forced) << c.name;
        EXPECT_EQ(info.allMode2, c.allMode2) << c.name;
        EXPECT_EQ(info.appPackageIndex, c.appIndex) << c.name;
        EXPECT_EQ(info.downloadIndexes, c.downloads) << c.name;
    }
    service->Reset();
}
