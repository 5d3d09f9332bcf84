/*
 * Checks the built-in sound and particle names, the sound delay and base tables, and the digest
 * lists read by DataEncryptor. The table tests enter a fixture folder, load one table group
 * through ConfigCenter by its bit and compare values. The digest tests compare stored digests with
 * freshly computed MD5 values, then feed hand-made list files to the reader. The fixture's
 * TearDown also drops the UserImageMgr that the base table test creates.
 */
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "Core/TalumMD5.h"
#include "DataEncryptor.h"
#include "GameBaseConfig.h"
#include "ParticleConfig.h"
#include "SoundConfig.h"
#include "UserImageMgr.h"

namespace VeyGame {
namespace {

class SoundBaseDigestTest : public ConfigTest {
protected:
    void TearDown() override {
        // Tests that never create the manager get here with a null pointer, which delete accepts.
        // Clearing self keeps the next test from seeing a dead object.
        delete UserImageMgr::self;
        UserImageMgr::self = nullptr;
        ConfigTest::TearDown();
    }
};

TEST_F(SoundBaseDigestTest, BuiltInSoundNames) {
    SoundConfig::InitCfg();
    SoundConfig::InitCfg();  // again: the same names
    struct Case {
        int n;
        const char* file;
    };
    // Numbers without a sound, such as 0, and numbers outside the table, such as 210 and -1, give
    // an empty name instead of failing.
    const Case sfx[] = {{5, "Sound/UI_comfirm.ogg"},
                        {6, "Sound/UI_cancel.ogg"},
                        {19, "Sound/UI_normalpopup.ogg"},
                        {0, ""},
                        {140, "Sound/UI_touch.ogg"},
                        {209, "Sound/UI_starrewardbox.ogg"},
                        {210, ""},
                        {-1, ""}};
    for (const Case& c : sfx) {
        EXPECT_EQ(c.file, SoundConfig::GetSfxSound(c.n)) << c.n;
    }
    EXPECT_EQ("", SoundConfig::GetBgmSound(0));
    EXPECT_EQ("Sound/loginchristmas.ogg", SoundConfig::GetBgmSound(6));
    EXPECT_EQ("", SoundConfig::GetBgmSound(7));
    ParticleConfig::InitCfg();
    EXPECT_EQ("Game/Particle/effect_levelup.particle", ParticleConfig::GetSource(2));
    EXPECT_EQ("", ParticleConfig::GetSource(6));
}

TEST_F(SoundBaseDigestTest, SoundDelaysKeepTheFirstRecord) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x10);
    EXPECT_EQ(120, centre.GetSFXConfig()->GetSoundDelayConfig("Sound/G_bomb.ogg"));
    EXPECT_EQ(50, centre.GetSFXConfig()->GetSoundDelayConfig("Sound/not_an_effect.ogg"));
    EXPECT_EQ(0, centre.GetSFXConfig()->GetSoundDelayConfig("Sound/S_bomb.ogg"));
}

TEST_F(SoundBaseDigestTest, BaseTableWaitingTimesAndAvatarLifetime) {
    // The manager has to be there before the load, since loading the base table hands the avatar
    // lifetime on to it.
    UserImageMgr::Create();
    EXPECT_EQ(86400, UserImageMgr::self->GetCacheLifetime());
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x2);
    const GameBaseConfig& base = *centre.GetGameBaseConfig();
    EXPECT_EQ("http://127.0.0.1/about", base.GetText(1));  // the last record stands
    EXPECT_EQ("http://127.0.0.1/v=#ver#", base.GetText(10));
    EXPECT_FLOAT_EQ(0.75f, base.GetTutorialValue());
    EXPECT_FLOAT_EQ(86400.0f, base.GetAvatarLifetime());
    EXPECT_EQ(86400, UserImageMgr::self->GetCacheLifetime());
    // Counts past the third keep the third waiting time, so 9 gives 30 like 3; zero and negative
    // counts wait 0.
    const std::pair<int, int> waits[] = {{1, 5}, {2, 10}, {3, 30}, {9, 30}, {0, 0}, {-4, 0}};
    for (const auto& w : waits) {
        EXPECT_EQ(w.second, base.GetWaitingTime(w.first)) << w.first;
    }

    // A missing table changes nothing and hands the lifetime it has on again.
    UserImageMgr::self->SetCacheLifetime(5);
    GameBaseConfig fresh;
    fresh.LoadCfg("GenedBin/client/missing.bin");
    // The 5 set above is replaced by 0, the lifetime a fresh GameBaseConfig starts with.
    EXPECT_EQ(0, UserImageMgr::self->GetCacheLifetime());
    EXPECT_EQ(0, fresh.GetWaitingTime(1));
    EXPECT_FLOAT_EQ(0.8f, fresh.GetTutorialValue());
}

std::string FileBytes(const std::string& path) {
    // Stream buffer iterators copy raw bytes, so white space and zeros survive. A file that cannot
    // be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SoundBaseDigestTest, DigestsAgreeWithTheTool) {
    Enter("digest");
    DataEncryptor digests;
    ASSERT_TRUE(digests.IsLoaded());
    EXPECT_EQ(2, digests.GetOrderIndex());
    const auto& entries = digests.GetEntries();
    // Stops here on a wrong count, because the loop below indexes two entries.
    ASSERT_EQ(2u, entries.size());
    const char* files[] = {"GenedBin/client/LBSMessageCfg.bin", "GenedBin/client/LoginTipData.bin"};
    const std::uint16_t ids[] = {6, 24};  // positions in the schema's file list
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(files[i]);
        EXPECT_EQ(ids[i], entries[i].id);
        const std::string bytes = FileBytes(files[i]);
        Talum::TalumMD5 md5(bytes.data(), bytes.size());
        ASSERT_NE(nullptr, entries[i].md5);
        EXPECT_EQ(0, std::memcmp(md5.GetDigest(), entries[i].md5.get(), 16));
        // An entry carries two digests: md5 covers the file's content, while hash is the MD5 text
        // of its path string.
        EXPECT_EQ(Talum::TalumMD5(files[i], std::strlen(files[i])).GetMD5(), entries[i].hash);
    }
}

TEST_F(SoundBaseDigestTest, DigestFileSizesMustAgree) {
    struct Case {
        std::string list;
        std::string second;
        bool loaded;
        std::size_t entries;
    };
    const std::string zero(2, '\0');
    // A list starts with the 16-bit filler length L, another 16-bit number, L filler bytes and the
    // 16-bit count C. Each entry adds a 16-bit id and 32 digits here, and 32 characters in the
    // second file. With L = 0 and C = 1 the list is 6 + 2 + 32 = 40 bytes long. "0000000f" reads
    // backwards as "f0000000", so its last character is the high digit of the first byte.
    const Case cases[] = {
        {zero + zero + zero, "", true, 0},                         // L = 0, C = 0
        {zero + zero + zero + "x", "", false, 0},                  // one byte too long
        {std::string("\xFF\xFF", 2) + zero + zero, "", false, 0},  // negative filler length
        {std::string("\x02\x00", 2) + zero + "ab" + zero, "", true, 0},
        // One entry (id 5) in plain order: each quarter of the text stored backwards.
        {zero + zero + std::string("\x01\x00\x05\x00", 4) + "0000000f" + std::string(24, '0'), std::string(32, 'x'),
         true, 1},
        {zero + zero + std::string("\x01\x00\x05\x00", 4) + "000000g0" + std::string(24, '0'), std::string(32, 'x'),
         false, 0},  // a bad low digit of the first byte
        {zero + zero + std::string("\x01\x00\x05\x00", 4) + "0000000g" + std::string(24, '0'), std::string(32, 'x'),
         false, 0},  // a bad high digit
    };
    for (const Case& c : cases) {
        // A copy is entered because both list files are overwritten below.
        EnterCopy("digest");
        // The temporary streams close at the end of their statements, so both files are complete
        // before DataEncryptor reads them.
        std::ofstream(DataEncryptor::MD5_FILE_PATH, std::ios::binary) << c.list;
        std::ofstream(DataEncryptor::SHA1_FILE_PATH, std::ios::binary) << c.second;
        DataEncryptor digests;
        EXPECT_EQ(c.loaded, digests.IsLoaded());
        EXPECT_EQ(c.entries, digests.GetEntries().size());
        // Leaves this case's copy before the next one is entered. The fixture calls it once more
        // after the last case, so it has to bear a repeated call.
        ConfigTest::TearDown();
    }
}

TEST(DigestOrderTest, UnscrambleUndoesEveryOrder) {
    // Stored forms written by tools/gen_tables for the text "0123456789abcdefghijklmnopqrstuv".
    const std::string plain = "0123456789abcdefghijklmnopqrstuv";
    // The text is cut into four quarters of eight, each stored reversed. Order 0 keeps the
    // quarters in place, order 1 stores them as 2, 3, 4, 1 and order 3 as 4, 1, 2, 3. Order 4
    // shares the stored form of order 1.
    EXPECT_EQ(plain, DataEncryptor::Unscramble(0, "76543210fedcba98nmlkjihgvutsrqpo", 32));
    EXPECT_EQ(plain, DataEncryptor::Unscramble(1, "fedcba98nmlkjihgvutsrqpo76543210", 32));
    EXPECT_EQ(plain, DataEncryptor::Unscramble(4, "fedcba98nmlkjihgvutsrqpo76543210", 32));
    EXPECT_EQ(plain, DataEncryptor::Unscramble(3, "vutsrqpo76543210fedcba98nmlkjihg", 32));
}

}  // namespace
}  // namespace VeyGame
