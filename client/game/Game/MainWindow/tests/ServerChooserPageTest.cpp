// The developer's server chooser in the server list world (which nothing in the game's flow enters:
// the test loads it through the world loader), over a server table of three entries written by the
// test: the first the harness's fake server, the second without a game server, the third a second
// fake server on loopback.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "ConfigTableRecords.h"
#include "FakeGameServer.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "ServerConfig.h"
#include "ServerListComp.h"
#include "ServerListWnd.h"
#include "WorldLoader.h"
#include "XpkBinLoader.h"
#include "ZoCSSocketService.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"
#include "ZoGUIToggle.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

// Writes a table file in the generated tables' form: the 140-byte header, then the records.
template <class Record>
bool WriteChooserTable(const std::string& path, const std::vector<Record>& records) {
    // Binary mode keeps the record bytes exact on platforms that translate line ends in text
    // files.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // Zero-filled, so the header bytes behind the four fields below go out as zeros.
    unsigned char header[XpkBinLoader::kHeaderSize] = {};
    // Four 32-bit values fill the first 16 bytes. The second is the compiled size of Record and
    // the fourth the record count, 2 for the address table and 3 for the entry table, so both
    // follow the data passed in.
    const std::int32_t fields[] = {XpkBinLoader::kFormatVersion, static_cast<std::int32_t>(sizeof(Record)), 1,
                                   static_cast<std::int32_t>(records.size())};
    std::memcpy(header, fields, sizeof fields);
    bool written = std::fwrite(header, sizeof header, 1, file) == 1;
    // Each record is written as its raw memory, so Record has to be a plain struct without
    // pointers or owning members. After one failed write the && skips the remaining ones.
    for (const Record& record : records) written = written && std::fwrite(&record, sizeof record, 1, file) == 1;
    // The close comes first in the condition, so it happens even after a failed write, and a
    // failure to flush the buffered bytes also gives false.
    return std::fclose(file) == 0 && written;
}

// One address record on loopback. Entries built here differ in id, name and port only, so the port
// is what tells two servers apart.
ServerListData ChooserAddress(std::int32_t id, const char* name, int port) {
    ServerListData record{};
    record.id = id;
    // snprintf cuts a name that is too long for the field and still ends it with a zero.
    std::snprintf(record.name, sizeof record.name, "%s", name);
    std::snprintf(record.host, sizeof record.host, "127.0.0.1");
    record.port = port;
    return record;
}

// One chooser entry that refers to an address record by id. The text is derived from the name:
// "Local" gives "Local servers".
ServerConfigData ChooserEntry(const char* name, std::int32_t id, std::int32_t mark) {
    ServerConfigData record{};
    std::snprintf(record.name, sizeof record.name, "%s", name);
    std::snprintf(record.text, sizeof record.text, "%s servers", name);
    // Every slot gets the same id, so the entry leads to the same server whichever slot is read.
    for (std::int32_t& server : record.serverIds) server = id;
    record.defaultMark = mark;
    return record;
}

// Adds a second fake server to the harness's own, so that a test can tell by the receiver which
// entry a log-in used.
class ServerChooserPageTest : public PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        // A failed ASSERT in the base set-up returns from that function only; without this check
        // the second server would be started on a harness that is not ready.
        if (HasFatalFailure()) return;
        mSecond = std::make_unique<FakeGameServer>(true);
        ASSERT_TRUE(mSecond->Started());
        // Both servers work from the harness's sample.
        mSecond->UseSampleData(Sample());
    }
    void TearDown() override {
        // The harness goes down first, so the second server is still there for a client that may
        // be connected to it.
        PageHarness::TearDown();
        mSecond.reset();
    }
    // The three entries: the harness's server (the table's choice, which the harness points at
    // its fake server), one naming no known server and the second fake server.
    void LoadThreeServers() {
        // Needs the running second server, because its port is written into the table. An ASSERT
        // that fails in here ends only this helper.
        const std::string list = mDataRoot + "/ChooserList.bin";
        const std::string config = mDataRoot + "/ChooserConfig.bin";
        ASSERT_TRUE(WriteChooserTable<ServerListData>(
            list, {ChooserAddress(1, "Local", 8001), ChooserAddress(31, "Second", mSecond->Port())}));
        // Id 99 is in neither address record (1 and 31), which makes "Lost" the entry without a
        // server. Only "Local" carries the mark.
        ASSERT_TRUE(WriteChooserTable<ServerConfigData>(
            config, {ChooserEntry("Local", 1, 1), ChooserEntry("Lost", 99, 0), ChooserEntry("Second", 31, 0)}));
        ConfigCenter::self->GetServerConfig()->LoadCfg(list.c_str(), config.c_str());
        // Three items mean that the entry with the unknown id is kept and not dropped while
        // loading.
        ASSERT_EQ(3u, ConfigCenter::self->GetServerConfig()->GetItems().size());
    }
    // Gives null if the world is not entered or does not settle, so callers assert the result
    // before using the page.
    ServerListWnd* EnterChooser() {
        const ::testing::AssertionResult entered = EnterWorld(LOAD_SERVERLIST);
        EXPECT_TRUE(entered);
        if (!entered || !Settle()) return nullptr;
        return ZoDynamicCast<ServerListWnd>(PanelCenter::self->GetPanel(PanelType_ServerList, false));
    }
    // The server list the page shows, read through its own binder.
    static ZoGUIListBoxCol* List(ServerListWnd& page) {
        VeyGame::ServerListBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &page));
        return shown.ServerList;
    }
    static ZoGUIControl* RowControl(ServerListWnd& page, int index, const char* name) {
        // A missing row gives null here, and so does a missing child of the row.
        ZoGUIListBoxAdvItem* row = List(page)->GetItem(static_cast<unsigned long>(index));
        return row != nullptr ? row->RecChildByName(name) : nullptr;
    }
    // One flag per row in row order; a row whose box is not found counts as not ticked.
    static std::vector<bool> Ticks(ServerListWnd& page) {
        std::vector<bool> ticks;
        for (unsigned long i = 0; i < List(page)->GetItemCount(); ++i) {
            auto* box = ZoDynamicCast<ZoGUICheckBox>(RowControl(page, static_cast<int>(i), "ServerChoose"));
            ticks.push_back(box != nullptr && box->mChecked);
        }
        return ticks;
    }
    // Frames until the second server has had a log-in (at most n).
    bool SecondServerLoggedInWithin(int n) {
        for (int i = 0; i < n; ++i) {
            // Looked at before each frame and once more after the last, so a log-in that arrives
            // in frame n still counts.
            if (!mSecond->ReceivedOf(100).empty()) return true;
            Frames(1);
        }
        return !mSecond->ReceivedOf(100).empty();
    }

    std::unique_ptr<FakeGameServer> mSecond;
};

TEST_F(ServerChooserPageTest, ATapOnTheThirdRowsLabelThenLoginReachesThatEntrysServer) {
    LoadThreeServers();
    ServerListWnd* page = EnterChooser();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_NE(nullptr, page->mServerListComp);
    EXPECT_TRUE(Shown("Cover"));
    ASSERT_TRUE(Press("OnlineEntrance"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("Cover"));

    ASSERT_TRUE(PageTest::Binds<VeyGame::ServerListBinder>(page));
    ASSERT_EQ(3u, List(*page)->GetItemCount());
    EXPECT_EQ((std::vector<bool>{true, false, false}), Ticks(*page)) << "the first row starts ticked";
    // The cast and the call need the label to exist; the row count asserted above makes rows 0 to
    // 2 valid.
    auto label = [&](int row) { return static_cast<ZoGUILabel*>(RowControl(*page, row, "ServerAddr"))->GetTextA(); };
    EXPECT_EQ("Setting    127.0.0.1", label(0)) << "the harness points the table's choice at its server";
    // This is the row of id 99.
    EXPECT_EQ("None Assert!", label(1));
    EXPECT_EQ("Second    127.0.0.1", label(2));

    PageTest::Tap(RowControl(*page, 2, "ServerAddr"));
    Frames(1);
    EXPECT_EQ((std::vector<bool>{false, false, true}), Ticks(*page));
    // The index counts from zero, so the third row is 2.
    EXPECT_EQ(2, page->mSelectedIndex);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("server_chooser"));

    // A tap on a row's own box ticks that row alone too.
    PageTest::Tap(RowControl(*page, 1, "ServerChoose"));
    Frames(1);
    EXPECT_EQ((std::vector<bool>{false, true, false}), Ticks(*page));
    EXPECT_EQ(1, page->mSelectedIndex);
    // Puts the tick back on the third entry, whose server the log-in below has to reach.
    PageTest::Tap(RowControl(*page, 2, "ServerChoose"));
    Frames(1);
    EXPECT_EQ((std::vector<bool>{false, false, true}), Ticks(*page));

    // Counted before the press, so the last check can show that the harness's server got no
    // further log-in.
    const std::size_t firstServerLogIns = Sent(PkgCS::kCmdAccountLoginReq).size();
    ASSERT_TRUE(Press("Login"));
    // Exactly one host: the chosen server is the only address left to connect to.
    ASSERT_EQ(1u, ZoCSSocketService::GetInstance()->GetHostInfoVec().size());
    EXPECT_EQ(mSecond->Port(), ZoCSSocketService::GetInstance()->GetHostInfoVec()[0].port);
    // The change of world and the connection take a number of frames; 600 is the upper limit and
    // the wait ends at the first log-in.
    EXPECT_TRUE(SecondServerLoggedInWithin(600)) << "the log-in world logs in to the chosen server";
    EXPECT_EQ(LOAD_LOGIN, Loader().GetCurrentType());
    EXPECT_EQ(firstServerLogIns, Sent(PkgCS::kCmdAccountLoginReq).size());
}

TEST_F(ServerChooserPageTest, LoginWithoutAnEntryAtTheTickDoesNothing) {
    // No table at all (and no game-server setting that would make an entry).
    ServerConfig::SetGameServerSetting("");
    ConfigCenter::self->GetServerConfig()->LoadCfg("GenedBin/client/none.bin", "GenedBin/client/none.bin");
    // The empty table has to be in place before the world is entered, as the page is then expected
    // to show no rows.
    ASSERT_TRUE(ConfigCenter::self->GetServerConfig()->GetItems().empty());
    ServerListWnd* page = EnterChooser();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::ServerListBinder>(page));
    EXPECT_EQ(0u, List(*page)->GetItemCount());
    ASSERT_TRUE(Press("OnlineEntrance"));
    ASSERT_TRUE(Settle());
    // A copy, so the comparison after the press is not made against the same vector.
    const std::vector<ZoHostInfo> before = ZoCSSocketService::GetInstance()->GetHostInfoVec();
    ASSERT_TRUE(Press("Login"));
    // Gives a change of world time to show itself before its absence is checked.
    Frames(3);
    EXPECT_EQ(LOAD_SERVERLIST, Loader().GetCurrentType());
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(before.size(), ZoCSSocketService::GetInstance()->GetHostInfoVec().size());
    EXPECT_TRUE(Snapshot("server_chooser_empty"));

    // A tick left past the end of a table that shrank.
    LoadThreeServers();
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end.
    page->mSelectedIndex = 3;
    ASSERT_TRUE(Press("Login"));
    Frames(3);
    EXPECT_EQ(LOAD_SERVERLIST, Loader().GetCurrentType());
    EXPECT_TRUE(mSecond->ReceivedOf(100).empty());
}

TEST_F(ServerChooserPageTest, TheOfflineButtonStartsTheLobbyWithoutAServer) {
    LoadThreeServers();
    ServerListWnd* page = EnterChooser();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press("OnlineEntrance"));
    ASSERT_TRUE(Settle());
    Frames(1);
    EXPECT_TRUE(Snapshot("server_chooser_offline"));
    ASSERT_TRUE(Press("OfflineLogin"));
    // Stops as soon as the lobby's world is current, after at most 30 frames; the check below then
    // fails if it never came.
    for (int i = 0; i < 30 && Loader().GetCurrentType() != LOAD_MAINWINDOW; ++i) Frames(1);
    EXPECT_EQ(LOAD_MAINWINDOW, Loader().GetCurrentType());
    EXPECT_TRUE(mSecond->ReceivedOf(100).empty());
}

}  // namespace
