// Ticket, sharing and invitation records: the share flag byte and the versioned tails.
#include <gtest/gtest.h>

#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"
#include "TicketRecords.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Ticket, ShareFlagTravelsFromVersion2) {
    CSShareTicketSendReq req;
    req.construct();
    EXPECT_EQ(1u, req.shareFlag);
    const Bytes body = cat({str(""), str(""), u32(0)});
    EXPECT_EQ(body, pack(req, 1));
    for (unsigned int cut : {0u, 2u, 123u}) {
        EXPECT_EQ(cat({u8(1), body}), pack(req, cut)) << cut;
    }
    CSShareTicketSendReq got;
    got.construct();
    got.shareFlag = 7;
    ASSERT_EQ(0, unpack(got, body, 1));
    EXPECT_EQ(1u, got.shareFlag) << "below version 2 the flag reads as its default";
}

TEST(Ticket, VersionedTails) {
    struct Case {
        const char* name;
        Bytes shortForm;
        Bytes longForm;
    };
    CSShareFriendExceedReq exceed;
    sampleFill(exceed, 1);
    CSFriendInviteLimitRes limit;
    limit.construct();
    limit.result = 3;
    limit.value = 9;
    CSTicketSendReq send;
    sampleFill(send, 2);
    const Case cases[] = {
        {"friend exceed", pack(exceed, 49), pack(exceed, 50)},
        {"invite limit", pack(limit, 5), pack(limit, 6)},
        {"ticket send", pack(send, 7), pack(send, 8)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.shortForm.size() + 4, c.longForm.size()) << c.name;
    }
    EXPECT_EQ(u8(3), pack(limit, 5));
    EXPECT_EQ(cat({u8(3), u32(9)}), pack(limit, 0));
    EXPECT_EQ(pack(send, 0), pack(send, 18));
}

TEST(Ticket, ReturningPlayerDays) {
    BackFlowLoginRewardCfg day;
    sampleFill(day, 1);
    EXPECT_EQ(8u, day.rewardCount);
    EXPECT_EQ(52u, pack(day, 0).size());
    CSBackFlowLoginRewardCfgNtf days;
    days.construct();
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(days, cat({u16(1), u16(2), u16(9)}), 0));
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(days, cat({u16(33)}), 0));
}
