// Activity-centre, active-box and notice records: "NULL" texts and the versioned layouts.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ActivityRecords.h"
#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Activity, BodyTextsDefaultToNull) {
    auto body = std::make_unique<ActivityBodyStruct>();
    // construct fills the texts with "NULL", not with empty strings, and that includes the last of
    // the nested steps. The checks below rest on these defaults, because the expected bytes are
    // built from a record nobody has touched.
    body->construct();
    EXPECT_STREQ("NULL", body->text6);
    EXPECT_STREQ("NULL", body->progress.text);
    EXPECT_STREQ("NULL", body->progress.steps[9].text);
    const Bytes null = str("NULL");
    // value1, four texts, the progress text and its empty step count, value2, text5, value3, text6.
    const Bytes expected = cat({u16(0), null, null, null, null, null, u16(0), u16(0), null, u16(0), null});
    EXPECT_EQ(expected, pack(*body, 0));

    // At 119 the body ends after value3 and text6 reads as "NULL" again.
    std::strcpy(body->text6, "six");
    const Bytes old = pack(*body, 119);
    // The two sizes differ by exactly one packed "NULL", so the "six" just stored in text6 leaves
    // no trace in the older layout.
    EXPECT_EQ(expected.size() - null.size(), old.size());
    auto got = std::make_unique<ActivityBodyStruct>();
    // The target is filled with sample data first, so the "NULL" found in text6 afterwards has to
    // come from unpack and not from an earlier construct.
    sampleFill(*got, 3);
    ASSERT_EQ(0, unpack(*got, old, 119));
    EXPECT_STREQ("NULL", got->text6);
}

TEST(Activity, OneCountGovernsThreeRuns) {
    auto progress = std::make_unique<ProgressBodyStruct>();
    progress->construct();
    // A count of 11 is above the bound. The text and the two count bytes are already written when
    // the check fails, so the wire holds those and no step data.
    progress->stepCount = 11;
    int ret = 0;
    const Bytes wire = pack(*progress, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    EXPECT_EQ(str("NULL").size() + 2, wire.size()) << "fails before the first step text";
}

TEST(Activity, NoticeByVersion) {
    auto notice = std::make_unique<Notice>();
    sampleFill(*notice, 1);
    const std::size_t base = pack(*notice, 1).size();
    struct Case {
        unsigned int cut;
        std::size_t extra;
    };
    // A full text costs its four-byte length plus the whole field, so text4 adds 36 bytes and url
    // adds 1028.
    const std::size_t text4 = 4 + 32, url = 4 + 1024;
    // Each pair of cut-offs stands on both sides of a change: 90 still adds 2 bytes, 91 adds 2 +
    // 36 + 4 = 42, and 114 adds 42 + 1028 = 1070. Cut-off 0 gives the same size as 114.
    for (const Case& c : {Case{7, 1}, Case{8, 2}, Case{90, 2}, Case{91, 2 + text4 + 4}, Case{113, 2 + text4 + 4},
                          Case{114, 2 + text4 + 4 + url}, Case{0, 2 + text4 + 4 + url}}) {
        EXPECT_EQ(base + c.extra, pack(*notice, c.cut).size()) << c.cut;
    }
    CSNoticeReq req;
    req.construct();
    EXPECT_EQ(u32(0), pack(req, 1));
    EXPECT_EQ(cat({u32(0), u8(1)}), pack(req, 0));

    CSActivityOneActivityRes res;
    sampleFill(res, 2);
    EXPECT_EQ(4u, pack(res, 114).size());
    EXPECT_EQ(4u + 20 + 2, pack(res, 115).size());
}

TEST(Activity, RewardIdsAreASignedByteBlock) {
    ActiveBoxInfo box;
    box.construct();
    struct Case {
        std::int16_t count;
        int expected;
    };
    for (const Case& c : {Case{10, kXpkOk}, Case{11, kXpkErrCountTooLarge}, Case{-1, kXpkErrNegativeCount}}) {
        box.rewardIdCount = c.count;
        int ret = 0;
        pack(box, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.count;
    }
    box.rewardIdCount = 2;
    box.rewardIds[0] = 7;
    // 200 does not fit a signed byte but has to leave as the single byte 200, with no sign
    // extension.
    box.rewardIds[1] = 200;
    EXPECT_EQ(cat({u16(0), u16(0), u16(0), str(""), u16(2), u8(7), u8(200)}), pack(box, 0));
    // At 52 the count goes missing together with the ids, so a reader of that layout finds no
    // stray count.
    EXPECT_EQ(cat({u16(0), u16(0), u16(0), str("")}), pack(box, 52));
}
