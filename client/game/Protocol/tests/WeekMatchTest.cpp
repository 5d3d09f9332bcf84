// Weekly-contest records: the later fields of the time notice and the star-box reply, the nested
// configuration and recorder at their capped cut-offs, and the list bounds.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(WeekMatchRecords, TimeNoticeByCutOff) {
    CSWeekMatchTimeNtf ntf;
    ntf.construct();
    ntf.weekGameId = 7;
    ntf.startTime = 0x00000001FFFFFFF0ull;
    ntf.endTime = 2;
    ntf.maxStageId = 30;
    const Bytes at117 = cat({u32(7), u64(0x00000001FFFFFFF0ull), u64(2)});
    EXPECT_EQ(20u, at117.size());
    EXPECT_EQ(at117, pack(ntf, 117));
    EXPECT_EQ(cat({at117, u32(30)}), pack(ntf, 118));
    EXPECT_EQ(cat({at117, u32(30)}), pack(ntf, 0));

    CSWeekMatchTimeNtf back;
    back.construct();
    back.maxStageId = 9;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(back, cat({at117, u32(30)}), 117, &used));
    EXPECT_EQ(20u, used);
    EXPECT_EQ(0u, back.maxStageId);
}

TEST(WeekMatchRecords, StarBoxReplyByCutOff) {
    CSWeekGetStarBoxRes res;
    res.construct();
    res.result = 0xFFFFFF8E;  // -114
    res.box.boxId = 3;
    res.box.amountKind1 = 50;
    res.box.value4 = 9;
    const Bytes box = cat({u32(3), u32(0), u32(0), u32(0), u32(50), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0),
                           u32(0), u32(0), u32(9)});
    EXPECT_EQ(cat({u32(0xFFFFFF8E), box}), pack(res, 0));
    EXPECT_EQ(u32(0xFFFFFF8E), pack(res, 112));

    CSWeekGetStarBoxRes back;
    back.construct();
    std::memset(&back.box, 0x5A, sizeof back.box);
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(back, cat({u32(0xFFFFFF8E), box}), 112, &used));
    EXPECT_EQ(4u, used) << "result alone below version 113";
    EXPECT_EQ(0xFFFFFF8Eu, back.result);
    CollectStarBoxConfig zero;
    zero.construct();
    EXPECT_EQ(0, std::memcmp(&zero, &back.box, sizeof zero)) << "the box is left zeroed";

    ASSERT_EQ(0, unpack(back, cat({u32(0), box}), 0));
    EXPECT_EQ(50u, back.box.amountKind1);
    EXPECT_EQ(9u, back.box.value4);
}

TEST(WeekMatchRecords, LevelUpdateCarriesTheRecorderAtItsCutOff) {
    auto req = make<CSWeekMatchStageUpdateReq>();
    req->weekGameId = 1;
    req->stageId = 2;
    req->stageInfo = {300, 4, 5};
    req->strongCheck.initializeTime = 6;
    req->strongCheck.randomItem = {7, 8};
    req->strongCheck.buyFiveStepExtraPowerCount = 1;
    const Bytes head = cat({u32(1), u32(0), u32(2), u32(300), u32(4), u32(5)});
    const Bytes eight = cat({u32(6), Bytes(28, 0)});
    const Bytes at65 = cat({head, eight, u16(0)});
    EXPECT_EQ(at65, pack(*req, 65)) << "no random item and no extra power below version 66";
    EXPECT_EQ(cat({at65, u32(7), u32(8)}), pack(*req, 101));
    EXPECT_EQ(cat({at65, u32(7), u32(8), u32(1), u32(0)}), pack(*req, 0));
    EXPECT_EQ(pack(*req, 0), pack(*req, 123));

    auto back = make<CSWeekMatchStageUpdateReq>();
    ASSERT_EQ(0, unpack(*back, at65, 65));
    EXPECT_EQ(0xFFFFFFFFu, back->strongCheck.randomItem.itemType);
    EXPECT_EQ(300u, back->stageInfo.score);
}

TEST(WeekMatchRecords, ConfigurationNoticeAndBossSkills) {
    auto ntf = make<CSWeekMatchConfigDataNtf>();
    ntf->value1 = 1;
    ntf->stageId = 2;
    ntf->config.weekBossStatus = 3;
    ntf->bossSkillsCount = 1;
    ntf->bossSkills[0].skillType = 4;
    ntf->bossSkills[0].skillParams[9] = 5;
    const Bytes skill = cat({u32(0), u32(4), Bytes(36, 0), u32(5)});
    for (unsigned int cut : {0u, 105u, 123u, 104u}) {
        const unsigned int inner = cut == 0 || cut > 105 ? 105 : cut;
        EXPECT_EQ(cat({u32(1), u32(2), pack(ntf->config, inner), u32(1), skill}), pack(*ntf, cut)) << "cut-off " << cut;
    }
    auto back = make<CSWeekMatchConfigDataNtf>();
    ASSERT_EQ(0, unpack(*back, pack(*ntf, 0), 0));
    EXPECT_EQ(3u, back->config.weekBossStatus);
    EXPECT_EQ(5u, back->bossSkills[0].skillParams[9]);
    EXPECT_STREQ("NULL", back->config.board.cells[0].cell);
}

TEST(WeekMatchRecords, ListBounds) {
    struct Case {
        const char* what;
        Bytes wire;
        int (*run)(const Bytes&);
        int expected;
    };
    const Bytes star = Bytes(14 * 4, 1);
    const Case cases[] = {
        {"10 box ids", cat({u32(10), Bytes(40, 0)}), &unpackFresh<CSWeekGetStarBoxInfoReq>, 0},
        {"11 box ids", u32(11), &unpackFresh<CSWeekGetStarBoxInfoReq>, kXpkErrCountTooLarge},
        {"one star box", cat({u32(1), star}), &unpackFresh<CSWeekStarBoxInfoNtf>, 0},
        {"11 star boxes", u32(11), &unpackFresh<CSWeekStarBoxInfoNtf>, kXpkErrCountTooLarge},
        {"a star box cut short", cat({u32(1), Bytes(star.begin(), star.end() - 1)}), &unpackFresh<CSWeekStarBoxInfoNtf>,
         kXpkErrShortRead},
        {"1001 cells in the configuration",
         cat({u32(0), u32(0), u16(0), u16(0), u16(0), u16(0), u16(0), u16(0), u16(1001)}),
         &unpackFresh<CSWeekMatchConfigDataNtf>, kXpkErrCountTooLarge},
        {"201 moves in the level update", cat({Bytes(24, 0), Bytes(32, 0), u16(201)}),
         &unpackFresh<CSWeekMatchStageUpdateReq>, kXpkErrCountTooLarge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.run(c.wire)) << c.what;
    }

    auto ntf = make<CSWeekMatchConfigDataNtf>();
    ntf->bossSkillsCount = 11;
    int ret;
    pack(*ntf, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}
