// The PvP page's rank list and the PvP stage panel through the page harness: the sample's PvP rank
// of 65 players (the player at place 45 on the second page, a landlord, players without PvP
// history, a computer rival last), paging, the own row's scroll, the row buttons and the stage
// panel its head-picture button opens.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "IconId.h"
#include "LobbyTestSupport.h"
#include "PVPBinder.h"
#include "PVPPlayerInfoImpl.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;
using PageRows::Row;
using PageRows::RowShown;
using PageRows::RowText;

// The sample: the rank page the first request brings (places 30 to 59), the player's place and
// row, the landlord's row, the friend without PvP history and the one with rounds won but no cups.
constexpr int kRankFirstPlace = 30;
constexpr int kRankOwnRow = 15;
constexpr int kRankLandlordRow = 4;
constexpr int kRankNoHistoryRow = 22;
constexpr int kRankNoCupsRow = 21;
constexpr const char* kRankOwnId = "PLAYER0001";
constexpr const char* kRankFirstId = "FRIEND0032";
constexpr unsigned kCmdRank = 300;
constexpr unsigned kCmdSetAttr = 705;
constexpr unsigned kCmdPoke = 469;
// Status word 4 of the switch request: 1 takes no challenges.
constexpr int kRankSwitchWord = 4;

// What the PvP stage panel shows, read through the test's own binder.
PVPStageInfoBinder StagePanelUi(PVPPlayerInfoImpl* page) {
    PVPStageInfoBinder shown;
    EXPECT_TRUE(PageTest::Binds(shown, page));
    return shown;
}

unsigned long PictureIndex(ZoGUIControl* row, const std::string& name) {
    auto* picture = FindControl<ZoGUIPictureCondition>(row, name);
    return picture != nullptr ? picture->mIndex : 999ul;
}

class PvpRankListTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // The finished challenges' reward prompt would cover the page once the lists are in.
        std::vector<SampleChallenge>& all = Sample().challenges;
        all.erase(std::remove_if(all.begin(), all.end(), [](const SampleChallenge& c) { return c.finished; }),
                  all.end());
    }
    static ChallengeRankImpl& Rank() { return *Page<ChallengeRankImpl>(PanelType_ChallengeRank); }
    // What the page shows, read through the test's own binding of its layout.
    static PVPBinder Shown() {
        PVPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Rank()));
        return shown;
    }
    static ZoGUIListBoxCol* List() { return Shown().pan_PVPRankList_ChallengeList; }
    static ChallengeSystem& Pvp() { return *VeyGame::SignedInPlayer()->GetChallengeSystem(); }
    static long RowHeight() {
        const ZoGUIListBoxAdvItem* item = List()->mItemTemplateCtrl;
        return static_cast<long>(item->mRenderSZ.ToReal(item->mAcceptSZLS).y);
    }

    // The lobby's PvP button, the match lobby's way to the PvP page, and the lists asked for as the
    // lobby asks for them.
    void OpenPvpPage() {
        EnterPvpPage();
        if (HasFatalFailure()) return;
        mLobby->ReqPvpServerInfo();
        Frames(4);
        ASSERT_EQ(30ul, List()->GetItemCount());
    }
    // The row showing index i, the list scrolled to put it at the top when it is not in view.
    ZoGUIListBoxAdvItem* ShowRow(int i) {
        if (Row(List(), i) == nullptr) {
            List()->SetVScrollValue(RowHeight() * i);
            Frames(1);
        }
        return Row(List(), i);
    }
    // Frames until done holds: head pictures travel on loopback, so each frame yields a moment to
    // the download's thread. False after most frames.
    bool HeadFramesUntil(const std::function<bool()>& done, int most = 600) {
        for (int frame = 0; frame < most; ++frame) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    // A click on a control as the page's button dispatch gets it.
    static void Click(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        Rank().OnEventButtonClick(args);
    }
    // The rank list's answer to a click on a row control.
    static bool RowClick(ZoGUIControl* row, const std::string& name) {
        ZoGUIControl* control = row != nullptr ? row->RecChildByName(name) : nullptr;
        if (control == nullptr) {
            ADD_FAILURE() << "no " << name;
            return false;
        }
        ZoGUIEventArgs args(control, 0, 0);
        return Rank().RankListButtonClick(args);
    }
    // The page's first player and its index, as a rank page sets them.
    static void SetFirstPlayer(int page, const std::string& openId) {
        PkgCS::FirstPlayerRank first{};
        openId.copy(first.openId, sizeof first.openId - 1);
        Pvp().RefreshPVPFirstRankInfo(page, first);
    }
    bool SentSwitch(int word) {
        const auto sent = Sent(kCmdSetAttr);
        return !sent.empty() &&
               static_cast<int>(
                   sent.back()->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[kRankSwitchWord]) == word;
    }
};

TEST_F(PvpRankListTest, ThePlayersPageShowsPlacesCupsStagesLandlordAndHistory) {
    OpenPvpPage();
    // The page that holds the player: the head and the tail lead to the first and the last page.
    EXPECT_TRUE(List()->mHeadItem->mVisible);
    EXPECT_TRUE(List()->mTailItem->mVisible);
    EXPECT_EQ("30", List()->mUserText);

    ZoGUIListBoxAdvItem* first = ShowRow(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(kRankFirstId, first->mUserText);
    EXPECT_EQ(std::to_string(kRankFirstPlace + 1), RowText(first, "lab_Rank"));
    EXPECT_FALSE(RowShown(first, "lab_RankL"));
    EXPECT_EQ("1,050", RowText(first, "lab_Numwin"));
    EXPECT_TRUE(RowShown(first, "picc_wincup"));
    EXPECT_EQ(4ul, PictureIndex(first, "picc_wincup")) << "1050 cups exceed the fifth stage's 1000";
    // The stage's cup at the 48 pixels it is drawn (the cups' frames are the PvP marks' 1 to 6).
    EXPECT_TRUE(PageTest::ShowsListedIcon(FindControl<ZoGUIPictureCondition>(first, "picc_wincup"), 5));
    EXPECT_EQ("Fenna", RowText(first, "lab_name"));
    EXPECT_EQ(0ul, PictureIndex(first, "PicCon_BG"));
    EXPECT_FALSE(RowShown(first, "pic_RichIcon"));
    EXPECT_FALSE(RowShown(first, "Panel_VSbtn")) << "the versus panel of a rank row ends hidden";

    ZoGUIListBoxAdvItem* landlord = ShowRow(kRankLandlordRow);
    ASSERT_NE(nullptr, landlord);
    EXPECT_EQ("FRIEND0036", landlord->mUserText);
    EXPECT_TRUE(RowShown(landlord, "pic_RichIcon"));
    EXPECT_EQ(1ul, PictureIndex(landlord, "picc_bordercover"));

    ZoGUIListBoxAdvItem* none = ShowRow(kRankNoHistoryRow);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ("FRIEND0003", none->mUserText);
    EXPECT_TRUE(RowShown(none, "pan_NOPVP"));
    EXPECT_FALSE(RowShown(none, "Panel_rank"));
    EXPECT_FALSE(RowShown(none, "lab_Numwin"));
    EXPECT_FALSE(RowShown(none, "picc_wincup"));

    // Rounds won without cups: the PvP block with 0 cups and no stage cup (a recycled row keeps
    // none of another player's).
    ZoGUIListBoxAdvItem* noCups = ShowRow(kRankNoCupsRow);
    ASSERT_NE(nullptr, noCups);
    EXPECT_TRUE(RowShown(noCups, "Panel_rank"));
    EXPECT_EQ("0", RowText(noCups, "lab_Numwin"));
    EXPECT_FALSE(RowShown(noCups, "picc_wincup"));
    EXPECT_FALSE(RowShown(noCups, "pic_BG"));

    // The own row near the top, with the cups and stage of the player's own record.
    Rank().PositionMyItem();
    EXPECT_EQ(RowHeight() * (kRankOwnRow - 1), List()->mVScrollValue);
    ZoGUIListBoxAdvItem* own = Row(List(), kRankOwnRow);
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(HeadFramesUntil([own] { return RowShown(own, "pic_User"); })) << "the head picture arrives";
    EXPECT_FALSE(RowShown(own, "pic_Defaule"));
    EXPECT_EQ(kRankOwnId, own->mUserText);
    EXPECT_EQ("46", RowText(own, "lab_Rank"));
    EXPECT_EQ("250", RowText(own, "lab_Numwin"));
    EXPECT_EQ(1ul, PictureIndex(own, "picc_wincup"));
    EXPECT_EQ(1ul, PictureIndex(own, "PicCon_BG"));
    Frames(2);
    ASSERT_TRUE(Snapshot("pvp_rank_panel"));
}

TEST_F(PvpRankListTest, TheHeadAndTailButtonsAskForTheNeighbourPages) {
    OpenPvpPage();
    Click(Rank().mBtnUp);
    Frames(3);
    ASSERT_FALSE(Sent(kCmdRank).empty());
    EXPECT_EQ(2u, Sent(kCmdRank).back()->body.CSRankGetReq.rankKind);
    EXPECT_EQ(0, Sent(kCmdRank).back()->body.CSRankGetReq.pageIndex);
    EXPECT_FALSE(List()->mHeadItem->mVisible) << "the first page";
    EXPECT_TRUE(List()->mTailItem->mVisible);
    ASSERT_EQ(30ul, List()->GetItemCount()) << "60 players held, one page shown";
    EXPECT_EQ("1", RowText(ShowRow(0), "lab_Rank"));

    Click(Rank().mBtnDown);
    Frames(3);
    Click(Rank().mBtnDown);
    Frames(3);
    EXPECT_EQ(2, Sent(kCmdRank).back()->body.CSRankGetReq.pageIndex);
    EXPECT_TRUE(List()->mHeadItem->mVisible);
    EXPECT_FALSE(List()->mTailItem->mVisible) << "the last page";
    EXPECT_EQ(4ul, List()->GetItemCount()) << "the computer rival is left out";
    EXPECT_EQ("61", RowText(ShowRow(0), "lab_Rank"));
}

TEST_F(PvpRankListTest, TheHeadShowsPastTheFirstPageAndTheTailBeforeTheLast) {
    OpenPvpPage();
    struct Case {
        std::int32_t total;
        int page;
        bool head;
        bool tail;
    };
    const Case cases[] = {
        {65, 0, false, true}, {65, 1, true, true}, {65, 2, true, false}, {60, 1, true, false}, {0, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " players, page " + std::to_string(c.page));
        Pvp().mPvpRankTotal = c.total;
        SetFirstPlayer(c.page, kRankFirstId);
        Rank().RefreshRankInfo();
        EXPECT_EQ(c.head, List()->mHeadItem->mVisible);
        EXPECT_EQ(c.head, List()->mHeadShown);
        EXPECT_EQ(c.tail, List()->mTailItem->mVisible);
        EXPECT_EQ(c.tail, List()->mTailShown);
    }
}

TEST_F(PvpRankListTest, APageHoldsThirtyRowsOrTheEntriesLeftFromItsFirstPlayer) {
    OpenPvpPage();
    struct Case {
        std::size_t firstIndex;
        unsigned long rows;
    };
    // The list holds 31 players: the page's 30 and one of the first page the log-in brought.
    ASSERT_EQ(31u, Pvp().GetRankCount());
    for (const Case& c : {Case{1, 30}, Case{16, 15}, Case{30, 1}}) {
        SCOPED_TRACE(c.firstIndex);
        SetFirstPlayer(1, Pvp().GetRankEntry(c.firstIndex)->openId);
        Rank().RefreshRankInfo();
        EXPECT_EQ(c.rows, List()->GetItemCount());
        EXPECT_EQ(std::to_string(c.rows), List()->mUserText);
    }
    SetFirstPlayer(1, "NOBODY0001");
    Rank().RefreshRankInfo();
    EXPECT_EQ(0ul, List()->GetItemCount()) << "a first player the list does not hold";
    EXPECT_EQ("-1", List()->mUserText);
}

TEST_F(PvpRankListTest, PlacesFromOneHundredTakeTheLongLabelAndNamesShowAsTyped) {
    OpenPvpPage();
    const auto first = static_cast<std::size_t>(Pvp().GetIndexByOpenId(kRankFirstId));
    Pvp().GetRankEntry(first)->rankNum = 98;
    Pvp().GetRankEntry(first + 1)->rankNum = 99;
    Pvp().GetRankEntry(first + 2)->name = "%s<b>x";
    Rank().RefreshRankInfo();
    ZoGUIListBoxAdvItem* place99 = ShowRow(0);
    ZoGUIListBoxAdvItem* place100 = Row(List(), 1);
    ASSERT_NE(nullptr, place99);
    ASSERT_NE(nullptr, place100);
    EXPECT_TRUE(RowShown(place99, "lab_Rank"));
    EXPECT_FALSE(RowShown(place99, "lab_RankL"));
    EXPECT_EQ("99", RowText(place99, "lab_Rank"));
    EXPECT_FALSE(RowShown(place100, "lab_Rank"));
    EXPECT_TRUE(RowShown(place100, "lab_RankL"));
    EXPECT_EQ("100", RowText(place100, "lab_RankL"));
    EXPECT_EQ("%s<b>x", RowText(Row(List(), 2), "lab_name"));
}

TEST_F(PvpRankListTest, TheOwnRowShowsTheOwnRecordsCups) {
    OpenPvpPage();
    PkgCS::pvpdata record = VeyGame::SignedInPlayer()->GetPvpData();
    record.pvpScore = 777;
    VeyGame::SignedInPlayer()->RefreshPVPData(record);
    EXPECT_EQ(250, Player::GetScoreByType(*Pvp().GetPlayerBaseInfoPtrByUin(kRankOwnId), 2)) << "the rank entry's";
    Rank().RefreshRankInfo();
    ZoGUIListBoxAdvItem* own = ShowRow(kRankOwnRow);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ("777", RowText(own, "lab_Numwin"));
    EXPECT_EQ(3ul, PictureIndex(own, "picc_wincup")) << "777 exceeds 600";
}

TEST_F(PvpRankListTest, TheOwnRowScrollsNearTheTopWithinWhatAShortListAllows) {
    OpenPvpPage();
    const long h = RowHeight();
    const long fit = (static_cast<long>(List()->mRenderSZ.ToReal(List()->mAcceptSZLS).y) + h - 1) / h;
    struct Case {
        std::int32_t ownPlace;
        std::size_t firstIndex;
        long firstShown;
    };
    // Place 61 is the first row of its page; 45 the sixteenth; in a list of 16 rows the row that
    // still fills the list is lower.
    const Case cases[] = {{61, 1, 0}, {45, 1, 14}, {45, 15, 16 - fit + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownPlace);
        SetFirstPlayer(1, Pvp().GetRankEntry(c.firstIndex)->openId);
        Rank().RefreshRankInfo();
        Pvp().GetPlayerBaseInfoPtrByUin(kRankOwnId)->rankNum = c.ownPlace;
        Rank().PositionMyItem();
        EXPECT_EQ(h * c.firstShown, List()->mVScrollValue);
    }
}

TEST_F(PvpRankListTest, TheOwnVersusButtonAsksBeforeTheSwitchGoesOff) {
    OpenPvpPage();
    const std::size_t boxes = Boxes().size();
    EXPECT_TRUE(RowClick(ShowRow(kRankOwnRow), "btn_VS"));
    ASSERT_EQ(boxes + 1, Boxes().size());
    const auto box = Boxes().back();
    EXPECT_EQ(1u, box.type);
    EXPECT_EQ((std::vector<std::string>{Text(100052), "", Text(100056)}), box.texts);
    EXPECT_EQ(2, box.kind1);
    EXPECT_EQ(3, box.kind2);
    ASSERT_TRUE(AnswerBox(1));
    EXPECT_EQ(0u, SentCount(kCmdSetAttr)) << "the second button changes nothing";

    ZoGUIListBoxAdvItem* own = ShowRow(kRankOwnRow);
    EXPECT_TRUE(RowClick(own, "btn_VS"));
    // The own row's versus panel shown, to see the answer put it away.
    ZoGUIControl* versus = own->RecChildByName("Panel_VSbtn");
    ASSERT_NE(nullptr, versus);
    versus->Show(false);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_EQ(1u, SentCount(kCmdSetAttr));
    EXPECT_TRUE(SentSwitch(1)) << "no more challenges";
    Frames(2);
    EXPECT_FALSE(versus->mVisible) << "the switch answered (157)";
    // Of the heart states the page takes only a switch's change: a sent challenge (2) leaves it.
    versus->Show(false);
    Post(157, std::string(kRankOwnId), std::int32_t{2});
    Frames(1);
    EXPECT_TRUE(versus->mVisible);
}

TEST_F(PvpRankListTest, TheSwitchOffAnswerDoesNothingOnceThePageIsGone) {
    OpenPvpPage();
    EXPECT_TRUE(RowClick(ShowRow(kRankOwnRow), "btn_VS"));
    ASSERT_FALSE(Boxes().empty());
    // A scene switch deletes the page while the box is up.
    mLobby->mChallengeRank = nullptr;
    PanelCenter::self->DelPanel(PanelType_ChallengeRank);
    Frames(1);
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ(0u, SentCount(kCmdSetAttr));
}

TEST_F(PvpRankListTest, RowButtonsChallengeAnswerPokeAndSwitchOn) {
    OpenPvpPage();
    ZoGUIListBoxAdvItem* rival = ShowRow(0);
    ASSERT_NE(nullptr, rival);
    LocalRecord& pending = Pvp().GetPendingAction();

    // While the rank panel animates a challenge is not taken, but the click is the list's.
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    Shown().pan_PVPRankList->SetShowAnimPlay();
    ClearEvents();
    EXPECT_TRUE(RowClick(rival, "btn_VS"));
    EXPECT_EQ(-1, pending.kind);
    EXPECT_TRUE(HeardOf({178, 298}).empty());
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(RowClick(rival, "btn_VS"));
    EXPECT_EQ(0, pending.kind);
    EXPECT_EQ(kRankFirstId, pending.openId);
    EXPECT_EQ(std::vector<std::int32_t>{298}, HeardOf({178, 298}));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Rank().mVisible) << "the page closes for the item page";
    // Back on the page, whose list is built anew, for the other row buttons.
    Rank().ShowAnim();
    ASSERT_TRUE(Settle());
    rival = ShowRow(0);
    ASSERT_NE(nullptr, rival);

    // A challenge under way between the two: the challenge error instead.
    PkgCS::challengesimpleinfo open{};
    std::string(kRankOwnId).copy(open.senderOpenId, sizeof open.senderOpenId - 1);
    std::string(kRankFirstId).copy(open.receiverOpenId, sizeof open.receiverOpenId - 1);
    open.status = 1;
    Pvp().RefreshChallengeInfo(1, &open, nullptr);
    pending = LocalRecord{};
    ClearEvents();
    EXPECT_TRUE(RowClick(rival, "btn_VS"));
    EXPECT_EQ(-1, pending.kind);
    EXPECT_EQ(std::vector<std::int32_t>{178}, HeardOf({178, 298}));

    EXPECT_TRUE(RowClick(rival, "btn_Fight"));
    EXPECT_EQ(1, pending.kind) << "an answer to his challenge";
    EXPECT_EQ(kRankFirstId, pending.openId);

    EXPECT_TRUE(RowClick(rival, "btn_Push"));
    ASSERT_EQ(1u, SentCount(kCmdPoke));
    EXPECT_STREQ(kRankFirstId, Sent(kCmdPoke).back()->body.CSPvpChallengePokeReq.openId);

    EXPECT_TRUE(RowClick(rival, "btn_VSunvail"));
    ASSERT_EQ(1u, SentCount(kCmdSetAttr));
    EXPECT_TRUE(SentSwitch(0)) << "challenges taken again";
    EXPECT_FALSE(RowClick(rival, "lab_name")) << "not a row button";
}

TEST_F(PvpRankListTest, TheHeadPictureButtonOpensTheStagePanelOfAKnownPlayerOnly) {
    OpenPvpPage();
    ZoGUIListBoxAdvItem* row = ShowRow(0);
    ASSERT_NE(nullptr, row);
    const std::string known = row->mUserText;
    row->mUserText = "NOBODY0001";
    EXPECT_TRUE(RowClick(row, "btn_Achievement1"));
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PVPPlayerInfo, false));

    row->mUserText = known;
    Click(FindControl<ZoGUIControl>(row, "btn_Achievement1"));
    auto* stages = Page<PVPPlayerInfoImpl>(PanelType_PVPPlayerInfo);
    ASSERT_NE(nullptr, stages);
    EXPECT_TRUE(stages->mVisible);
    EXPECT_EQ(kRankFirstId, stages->mPlayerOpenId);
    ASSERT_TRUE(PageTest::Binds<PVPStageInfoBinder>(stages));
    EXPECT_EQ("1050", StagePanelUi(stages).lab_Numwin->GetTextA());

    // Its back button, then a finger on a row's head picture opens it again for that row.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PVPPlayerInfo, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(stages->mVisible);
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Achievement1"));
    EXPECT_TRUE(stages->mVisible);
    const LocalPlayerInfo* shown = Pvp().GetPlayerBaseInfoPtrByUin(stages->mPlayerOpenId);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(std::to_string(Player::GetScoreByType(*shown, 2)), StagePanelUi(stages).lab_Numwin->GetTextA());
}

// Safety: a rank total far beyond what a page holds, and the page deleted while its request is on
// the way.
TEST_F(PvpRankListTest, AHugeTotalStillShowsOnePageAndALateReplyFindsNoPage) {
    OpenPvpPage();
    Pvp().mPvpRankTotal = 100000;
    Rank().RefreshRankInfo();
    EXPECT_EQ(30ul, List()->GetItemCount());
    EXPECT_TRUE(List()->mTailItem->mVisible);
    ShowRow(29);
    EXPECT_EQ(nullptr, Row(List(), 30));

    Click(Rank().mBtnDown);
    mLobby->mChallengeRank = nullptr;
    PanelCenter::self->DelPanel(PanelType_ChallengeRank);
    Frames(4);
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_ChallengeRank, false));
    EXPECT_EQ(2, Pvp().GetFirstPage()) << "the page arrived and was kept by the model";
}

// ---- The PvP stage panel ----

class PvpStagePanelTest : public PvpRankListTest {
protected:
    void OpenPanel() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        ASSERT_NE(nullptr, Open(PanelType_PVPPlayerInfo));
    }
    static PVPPlayerInfoImpl& Stages() { return *Page<PVPPlayerInfoImpl>(PanelType_PVPPlayerInfo); }
    static PVPStageInfoBinder StagesUi() { return StagePanelUi(&Stages()); }
    // A PvP player with that many cups (a 32-bit value as the server sends it).
    static LocalPlayerInfo Cups(const std::string& openId, std::int32_t cups) {
        LocalPlayerInfo entry;
        entry.openId = openId;
        entry.scores[2].score = static_cast<std::uint32_t>(cups);
        return entry;
    }
};

TEST_F(PvpStagePanelTest, TheStageReachedIsTheLastThresholdTheCupsExceed) {
    OpenPanel();
    struct Case {
        std::int32_t cups;
        int stage;
    };
    const Case cases[] = {{100, 0}, {101, 1}, {0, -1}, {-5, -1}, {1500, 4}, {1501, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Stages().RefreshInfo(Cups("FRIEND0099", c.cups));
        EXPECT_EQ(std::to_string(c.cups), StagesUi().lab_Numwin->GetTextA());
        const std::vector<std::string> costs = {">0", ">100", ">300", ">600", ">1000", ">1500"};
        ASSERT_EQ(costs.size(), StagesUi().lab_Cost.size());
        for (std::size_t i = 0; i < costs.size(); ++i) {
            EXPECT_EQ(costs[i], StagesUi().lab_Cost[i]->GetTextA());
            ZoGUIControl* highlight = StagesUi().pan_HighlightBG[i];
            EXPECT_EQ(static_cast<int>(i) == c.stage, highlight->mVisible) << "row " << i;
        }
        EXPECT_EQ(c.stage >= 0, StagesUi().picc_wincup->mVisible);
        EXPECT_EQ(c.stage < 0, StagesUi().lab_None->mVisible);
        if (c.stage >= 0) {
            EXPECT_EQ(static_cast<std::uint32_t>(c.stage), StagesUi().picc_wincup->mIndex);
        }
    }
}

TEST_F(PvpStagePanelTest, TheOwnCupsComeFromTheOwnRecordAndALandlordShowsHisMarks) {
    OpenPanel();
    PkgCS::pvpdata record = VeyGame::SignedInPlayer()->GetPvpData();
    record.pvpScore = 777;
    VeyGame::SignedInPlayer()->RefreshPVPData(record);
    Stages().RefreshInfo(Cups(kRankOwnId, 250));
    EXPECT_EQ("777", StagesUi().lab_Numwin->GetTextA());
    EXPECT_EQ(3u, StagesUi().picc_wincup->mIndex);
    // The stage's cup is drawn at the size of its box, not stretched.
    const ZoGUIPictureCondition* cup = StagesUi().picc_wincup;
    const ZoRect drawn = cup->mRenderDataList[cup->mIndex].mFrame.GetFrameBounding();
    EXPECT_EQ(cup->GetOwnRealRTAbs().Width(), drawn.Width());
    EXPECT_EQ(cup->GetOwnRealRTAbs().Height(), drawn.Height());
    EXPECT_FALSE(StagesUi().pic_RichOtherIcon->mVisible);

    LocalPlayerInfo landlord = Cups("FRIEND0036", 650);
    landlord.hasPvp = true;
    landlord.pvp.landlordMark = 1;
    landlord.pvp.landlordEndTime = VeyGame::SignedInPlayer()->GetServerMoniTime() + 3600;
    Stages().RefreshInfo(landlord);
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_TRUE(StagesUi().pic_RichOtherIcon->mVisible);
    EXPECT_TRUE(StagesUi().picc_bordercover->mVisible);
    ASSERT_TRUE(Snapshot("pvp_stage_panel"));
    ASSERT_TRUE(Press(PanelType_PVPPlayerInfo, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Stages().mVisible);
}

TEST_F(PvpStagePanelTest, AHeadPictureArrivingAfterAnotherPlayerWasOpenedIsNotShown) {
    OpenPanel();
    LocalPlayerInfo first = *VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kRankFirstId);
    ASSERT_FALSE(first.headUrl.empty());
    Stages().RefreshInfo(first);
    // Another player without a picture is shown before the first one's picture arrives.
    Stages().RefreshInfo(Cups("NOPIC00001", 10));
    HeadFramesUntil([] { return false; }, 100);
    EXPECT_FALSE(StagesUi().pic_User->mVisible);
    EXPECT_TRUE(StagesUi().pic_Defaule->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(StagesUi().pic_Defaule, VeyGame::kIconPassedFace));

    // Shown again, the cached picture comes at once.
    Stages().RefreshInfo(first);
    Frames(2);
    EXPECT_TRUE(StagesUi().pic_User->mVisible);
}

}  // namespace
}  // namespace LobbyTest
