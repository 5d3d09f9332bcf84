// The fake game server's pet monster map: the boss configuration, the boss progress and the
// friends at the bosses after the log-in, and the boss drops of the timed round's battle report.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::SampleServer;

// Takes the text up to the first NUL or the end of the field, so a name that fills its array
// without a terminator is not read past its end. The size must be that of the array itself, as the
// callers pass with sizeof.
std::string MapTextOf(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// Adds the boss map to the sample that the tests log in with. Tests may still change mSample after
// SetUp, as the first one does with the boss names, but must do so before LogIn.
class PetMapServer : public SampleServer {
protected:
    void SetUp() override {
        // The base goes first, so that the sample fields set below are not overwritten by its own
        // set-up.
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
        mSample.bossMap = mSampleBossMap;
    }
};

TEST_F(PetMapServer, TheLogInPushesTheBossesTheProgressAndTheFriendsWithTheirHeads) {
    // The empty first name must come out as the default "Boss 1", while the second must arrive
    // unchanged: its markup is kept and its %s is not taken as a format.
    mSample.bossMap.names = {"", "Mud <b>%s</b>"};
    const auto pushes = LogIn(17);
    const std::vector<std::uint32_t> commands = Commands(pushes);
    // Gives the index of the first push with the command, or -1 when there is none. The result is
    // signed so that ASSERT_GE can catch the -1 before the cast to size_t would turn it into a
    // huge index.
    const auto at = [&](std::uint32_t cmd) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i] == cmd) return static_cast<long>(i);
        }
        return -1L;
    };
    ASSERT_GE(at(661), 0);
    const PkgCS::CSPveBossCfgNtf& bosses = pushes[static_cast<std::size_t>(at(661))]->body.CSPveBossCfgNtf;
    ASSERT_EQ(31, bosses.bossCount);
    EXPECT_EQ(1u, bosses.bosses[0].bossCfg.bossId);
    // Index 24 is the 25th boss: 24 % 24 + 1 = 1, the same id as index 0.
    EXPECT_EQ(1u, bosses.bosses[24].bossCfg.bossId) << "ids cycle through the 24 pictures";
    EXPECT_EQ(0u, bosses.bosses[0].bossCfg.bossLevel) << "no life: the round has no bosses";
    EXPECT_EQ("Boss 1", MapTextOf(bosses.bosses[0].bossCfg.bossName, sizeof bosses.bosses[0].bossCfg.bossName));
    EXPECT_EQ("Mud <b>%s</b>", MapTextOf(bosses.bosses[1].bossCfg.bossName, sizeof bosses.bosses[1].bossCfg.bossName));
    ASSERT_GE(at(324), 0);
    const PkgCS::CSBossMapNtf& map = pushes[static_cast<std::size_t>(at(324))]->body.CSBossMapNtf;
    ASSERT_EQ(4, map.entryCount);
    EXPECT_EQ(0u, map.entries[0].bossMapId) << "the server counts bosses from 0";
    ASSERT_EQ(2, map.entries[1].openIdCount);
    EXPECT_STREQ("FRIEND0003", map.entries[1].openIds[1]);
    ASSERT_GE(at(322), 0);
    const PkgCS::RankPage& rows = pushes[static_cast<std::size_t>(at(322))]->body.CSBossMapFriendNtf.page;
    ASSERT_EQ(5, rows.rowCount) << "each friend once";
    EXPECT_STREQ("FRIEND0001", rows.rows[0].base.openId);
    EXPECT_EQ("http://127.0.0.1:9/heads/FRIEND0001.png",
              MapTextOf(rows.rows[0].infos[0].info.detailinfo.avatarUrl,
                        sizeof rows.rows[0].infos[0].info.detailinfo.avatarUrl));
    bool progress = false;
    // Command 253 can come more than once, so all of its pushes are searched. The keyword is
    // tested before pvedata is read, because it tells which member of the value applies.
    for (const auto& p : pushes) {
        if (p->head.command != 253) continue;
        const PkgCS::attribute& list = p->body.CSAttributeNtf.attribute;
        for (int i = 0; i < list.attrCount; ++i) {
            if (list.attrs[i].keyword == 20 && list.attrs[i].value.pvedata.monsterMapPosition == 5) progress = true;
        }
    }
    EXPECT_TRUE(progress) << "the boss progress as attribute 20";
}

TEST_F(PetMapServer, TheBattleReportCarriesTheBossDropsByFlagFirstListOrNone) {
    // The request below goes over the logged-in connection, so the log-in must come first even
    // though its pushes are not looked at.
    LogIn(17);
    const auto got = Exchange(Request(421, [](PkgCS::CSPKGBody& body) { body.CSBattleReportReq.score = 1000; }), 2);
    ASSERT_EQ(2u, got.size());
    ASSERT_EQ(422u, got[1]->head.command);
    const PkgCS::CSBattleReportRes& reply = got[1]->body.CSBattleReportRes;
    ASSERT_EQ(5u, reply.bossDropsCount);
    // value3 tells which list holds the drops: 0 means drops, 1 means drops2. Entry 0 therefore
    // has its 120 in the first list and entry 1 its 3 in the second.
    EXPECT_EQ(0u, reply.bossDrops[0].value3);
    EXPECT_EQ(120u, reply.bossDrops[0].drops.drops[0].dropAmount);
    EXPECT_EQ(1u, reply.bossDrops[1].value3);
    ASSERT_EQ(1u, reply.bossDrops[1].drops2.dropsCount);
    EXPECT_EQ(3u, reply.bossDrops[1].drops2.drops[0].dropAmount);
    EXPECT_EQ(0u, reply.bossDrops[2].drops.dropsCount) << "none";
    EXPECT_EQ(0u, reply.bossDrops[3].drops2.dropsCount) << "flag 1 with an empty second list";
}

}  // namespace
