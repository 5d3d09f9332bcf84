/*
 * Checks how loading group 0x40 turns the server table into addresses, entries and one chosen
 * entry, and how a marker document or an update server setting changes the outcome. Markers,
 * settings, the log and the screen-log callback must be in place before the load, because the load
 * is what reads or calls them. Several of these are static and outlast a test, so the teardown
 * resets them before the base class frees the centre.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "DeveloperSwitch.h"
#include "GameLog.h"
#include "ServerConfig.h"
#include "TempHome.h"

namespace VeyGame {
namespace {

class ServerConfigTest : public ConfigTest {
protected:
    // The screen-log line as the server choice last wrote it.
    static inline std::int32_t sLine = 0;

    // The marker test also calls this by hand after each row, so it must bear being run twice. The
    // pointers are null by then, and the base class changes back to the same absolute directory
    // again.
    void TearDown() override {
        delete GameLog::self;
        GameLog::self = nullptr;
        ServerConfig::sSetScreenLogLine = nullptr;
        ServerConfig::SetUpdateServerSetting("");
        ConfigTest::TearDown();
    }

    // Loads the server group with a game object whose screen-log line is line before.
    ServerConfig& Load(const std::string& fixture, std::int32_t line = 7) {
        // Set before the load, which writes the line through the callback. The callback stores it
        // in a static, so it needs no access to the test object.
        sLine = line;
        ServerConfig::sSetScreenLogLine = [](std::int32_t written) { sLine = written; };
        Enter(fixture).LoadConfig(0x40);
        ServerConfig* servers = ConfigCenter::self->GetServerConfig();
        EXPECT_NE(servers, nullptr);
        return *servers;
    }

    std::vector<std::string> PanelLines() const {
        // A missing panel gets a line of its own, so a comparison can tell it from a panel that
        // has no lines.
        GameScreenLog* panel = GameLog::self != nullptr ? GameLog::self->GetScreenLog(kServerLogPanel) : nullptr;
        return panel != nullptr ? panel->mLines : std::vector<std::string>{"(no panel)"};
    }
};

TEST_F(ServerConfigTest, AddressesEntriesAndTheLastDefaultMark) {
    TempHome home;
    ServerConfig& servers = Load("servers");
    EXPECT_EQ(servers.GetServers().size(), 5u);
    ASSERT_EQ(servers.GetItems().size(), 3u);
    EXPECT_EQ(servers.GetItems()[1].mName, "Other");
    EXPECT_EQ(servers.GetItems()[1].mText, "Other entry");
    // Entries 0 and 2 both carry the default mark, and the last one wins.
    EXPECT_EQ(servers.GetChosenIndex(), 2);

    // The later record of id 1 replaced the first.
    const ServerInfo* first = servers.GetServer(0, kServerTypeIm);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mName, "Renamed");
    EXPECT_EQ(first->mHost, "10.0.0.9");
    EXPECT_EQ(first->mPort, 1009);
    EXPECT_EQ(first->mSpare, "");

    // GetCurrentServer looks in the chosen entry, here 2, while GetServer is told which entry to
    // look in.
    const ServerInfo* chat = servers.GetCurrentServer(kServerTypeChat);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->mHost, "10.0.0.9");
    const ServerInfo* update = servers.GetCurrentServer(kServerTypeUpdate);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->mPort, 1004);
    // Entry 2 names id 9 for guests, which no address has.
    EXPECT_EQ(servers.GetCurrentServer(kServerTypeGuest), nullptr);

    // Types outside the known ones and entries outside 0 to 2 give null, so callers must check the
    // pointer before use.
    EXPECT_EQ(servers.GetServer(0, 7), nullptr);
    EXPECT_EQ(servers.GetServer(0, -1), nullptr);
    EXPECT_EQ(servers.GetServer(3, 0), nullptr);
    EXPECT_EQ(servers.GetServer(-1, 0), nullptr);
}

TEST_F(ServerConfigTest, TheChooserChoosesOnlyEntriesTheTableHolds) {
    TempHome home;
    ServerConfig& servers = Load("servers");
    // With three entries 3 is the first index too high. A refused index leaves the earlier choice
    // of 2 as it was.
    for (std::int32_t refused : {-1, 3, 100}) {
        EXPECT_FALSE(servers.SetChosenIndex(refused)) << refused;
        EXPECT_EQ(servers.GetChosenIndex(), 2);
    }
    // The new choice counts at once, without another load: the current server now comes from entry
    // 0.
    ASSERT_TRUE(servers.SetChosenIndex(0));
    const ServerInfo* chosen = servers.GetCurrentServer(kServerTypeIm);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->mName, "Renamed");
}

TEST_F(ServerConfigTest, ACountBeyondTheRecordsMakesNoBlankEntriesAndNoMarkChoosesTheFirst) {
    TempHome home;
    // The header counts three entries; the file holds one.
    ServerConfig& servers = Load("servers_nomark");
    // Entries are made from the records read, not from the header's count, so asking for entry 2
    // below finds nothing.
    ASSERT_EQ(servers.GetItems().size(), 1u);
    EXPECT_EQ(servers.GetChosenIndex(), 0);
    EXPECT_EQ(servers.GetItems()[0].mName, "Only");
    EXPECT_EQ(servers.GetServer(2, kServerTypeUpdate), nullptr);
    // Type outside 0 to 3 looks up id -1.
    EXPECT_EQ(servers.GetServer(0, 4), nullptr);
}

TEST_F(ServerConfigTest, TheEntryCountIsCheckedAgainstTheRecordsPresent) {
    TempHome home;
    EnterCopy("servers");
    const std::string path = "GenedBin/client/ServerConfig.bin";
    const std::string original = FileBytes(path);
    // The count is patched in at bytes 12 to 15, so the file must be longer than 16 bytes for the
    // patch to stay inside it.
    ASSERT_GT(original.size(), 16u);
    struct Case {
        std::int32_t count;
        std::size_t items;
        bool cutShort;
    };
    // 16M once asked for 1.5 GB before a record was read.
    const Case cases[] = {{3, 3, false},         {0, 0, false},       {-1, 0, false},
                          {INT32_MIN, 0, false}, {16 << 20, 3, true}, {INT32_MAX, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::string bytes = original;
        std::memcpy(&bytes[12], &c.count, sizeof c.count);
        WriteFileBytes(path, bytes);
        // Each row needs a new centre that reads the patched file. It is replaced by hand because
        // the full teardown would also delete the private copy and leave its directory.
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        ConfigCenter::Create();
        // Only the load is captured, and the capture is ended in each row before the next one
        // begins, as gtest allows one at a time.
        testing::internal::CaptureStderr();
        ConfigCenter::self->LoadConfig(0x40);
        const std::string log = testing::internal::GetCapturedStderr();
        const ServerConfig* servers = ConfigCenter::self->GetServerConfig();
        ASSERT_NE(servers, nullptr);
        EXPECT_EQ(c.items, servers->GetItems().size());
        // Room is made for no more than the records present, so a count of INT32_MAX must not lead
        // to a huge reservation.
        EXPECT_LE(servers->GetItems().capacity(), 3u);
        EXPECT_EQ(c.cutShort, log.find("XpkBinLoader: table file the current table is cut short before its last "
                                       "record\n") != std::string::npos)
            << log;
    }
}

TEST_F(ServerConfigTest, TheMarkerChoosesAnEntryAndShowsItInPanel100) {
    ASSERT_TRUE(DeveloperSwitchesBuilt());
    struct Case {
        const char* marker;
        int chosen;
        std::vector<std::string> lines;
    };
    // The marker's text is stripped of blanks and line ends before it is compared with entry
    // names. The lines show that text and not the name of the entry: "NoSuchEntry" is printed in
    // front of the addresses of entry 2, which the default mark chose.
    const Case cases[] = {
        // Entry 1 is chosen although entries 0 and 2 carry the default mark.
        {"Other\n",
         1,
         {"Cp: (Other10.0.0.5 : 1005)", "Ko: (Other10.0.0.5 : 1005)", "Guest: (Other10.0.0.5 : 1005)",
          "Update: (Other10.0.0.5 : 1005)"}},
        // "Default" searches nothing; a type without a server leaves its line unset.
        {" \t Default\r\n",
         2,
         {"Cp: (Default10.0.0.9 : 1009)", "Ko: (Default10.0.0.2 : 1002)", "", "Update: (Default10.0.0.4 : 1004)"}},
        {"NoSuchEntry\n",
         2,
         {"Cp: (NoSuchEntry10.0.0.9 : 1009)", "Ko: (NoSuchEntry10.0.0.2 : 1002)", "",
          "Update: (NoSuchEntry10.0.0.4 : 1004)"}},
    };
    for (const Case& c : cases) {
        TempHome home;
        home.WriteDocument(kBackupServerMarker, c.marker);
        // The log must exist before the load, which creates the panel in it.
        GameLog::Create();
        ServerConfig& servers = Load("servers");
        EXPECT_EQ(servers.GetChosenIndex(), c.chosen) << c.marker;
        EXPECT_EQ(PanelLines(), c.lines) << c.marker;
        GameScreenLog* panel = GameLog::self->GetScreenLog(kServerLogPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->mRect.left, 20);
        EXPECT_EQ(panel->mRect.top, 10);
        EXPECT_EQ(panel->mRect.right, 660);
        EXPECT_EQ(panel->mRect.bottom, 40);
        // The frame-rate line joins the server panel.
        EXPECT_EQ(sLine, kServerLogPanel) << c.marker;
        // Clears the log and the centre, so that the next row cannot pass on the panel or the
        // choice of this one.
        TearDown();
    }
}

TEST_F(ServerConfigTest, WithoutAMarkerNoPanelIsMade) {
    TempHome home;
    // With a log present, a missing panel can only come from the missing marker.
    GameLog::Create();
    // As after an earlier load that showed the panel: the reload takes the line back.
    ServerConfig& servers = Load("servers", kServerLogPanel);
    EXPECT_EQ(servers.GetChosenIndex(), 2);
    EXPECT_EQ(GameLog::self->GetScreenLog(kServerLogPanel), nullptr);
    EXPECT_EQ(sLine, 0);
}

// The update server's setting replaces only the chosen entry's update server, and a text that is not
// a host and a port is refused without touching the one set before.
TEST_F(ServerConfigTest, TheUpdateServerSettingPointsOnlyTheUpdateServerAtIt) {
    TempHome home;
    ASSERT_TRUE(ServerConfig::SetUpdateServerSetting("127.0.0.1:40123"));
    // The text needs a host, a colon and a port from 1 to 65535 with nothing after it. 40123 is
    // still in force after these seven, as the load below shows.
    for (const char* refused : {"127.0.0.1", ":80", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "h:-1", "h:8x"}) {
        EXPECT_FALSE(ServerConfig::SetUpdateServerSetting(refused)) << refused;
    }
    ServerConfig& servers = Load("servers");
    const ServerInfo* update = servers.GetCurrentServer(kServerTypeUpdate);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->mHost, "127.0.0.1");
    EXPECT_EQ(update->mPort, 40123);
    const ServerInfo* chat = servers.GetCurrentServer(kServerTypeChat);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->mHost, "10.0.0.9") << "the game servers stay the table's";
    EXPECT_FALSE(ServerConfig::HasGameServerSetting());

    ASSERT_TRUE(ServerConfig::SetUpdateServerSetting(""));
    // The setting is applied while the group loads, so clearing it shows only after another load.
    ConfigCenter::self->LoadConfig(0x40);
    ServerConfig& again = *ConfigCenter::self->GetServerConfig();
    ASSERT_NE(again.GetCurrentServer(kServerTypeUpdate), nullptr);
    EXPECT_EQ(again.GetCurrentServer(kServerTypeUpdate)->mPort, 1004) << "cleared: the table's again";
}

}  // namespace
}  // namespace VeyGame
