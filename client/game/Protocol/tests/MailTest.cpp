// Mail records and the user-data block.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "MailRecords.h"
#include "MailUserDataBlock.h"
#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Mail, ListLayoutsByVersion) {
    auto entry = std::make_unique<CSMailListInfo>();
    sampleFill(*entry, 1);
    entry->userDataLength = 0;
    EXPECT_EQ(pack(*entry, 42).size() + 4 + 128, pack(*entry, 43).size());
    EXPECT_EQ(pack(*entry, 0), pack(*entry, 43));

    auto res = std::make_unique<CSMailGetListRes>();
    res->construct();
    res->mailCount = 1;
    res->mails[0] = *entry;
    const Bytes six = pack(*res, 6);
    EXPECT_EQ(16u + pack(*entry, 6).size(), six.size()) << "ends after its mails";
    EXPECT_EQ(pack(*res, 7).size(), six.size() + 5);

    CSMailGetListReq req;
    req.construct();
    EXPECT_EQ(12u, pack(req, 6).size());
    EXPECT_EQ(17u, pack(req, 0).size());
}

TEST(Mail, UserDataLengthBound) {
    auto send = std::make_unique<CSMailSendReq>();
    send->construct();
    struct Case {
        std::uint32_t length;
        int expected;
    };
    for (const Case& c : {Case{1024, kXpkOk}, Case{1025, kXpkErrCountTooLarge}}) {
        send->userDataLength = c.length;
        int ret = 0;
        pack(*send, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.length;
        auto got = std::make_unique<CSMailSendReq>();
        const Bytes wire = cat({str("r"), u32(5), u32(0), u32(0), str(""), str(""), u32(c.length), Bytes(1025, 0)});
        EXPECT_EQ(c.expected, unpack(*got, wire, 0)) << c.length;
    }
}

TEST(Mail, DeleteReplyTakesItsCountFromTheRequest) {
    CSMailDelRes res;
    res.construct();
    res.request.mailCount = 2;
    res.request.mailIds[0] = 1;
    res.request.mailIds[1] = 2;
    res.results[0] = 0;
    res.results[1] = 5;
    EXPECT_EQ(cat({u32(2), u64(1), u64(2), u32(0), u32(5), str("")}), pack(res, 0));
    CSMailDelRes got;
    got.construct();
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(got, cat({u32(11), Bytes(200, 0)}), 0));
}

TEST(Mail, CountReplyKeepsValue3BeforeTheEntries) {
    CSMailGetCountRes res;
    res.construct();
    res.typeCount = 1;
    res.value3 = 9;
    res.types[0].mailType = 5;
    EXPECT_EQ(cat({u32(0), u32(0), u32(0), u32(1), u32(9), u32(5), u32(0), u32(0), u32(0)}), pack(res, 0));
}

TEST(Mail, UserDataBlock) {
    MailUserData data;
    data.construct();
    data.mailType = 1;
    data.content.construct(1);
    sampleFill(data.content.MailMessageData, 4);
    std::uint8_t block[MailUserDataBlock::kMaxSize];
    std::uint32_t length = 0;
    ASSERT_EQ(0, MailUserDataBlock::pack(data, MailUserDataBlock::kWriteVersion, block, &length));
    EXPECT_EQ(u32(18), Bytes(block, block + 4));

    MailUserData got;
    ASSERT_EQ(0, MailUserDataBlock::unpack(block, length, &got));
    EXPECT_EQ(0, std::memcmp(&data.content.MailMessageData, &got.content.MailMessageData,
                             sizeof got.content.MailMessageData));

    // The version alone carries no payload; a broken payload leaves the defaults.
    got.mailType = 7;
    EXPECT_EQ(0, MailUserDataBlock::unpack(block, 4, &got));
    EXPECT_EQ(0u, got.mailType);
    got.mailType = 7;
    EXPECT_NE(0, MailUserDataBlock::unpack(block, length - 1, &got));
    EXPECT_EQ(0u, got.mailType);
    EXPECT_EQ(kXpkErrCountTooLarge, MailUserDataBlock::unpack(block, 1025, &got));
}
