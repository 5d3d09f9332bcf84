#include <cstring>

#include <gtest/gtest.h>

#include "ConfigTableRecords.h"
#include "ConfigTestSupport.h"
#include "ConfigText.h"

namespace VeyGame {
namespace {

class XpkBinLoaderTest : public ConfigTest {};

// Record count returned, records read, and whether the usable flag survives.
TEST_F(XpkBinLoaderTest, CountsAgainstTheRecordsPresent) {
    struct Case {
        const char* file;
        std::int32_t count;
        int read;
        bool usable;
    };
    const Case cases[] = {
        {"empty.bin", 0, 0, true},      // a whole header with count 0 is an empty table
        {"fewer.bin", 2, 2, true},      // the rest of the file is ignored
        {"negative.bin", -1, 0, true},  // returned as it stands; nothing read
        {"more.bin", 5, 3, false},      // the present records, then the file is cut short
        {"short.bin", 0, 0, false},     // shorter than its header
        {"cutheader.bin", 0, 0, false}, {"missing.bin", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ConfigCenter& centre = Enter("loader");
        XpkBinLoader& loader = XpkBinLoader::Instance();
        EXPECT_EQ(c.count, loader.LoadBinFile(c.file));
        int read = 0;
        LBSMessageData record;
        for (std::int32_t i = 0; i < c.count && loader.GetOneUnitData(&record, sizeof record); ++i) {
            EXPECT_EQ((i + 1) * 10, record.value);
            ++read;
        }
        EXPECT_EQ(c.read, read);
        EXPECT_EQ(c.usable, centre.IsUsable());
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
    }
}

TEST_F(XpkBinLoaderTest, BadFileDoesNotStopTheNext) {
    ConfigCenter& centre = Enter("loader");
    std::vector<std::int32_t> values;
    ReadTableRecords<LBSMessageData>("missing.bin",
                                     [&](const LBSMessageData& r) { values.push_back(r.value); });
    EXPECT_FALSE(centre.IsUsable());
    EXPECT_EQ(2, ReadTableRecords<LBSMessageData>(
                     "fewer.bin", [&](const LBSMessageData& r) { values.push_back(r.value); }));
    EXPECT_EQ((std::vector<std::int32_t>{10, 20}), values);
    EXPECT_FALSE(centre.IsUsable());  // once off, off for the run
}

TEST_F(XpkBinLoaderTest, OneFileHeldAtATime) {
    Enter("loader");
    XpkBinLoader& loader = XpkBinLoader::Instance();
    EXPECT_EQ(5, loader.LoadBinFile("more.bin"));
    EXPECT_EQ(2, loader.LoadBinFile("fewer.bin"));
    LBSMessageData record;
    ASSERT_TRUE(loader.GetOneUnitData(&record, sizeof record));
    EXPECT_EQ(1, record.messageId);
    EXPECT_EQ(140u + 3 * sizeof(LBSMessageData), loader.GetPeakBufferBytes());
    // A short read copies nothing.
    loader.resetData();
    std::memset(&record, 0x5A, sizeof record);
    EXPECT_FALSE(loader.GetOneUnitData(&record, sizeof record));
    EXPECT_EQ(0x5A5A5A5A, record.messageId);
}

TEST_F(XpkBinLoaderTest, DirectLoadReadsPartialHeaders) {
    Enter("loader");
    XpkBinLoader& loader = XpkBinLoader::Instance();
    EXPECT_EQ(0, loader.LoadFileDirectly("short.bin"));  // ten bytes: the count is not reached
    EXPECT_EQ(0, loader.LoadFileDirectly("missing.bin"));
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
}

TEST_F(XpkBinLoaderTest, TextWithoutTerminatorReadsToTheFieldEnd) {
    Enter("loader");
    int seen = 0;
    ReadTableRecords<LoginTipData>("unterminated.bin", [&](const LoginTipData& r) {
        EXPECT_EQ(128u, FixedText(r.text).size());
        ++seen;
    });
    EXPECT_EQ(1, seen);
}

TEST(ConfigTableRecordsTest, UnitsConstructToZero) {
    SkillCfg skill;
    std::memset(&skill, 0x7F, sizeof skill);
    skill.construct();
    EXPECT_EQ(0, skill.skillId);
    EXPECT_EQ('\0', skill.className[31]);
    ShopDiamondData row;
    row.kind = 3;
    row.construct();
    EXPECT_EQ(0, row.kind);
}

}  // namespace
}  // namespace VeyGame
