// The lobby's broadcast strip on the fake server's five broadcast notices (priorities 9, 1, 5, 2 and
// 7), driven through the page harness: the order it scrolls them in, their passes, the seen reports
// (480), a second notice reply while one scrolls, and the speed indices.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "BoardCastImpl.h"
#include "ControlAdaptor.h"
#include "NoticeSystem.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class BroadcastStripPageTest : public PageHarness {
protected:
    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        Frames(5);
        return ::testing::AssertionSuccess();
    }
    static BoardCastImpl* Strip() {
        return ZoDynamicCast<BoardCastImpl>(PanelCenter::self->GetPanel(PanelType_BoardCast, false));
    }
    static std::vector<std::uint64_t> QueuedIds(const BoardCastImpl* strip) {
        std::vector<std::uint64_t> ids;
        for (const PkgCS::Notice& n : strip->mNotices) ids.push_back(n.tag.noticeId);
        return ids;
    }
    std::vector<std::uint64_t> ReportedIds() const {
        std::vector<std::uint64_t> ids;
        for (const auto& p : Sent(PkgCS::kCmdNoticePlayNtf)) {
            const PkgCS::CSNoticePlayNtf& seen = p->body.CSNoticePlayNtf;
            for (std::int32_t i = 0; i < seen.tagCount; ++i) ids.push_back(seen.tags[i].noticeId);
        }
        return ids;
    }
    // What the strip shows, read through its own binder.
    static VeyGame::BoardCastBinder Ui(BoardCastImpl* strip) {
        VeyGame::BoardCastBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, strip));
        return shown;
    }
    static float TextX(BoardCastImpl* strip) {
        const VeyGame::BoardCastBinder shown = Ui(strip);
        return shown.Context->mRenderPT.ToReal(shown.Context->mAcceptPTLS).x;
    }
};

// The strip lies in front of the lobby page and behind the pages that open over the lobby: a
// mailbox, a sign-in calendar or a shop shown over it covers it.
TEST_F(BroadcastStripPageTest, ThePagesThatOpenOverTheLobbyCoverTheStrip) {
    ASSERT_TRUE(InLobby());
    const auto& order = ZoGUIDesktop::sInstance->mChildren;  // front first
    auto place = [&order](PanelType type) -> long {
        const ZoGUIControl* page = PanelCenter::self->GetPanel(type, false);
        const auto found = std::find(order.begin(), order.end(), page);
        return page != nullptr && found != order.end() ? std::distance(order.begin(), found) : -1;
    };
    const long strip = place(PanelType_BoardCast);
    ASSERT_NE(-1, strip);
    ASSERT_NE(-1, place(PanelType_MainWindow));
    EXPECT_LT(strip, place(PanelType_MainWindow)) << "in front of the lobby page";
    for (PanelType over : {PanelType_MailBox, PanelType_EveryDayAward, PanelType_BuyShop}) {
        SCOPED_TRACE(over);
        // A page that waits for its first show is built in the place the lobby kept for it.
        PanelCenter::self->GetPanel(over, true);
        ASSERT_NE(-1, place(over));
        EXPECT_LT(place(over), strip) << "the page covers the strip";
    }
}

TEST_F(BroadcastStripPageTest, ThreeNoticesScrollByPriorityAndEachIsReportedOnceWhenItsPassesAreDone) {
    ASSERT_TRUE(InLobby());
    BoardCastImpl* strip = Strip();
    ASSERT_NE(nullptr, strip);
    ASSERT_EQ(5u, SignedInPlayer()->GetNoticeSystem()->GetBroadcastItem().size());
    EXPECT_EQ((std::vector<std::uint64_t>{2, 3, 1}), QueuedIds(strip)) << "the first three, lowest priority first";
    EXPECT_TRUE(strip->mVisible);
    EXPECT_TRUE(strip->mRunning);
    ASSERT_TRUE(PageTest::Binds<VeyGame::BoardCastBinder>(strip));
    EXPECT_EQ("Gold offers are cheaper this week.", Ui(strip).Context->GetTextA());
    Frames(20);
    Frames(1);
    // The band lies between the shared bar's panels and the lobby's top row, covering neither.
    const ZoGUIControl* band = Ui(strip).pan_Clip;
    const float bandTop = band->GetRenderRealPTAbs().y;
    const float bandBottom = bandTop + band->mRenderSZ.ToReal(band->mAcceptSZLS).y;
    for (const char* name : {"pan_Heart", "pan_Coin", "pan_Diamond"}) {
        const ZoGUIControl* panel = Find(PanelType_PuzzleCommonHead, name);
        ASSERT_NE(nullptr, panel) << name;
        EXPECT_LE(panel->GetRenderRealPTAbs().y + panel->mRenderSZ.ToReal(panel->mAcceptSZLS).y, bandTop) << name;
    }
    for (const char* name : {"lab_heart1", "btn_addheart", "btn_mailbox", "btn_Shop"}) {
        const ZoGUIControl* control = Find(PanelType_MainWindow, name);
        ASSERT_NE(nullptr, control) << name;
        EXPECT_GE(control->GetRenderRealPTAbs().y, bandBottom) << name;
    }
    EXPECT_TRUE(Snapshot("broadcast-strip"));

    // Until every notice has been reported: the two-pass one scrolls across twice before its report.
    int frames = 0;
    while (ReportedIds().size() < 3 && frames < 4000) {
        Frames(10);
        frames += 10;
    }
    EXPECT_EQ((std::vector<std::uint64_t>{2, 3, 1}), ReportedIds());
    EXPECT_TRUE(strip->mNotices.empty());
    Frames(20);
    EXPECT_FALSE(strip->mVisible) << "an empty queue hides the strip";
    EXPECT_EQ(3u, ReportedIds().size()) << "each notice is reported once";
}

TEST_F(BroadcastStripPageTest, ANoticeReplyWhileOneScrollsKeepsItFirstAndQueuesNothingTwice) {
    ASSERT_TRUE(InLobby());
    BoardCastImpl* strip = Strip();
    ASSERT_NE(nullptr, strip);
    Frames(30);
    ASSERT_TRUE(PageTest::Binds<VeyGame::BoardCastBinder>(strip));
    const float x = TextX(strip);
    // The server's list again, now led by an urgent notice.
    std::vector<PkgCS::Notice>& items = SignedInPlayer()->GetNoticeSystem()->GetBroadcastItem();
    PkgCS::Notice urgent = items.front();
    urgent.tag.noticeId = 99;
    urgent.value4 = -5;
    items.insert(items.begin(), urgent);
    strip->Start();
    EXPECT_EQ((std::vector<std::uint64_t>{2, 99, 3, 1}), QueuedIds(strip))
        << "the scrolling notice stays first; the urgent one leads the waiting ones; 1 and 2 are not queued twice";
    Frames(4);
    EXPECT_LT(TextX(strip), x) << "the scrolling text keeps moving";
    EXPECT_EQ("Gold offers are cheaper this week.", Ui(strip).Context->GetTextA());
    strip->Start();
    EXPECT_EQ(4u, strip->mNotices.size());
}

TEST_F(BroadcastStripPageTest, SpeedIndicesAboveTwoScrollAtTheFirstSpeed) {
    ASSERT_TRUE(InLobby());
    BoardCastImpl* strip = Strip();
    ASSERT_NE(nullptr, strip);
    const struct {
        std::uint8_t speed;
        float perStep;
    } kCases[] = {{0, 4.0f}, {1, 8.0f}, {2, 12.0f}, {5, 4.0f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        PkgCS::Notice notice = strip->mNotices.front();
        notice.flag2 = c.speed;
        strip->mNotices = {notice};
        strip->mRunning = false;
        strip->StartNextOneItem();
        BoardCastImpl::sElapsed = 0.0f;
        ASSERT_TRUE(PageTest::Binds<VeyGame::BoardCastBinder>(strip));
        const float start = TextX(strip);
        // 33 ms frames: a step falls on every second frame, the first on the third.
        Frames(7);
        EXPECT_FLOAT_EQ(start - 3 * c.perStep, TextX(strip));
    }
}

}  // namespace
