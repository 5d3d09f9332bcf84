/*
 * Checks how table files are loaded and read record by record, and when a bad file switches off
 * ConfigCenter's usable flag. LoadBinFile takes the file in and returns the header's count,
 * GetOneUnitData hands out the records in turn, and ReadTableRecords joins both behind a callback.
 * The flag stays off once a load or read has failed, so tests that need it on again delete the
 * centre and create a new one. Broken headers are made by patching a copy of a good table.
 */
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // For more.bin the fourth read fails: that ends the loop at 3 and switches the flag off. A
        // count of -1 never enters the loop, so the flag stays on.
        for (std::int32_t i = 0; i < c.count && loader.GetOneUnitData(&record, sizeof record); ++i) {
            EXPECT_EQ((i + 1) * 10, record.value);
            ++read;
        }
        EXPECT_EQ(c.read, read);
        EXPECT_EQ(c.usable, centre.IsUsable());
        // Drops the flag along with the centre, so a bad file cannot colour the next case.
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
    }
}

TEST_F(XpkBinLoaderTest, BadFileDoesNotStopTheNext) {
    ConfigCenter& centre = Enter("loader");
    std::vector<std::int32_t> values;
    ReadTableRecords<LBSMessageData>("missing.bin", [&](const LBSMessageData& r) { values.push_back(r.value); });
    EXPECT_FALSE(centre.IsUsable());
    EXPECT_EQ(
        2, ReadTableRecords<LBSMessageData>("fewer.bin", [&](const LBSMessageData& r) { values.push_back(r.value); }));
    // The missing file called back for no record, and the next table starts at its own first
    // record.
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
    // Both files hold 140 + 3 * 8 = 164 bytes, as fewer.bin has one record more than its count. A
    // peak of 164, not 328, shows that the first buffer was gone before the second was filled.
    EXPECT_EQ(140u + 3 * sizeof(LBSMessageData), loader.GetPeakBufferBytes());
    // A short read copies nothing.
    loader.resetData();
    // A filled record makes a partial copy visible: a single byte written to messageId would break
    // the 0x5A5A5A5A below.
    std::memset(&record, 0x5A, sizeof record);
    EXPECT_FALSE(loader.GetOneUnitData(&record, sizeof record));
    EXPECT_EQ(0x5A5A5A5A, record.messageId);
}

TEST_F(XpkBinLoaderTest, DirectLoadReadsPartialHeaders) {
    Enter("loader");
    XpkBinLoader& loader = XpkBinLoader::Instance();
    EXPECT_EQ(0, loader.LoadFileDirectly("short.bin"));  // ten bytes: the count is not reached
    EXPECT_EQ(0, loader.LoadFileDirectly("missing.bin"));
    // Unlike LoadBinFile, the direct load leaves the flag on for a short or missing file.
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
}

TEST_F(XpkBinLoaderTest, TextWithoutTerminatorReadsToTheFieldEnd) {
    Enter("loader");
    int seen = 0;
    ReadTableRecords<LoginTipData>("unterminated.bin", [&](const LoginTipData& r) {
        // All 128 bytes of the field hold text, so FixedText has to stop at the field's size and
        // not look for a zero beyond it.
        EXPECT_EQ(128u, FixedText(r.text).size());
        ++seen;
    });
    EXPECT_EQ(1, seen);
}

// A copy of a file under another name with the 32-bit header field at offset set to value.
void WritePatched(const std::string& from, const std::string& to, std::size_t offset, std::int32_t value) {
    std::string bytes = FileBytes(from);
    // Overwrites four bytes in the machine's own byte order; the source file has to reach at least
    // to offset + 4.
    std::memcpy(&bytes[offset], &value, sizeof value);
    WriteFileBytes(to, bytes);
}

TEST_F(XpkBinLoaderTest, FoldersAndOversizedFilesAreRefusedUnread) {
    ConfigCenter& centre = EnterCopy("loader");
    ASSERT_EQ(0, mkdir("GenedBin", 0700));
    ASSERT_EQ(0, mkdir("GenedBin/client", 0700));
    // A sparse file: its stated size costs no disk.
    WriteFileBytes("huge.bin", FileBytes("fewer.bin"));
    // One byte above the limit. The file starts as a good table, so its size is the only ground
    // for refusing it.
    ASSERT_EQ(0, truncate("huge.bin", off_t(XpkBinLoader::kMaxFileBytes) + 1));
    struct Case {
        const char* path;
        const char* log;
    };
    const Case cases[] = {
        // A zeroed byte in the file path table once made a table path this folder.
        {"GenedBin/client/", "not a plain file"},
        {"GenedBin/client", "not a plain file"},
        {"huge.bin", "XpkBinLoader: table file huge.bin is not a plain file of at most 64 MB\n"},
    };
    XpkBinLoader& loader = XpkBinLoader::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, loader.LoadBinFile(c.path));
        const std::string log = testing::internal::GetCapturedStderr();
        // rfind with position 0 compares at the start alone, so this asks whether the log begins
        // with the prefix.
        EXPECT_EQ(0, log.rfind(std::string("XpkBinLoader: table file ") + c.path + " is ", 0)) << log;
        EXPECT_NE(std::string::npos, log.find(c.log)) << log;
        EXPECT_EQ(0u, loader.GetRemainingBytes());
        // A peak of 0 shows that the file was refused before a buffer was made for it.
        EXPECT_EQ(0u, loader.GetPeakBufferBytes());
        EXPECT_FALSE(centre.IsUsable());
    }
    // The next table loads as before.
    EXPECT_EQ(2, loader.LoadBinFile("fewer.bin"));
    EXPECT_EQ(140u + 3 * sizeof(LBSMessageData), loader.GetPeakBufferBytes());
}

TEST_F(XpkBinLoaderTest, HeadersOfAnotherLayoutAreRefusedAsAMissingFileIs) {
    EnterCopy("loader");
    const std::int32_t recordSize = std::int32_t(sizeof(LBSMessageData));
    struct Case {
        std::size_t offset;  // version 0, record size 4, field count 8
        std::int32_t value;
        const char* header;
    };
    // The good header says version 1, record size 8 and 2 fields, and each case spoils one of the
    // three. A field count of 9 is refused because an 8-byte record cannot hold that many. The
    // texts spell out 8 and 9, so they have to change with the size of LBSMessageData.
    const Case cases[] = {
        {0, 0, "version 0, record size 8, 2 fields"},
        {0, -1, "version -1, record size 8, 2 fields"},
        {0, 99, "version 99, record size 8, 2 fields"},
        {0, INT32_MIN, "version -2147483648, record size 8, 2 fields"},
        {4, 0, "version 1, record size 0, 2 fields"},
        {4, 3, "version 1, record size 3, 2 fields"},
        {4, -1, "version 1, record size -1, 2 fields"},
        {4, recordSize + 1, "version 1, record size 9, 2 fields"},
        {4, INT32_MIN, "version 1, record size -2147483648, 2 fields"},
        {8, 0, "version 1, record size 8, 0 fields"},
        {8, -1, "version 1, record size 8, -1 fields"},
        {8, recordSize + 1, "version 1, record size 8, 9 fields"},
        {8, INT32_MIN, "version 1, record size 8, -2147483648 fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        WritePatched("fewer.bin", "patched.bin", c.offset, c.value);
        const std::string bytes = FileBytes("patched.bin");
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        ConfigCenter::Create();
        int read = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, ReadTableRecords<LBSMessageData>("patched.bin", [&](const LBSMessageData&) { ++read; }));
        // Compares the whole output, so a second message for the same file would fail as well.
        EXPECT_EQ(std::string("XpkBinLoader: table file patched.bin is of another layout (") + c.header +
                      "; expected version 1, record size 8)\n",
                  testing::internal::GetCapturedStderr());
        EXPECT_EQ(0, read);
        EXPECT_FALSE(ConfigCenter::self->IsUsable());
        EXPECT_EQ(0u, XpkBinLoader::Instance().GetRemainingBytes());
        // Refusing a table leaves the file on disk as it was.
        EXPECT_EQ(bytes, FileBytes("patched.bin"));
    }
    // The table as written loads, through the checked load too.
    delete ConfigCenter::self;
    ConfigCenter::self = nullptr;
    ConfigCenter::Create();
    EXPECT_EQ(2, XpkBinLoader::Instance().LoadTable("fewer.bin", sizeof(LBSMessageData)));
    EXPECT_EQ(2, ReadTableRecords<LBSMessageData>("fewer.bin", [](const LBSMessageData&) {}));
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
}

TEST(ConfigTableRecordsTest, UnitsConstructToZero) {
    SkillCfg skill;
    // Fills the unit with non-zero bytes first, so that a field construct passes over shows up.
    std::memset(&skill, 0x7F, sizeof skill);
    skill.construct();
    EXPECT_EQ(0, skill.skillId);
    // Looks far into the text, since clearing just its first character would already make it read
    // as empty.
    EXPECT_EQ('\0', skill.className[31]);
    ShopDiamondData row;
    row.kind = 3;
    row.construct();
    EXPECT_EQ(0, row.kind);
}

}  // namespace
}  // namespace VeyGame
