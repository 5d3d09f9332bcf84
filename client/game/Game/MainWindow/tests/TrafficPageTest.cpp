// The traffic statistics page opened by the lobby's controller from the settings, drawing the traffic
// log's fortnight of the signed-in player (a log file written in the data root), and closing back to
// the settings.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IconId.h"
#include "LobbyTestSupport.h"
#include "NetDataLog.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "UserImageMgr.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_StaticBinder.h"
#include "ZoCSSocketService.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;

// Checks the traffic page's drawing against a log file the test writes itself. StoreFortnight asks
// the log for its days, writes the wanted bytes under those same days and returns them.
// OpenFromTheSettings then goes through the settings to the page, which has to come after the file
// is written. Labels are read by name or through a binder bound to the page, while bars are
// measured from their rendered position and size. One test hands its entries straight to
// ShowEntries to get counts the log would not give.
class TrafficPageTest : public LobbyTest::LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the sign-in would run on a lobby that was never built.
        if (HasFatalFailure()) return;
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // The traffic counted since the last look is none.
    static void NoNewTraffic() {
        // Clears the running counters, so that the exact figures expected below come from the
        // written file and not from bytes counted while the scene ran.
        ZoCSSocketService* session = ZoCSSocketService::GetInstance();
        session->mSendBytes[1] = session->mRecvBytes[1] = 0;
        if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearTraffic();
    }
    // The log's fortnight for the player: its days, with the bytes of each as given (all 0 when
    // bytes is empty), written to the player's log file; returns the days.
    std::vector<NetDataInfo> StoreFortnight(const std::vector<std::uint32_t>& bytes) {
        NoNewTraffic();
        std::vector<NetDataInfo> days;
        NetDataLog* log = NetDataLog::GetInstance();
        // The days are taken from the log before the file is replaced, so the Time and Day written
        // below are the log's own.
        log->GetNetData(days);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<NetData><Account Name=\"" +
                          VeyGame::SignedInPlayer()->GetOpenId() + "\">";
        for (std::size_t i = 0; i < days.size(); ++i) {
            // Days past the end of bytes get 0, and values past the last day are dropped.
            const std::uint32_t data = i < bytes.size() ? bytes[i] : 0;
            xml += "<Node Time=\"" + std::to_string(days[i].time) + "\" Day=\"" + std::to_string(days[i].day) +
                   "\" Data=\"" + std::to_string(data) + "\" />";
        }
        xml += "</Account></NetData>";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the page can read it.
        std::ofstream(log->GetFilePath(VeyGame::SignedInPlayer()->GetOpenId()), std::ios::binary) << xml;
        return days;
    }
    // The settings page has sent the player on to the traffic page.
    StatisticImpl* OpenFromTheSettings() {
        mLobby->EnterSetting();
        // Cleared again here because signing in or opening the settings may have counted traffic
        // since the file was written.
        NoNewTraffic();
        mLobby->EnterNetData();
        return Page<StatisticImpl>(PanelType_Statistic);
    }
    static float Height(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS).y; }
    static float Top(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS).y; }
};

TEST_F(TrafficPageTest, TheBarsScaleToTheBusiestDayWhichGetsTheMarker) {
    constexpr std::uint32_t kKilobytes100 = 100 * 1024;
    constexpr std::uint32_t kMegabytes2 = 2 * 1024 * 1024;
    struct Case {
        const char* name;
        std::vector<std::uint32_t> bytes;
        const char* scale;
        int marked;  // -1: no marker
        bool none;
    };
    // The scale is not one fixed multiple of the peak: 100 KB is 0.098 MB and gives 0.49, five
    // times as much, while 2 MB gives 2.40, or 1.2 times. A peak on the first day scales the bars
    // but gets no marker. The single byte on the eighth day tests the limit below which no bar is
    // drawn.
    const Case cases[] = {
        {"no traffic", {}, "0.00MB", -1, true},
        {"a 100 KB peak", {0, 5000, 0, 0, 0, 0, 0, 1, kKilobytes100, 20000}, "0.49MB", 8, false},
        {"a 2 MB peak", {0, 0, 0, 0, kMegabytes2, 0, 0, 0, 0, 0, 0, 0, 0, kKilobytes100}, "2.40MB", 4, false},
        {"the peak on the first day", {kKilobytes100, 1000}, "0.49MB", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NetDataInfo> days = StoreFortnight(c.bytes);
        ASSERT_EQ(14u, days.size());
        StatisticImpl* page = OpenFromTheSettings();
        ASSERT_NE(nullptr, page);
        VeyUI_StaticBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(page->mVisible);
        EXPECT_EQ(c.scale, Label("lab_Number"));
        EXPECT_EQ(c.none, Shown("lab_nouse"));
        float scaleTop = 0.0f;
        // Reads the number and stops at the "MB", so "0.49MB" gives 0.49. This is the rounded
        // figure, one reason the heights are compared with a tolerance.
        std::sscanf(c.scale, "%f", &scaleTop);
        for (std::size_t i = 0; i < 14; ++i) {
            const StatisticImpl::ControlInfo& bar = page->Bars()[i];
            const std::uint32_t bytes = i < c.bytes.size() ? c.bytes[i] : 0;
            EXPECT_EQ(std::to_string(days[i].day), shown.lab_bar[i]->GetTextA()) << i;
            // A day of 0 or 1 byte has no bar and no cap.
            const float expected = bytes <= 1 ? 0.0f : bytes / 1048576.0f / scaleTop * bar.barSize.y;
            // For 2 MB on a scale of 2.40 the bar takes 2 / 2.4, about 0.83 of its full height.
            // With no traffic the scale is 0, but the 0-or-1-byte branch is taken first, so
            // nothing is divided by it.
            EXPECT_NEAR(expected, Height(bar.bar), 1.5f) << i;
            // A shorter bar must start lower, keeping its lower edge at barPos.y + barSize.y.
            EXPECT_NEAR(bar.barPos.y + bar.barSize.y, Top(bar.bar) + Height(bar.bar), 1.0f) << "the bottom stays " << i;
            EXPECT_EQ(bytes > 1, bar.top->mVisible) << i;
            if (bytes > 1) {
                // The cap sits directly on the bar, its lower edge at the bar's top.
                EXPECT_NEAR(Top(bar.bar) - bar.topSize.y, Top(bar.top), 1.0f) << i;
            }
            EXPECT_EQ(static_cast<int>(i) == c.marked, bar.flo->mVisible) << i;
        }
        // The guard keeps -1 from being used as an index into the bars.
        if (c.marked >= 0) {
            const StatisticImpl::ControlInfo& bar = page->Bars()[c.marked];
            // The marker stands on the cap and overlaps it by 2 units, hence the + 2.
            EXPECT_NEAR(Top(bar.bar) - bar.topSize.y - bar.floSize.y + 2.0f, Top(bar.flo), 1.0f);
            EXPECT_TRUE(PageTest::ShowsIcon(bar.flo, VeyGame::kIconTrafficPeak)) << "the peak's mark at its size";
        }
        // Converted to a string because comparing two const char pointers would compare addresses,
        // not text.
        if (std::string(c.name) == "a 100 KB peak") {
            EXPECT_TRUE(Snapshot("traffic"));
        }
        // Hidden so that the next case opens the page anew and reads its own file.
        page->Hide(false);
    }
}

TEST_F(TrafficPageTest, TodaysUseHasAFloorAndTheLastWeekTotalIsFilledButHidden) {
    // An empty fortnight is stored just to learn the log's days, among which today's entry is then
    // looked up.
    const std::vector<NetDataInfo> probe = StoreFortnight({});
    std::size_t today = 0;
    const std::int64_t now = VeyGame::Player::GetDeviceTime();
    for (std::size_t i = 0; i < probe.size(); ++i) {
        // The match is on the exact time value, not on the calendar day.
        if (probe[i].time == static_cast<std::int32_t>(now)) today = i;
    }
    const struct {
        std::uint32_t bytes;
        // One byte would round to 0.00 but must show as 0.01, whereas 0 bytes stays 0.00. 10 KB is
        // 0.0098 MB and rounds to 0.01 by itself; 3 * 1048576 / 2 is exactly 1.5 MB.
        const char* shown;
    } kToday[] = {{0, "0.00MB"}, {1, "0.01MB"}, {10 * 1024, "0.01MB"}, {3 * 1048576 / 2, "1.50MB"}};
    for (const auto& c : kToday) {
        SCOPED_TRACE(c.bytes);
        std::vector<std::uint32_t> bytes(14, 0);
        bytes[today] = c.bytes;
        // These 2 MB must appear in the last-week total and stay out of the figure checked against
        // today's bytes.
        bytes[0] = 2 * 1048576;  // last week
        StoreFortnight(bytes);
        StatisticImpl* page = OpenFromTheSettings();
        ASSERT_NE(nullptr, page);
        VeyUI_StaticBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        EXPECT_EQ(c.shown, Label("lab_ThisWeekText"));
        // Read through the binder because the label is hidden yet must still hold its text.
        EXPECT_EQ("2.00MB", shown.lab_LastWeekText->GetTextA());
        EXPECT_FALSE(Shown("lab_LastWeekText"));
        if (c.bytes == 3 * 1048576 / 2) {
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Snapshot("traffic-today"));
        }
        page->Hide(false);
    }
}

TEST_F(TrafficPageTest, MoreEntriesThanBarsDrawOnlyFourteenAndFewerLeaveTheRest) {
    StoreFortnight({});
    StatisticImpl* page = OpenFromTheSettings();
    ASSERT_NE(nullptr, page);
    VeyUI_StaticBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    std::vector<NetDataInfo> many(20);
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].day = static_cast<std::int32_t>(i + 1);
        many[i].data = 1048576;
    }
    many[17].data = 4 * 1048576;  // the peak lies past the bars: no bar shows it
    page->ShowEntries(many);
    // The scale comes from all twenty entries: 4 MB times 1.2 is 4.80. The fourteen drawn days
    // alone, at 1 MB each, would give 1.20.
    EXPECT_EQ("4.80MB", shown.lab_Number->GetTextA());
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(std::to_string(i + 1), shown.lab_bar[i]->GetTextA());
        EXPECT_FALSE(page->Bars()[i].flo->mVisible);
    }
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("traffic-twenty-entries"));
    // Three entries redraw three bars; the others keep their drawing.
    const float fourth = Height(page->Bars()[3].bar);
    std::vector<NetDataInfo> few(many.begin(), many.begin() + 3);
    // Makes the second of the three entries the peak, so the scale drops to 2 MB times 1.2 and the
    // marker goes to the second bar.
    few[1].data = 2 * 1048576;
    page->ShowEntries(few);
    EXPECT_EQ("2.40MB", shown.lab_Number->GetTextA());
    EXPECT_TRUE(page->Bars()[1].flo->mVisible);
    // Compared exactly, since a bar that is not redrawn keeps the very height it had on the 4.80
    // scale.
    EXPECT_EQ(fourth, Height(page->Bars()[3].bar));
    EXPECT_EQ("4", shown.lab_bar[3]->GetTextA());
}

TEST_F(TrafficPageTest, TheCloseButtonFadesTheCardAndReturnsToTheSettings) {
    StoreFortnight({0, 0, 0, 0, 0, 0, 0, 0, 50000});
    StatisticImpl* page = OpenFromTheSettings();
    ASSERT_NE(nullptr, page);
    VeyUI_StaticBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    auto* settings = Page<VeyGameSettingUIImpl>(PanelType_Setting);
    ASSERT_NE(nullptr, settings);
    EXPECT_FALSE(settings->mVisible) << "the traffic page took the settings' place";
    // While the card pops in, the close button does nothing.
    ASSERT_TRUE(Press("btn_Closed"));
    // One frame is enough to see whether the press was taken, and leaves the card still coming in.
    Frames(1);
    EXPECT_TRUE(page->mVisible);
    EXPECT_TRUE(shown.pan_Static->mVisible);
    // Its picture once the card has come in whole, still open.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(shown.pan_Static->mVisible);
    EXPECT_TRUE(Snapshot("traffic-close-while-opening"));
    // The same press now works, because Settle has let the opening finish.
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_TRUE(settings->mVisible);
    // Closing goes back one step, to the settings, and not on to the lobby's main window.
    EXPECT_FALSE(mLobby->mMainWindow->mVisible);

    // Opened again, the card shows again.
    page = OpenFromTheSettings();
    ASSERT_TRUE(Settle());
    // The binder is not bound again, so this also relies on the reopened page keeping the controls
    // bound at the first opening.
    EXPECT_TRUE(shown.pan_Static->mVisible);
    // The ninth day is the one stored with traffic, 50000 bytes.
    EXPECT_TRUE(Shown("pic_bar9"));
}

}  // namespace
