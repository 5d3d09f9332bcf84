// The weekly friends' ranking the lobby opens when the server closed a week (303): its rows, the
// award shown once per weekly reward and its claim (825), and the way back to the lobby's prompts.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FakePackages.h"
#include "GetMedalImpl.h"
#include "IconId.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "WeekRankImpl.h"
#include "WeeklyRank2Frame.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace {

using namespace VeyGame;

class WeeklyRankPage : public PageTest::PageHarness {
protected:
    static WeekRankImpl* Page() {
        return ZoDynamicCast<WeekRankImpl>(PanelCenter::self->GetPanel(PanelType_WeekRank, false));
    }
    static MainWindowComp* LobbyComp() {
        Talum::Entity* lobby = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        Talum::Component* component = lobby != nullptr ? lobby->GetComponent(MainWindowComp::kFamily) : nullptr;
        return component != nullptr && component->GetRTTI()->IsKindOf(&MainWindowComp::sRTTI)
                   ? static_cast<MainWindowComp*>(component)
                   : nullptr;
    }
    // The lobby's start-up prompts run until the ranking shows: the weekly medal comes first, and
    // its closing goes on with the prompts as any start-up page's does.
    ::testing::AssertionResult PromptsUntilTheRanking() {
        for (int i = 0; i < 3 && (Page() == nullptr || !Page()->mVisible); ++i) {
            if (auto* medal = ZoDynamicCast<GetMedalImpl>(PanelCenter::self->GetPanel(PanelType_GetMedal, false)))
                medal->Hide(false);
            LobbyComp()->CheckPreRank();
        }
        if (Page() == nullptr || !Page()->mVisible) return ::testing::AssertionFailure() << "the ranking did not open";
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<VeyUI_WeeklyRankBinder>(Page());
    }
    // Signs in with the closed week waiting (the sample's top five) and opens the lobby.
    ::testing::AssertionResult OpenInTheLobby() {
        Sample().medal = 1;
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        if (LobbyComp() == nullptr) return ::testing::AssertionFailure() << "no lobby controller";
        return PromptsUntilTheRanking();
    }
    // A closed week pushed as the server pushes it, its rows named as given.
    void PushWeek(const std::vector<std::string>& names) {
        Server().Send(FakePackages::Package(303, 0, "", [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSRankRewardNotify& ntf = body.CSRankRewardNotify;
            ntf.result = 0;
            ntf.medal = 2;
            ntf.page.rowCount = static_cast<std::int32_t>(names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                PkgCS::PlayerBaseInfo& row = ntf.page.rows[i];
                FakePackages::CopyText(row.base.openId, "WEEKROW" + std::to_string(i));
                row.base.scores.scoreCount = 1;
                row.base.scores.historyScores[0].score = 5000 - static_cast<std::uint32_t>(i);
                row.infoCount = 1;
                row.infos[0].infoKind = 2;
                FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, names[i]);
            }
        }));
        Frames(3);
    }
    // The page's list, read through the test's own binder; PromptsUntilTheRanking asserts that it
    // binds, so that a missing control stops a test by its name.
    static ZoGUIListBoxCol* List() {
        VeyUI_WeeklyRankBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Page()));
        return shown.ListBCol_Weekly;
    }
    static ZoGUIListBoxAdvItem* Row(int index) { return List()->GetItem(static_cast<unsigned long>(index)); }
    template <class T>
    static T* InRow(int index, const char* name) {
        return FindControl<T>(Row(index), name);
    }
    static std::string RowLabel(int index, const char* name) {
        auto* label = InRow<ZoGUILabel>(index, name);
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    static bool RowShows(int index, const char* name) {
        ZoGUIControl* control = InRow<ZoGUIControl>(index, name);
        return control != nullptr && control->mVisible;
    }
};

TEST_F(WeeklyRankPage, TheLobbyListsTheClosedWeeksTopFriendsWithMedalsLevelsScoresAndLandlord) {
    ASSERT_TRUE(OpenInTheLobby());
    WeekRankImpl* page = Page();
    EXPECT_EQ(5u, List()->GetItemCount()) << "a row per friend of the top list";
    EXPECT_EQ(LobbyComp(), page->mMainWindowComp);
    EXPECT_TRUE(Shown("pan_WeeklyRank"));
    EXPECT_TRUE(Shown("btn_Confirm"));
    EXPECT_FALSE(Shown("pan_RandomItemAward"));

    struct Case {
        const char* name;
        bool medal;
        std::string place;
        std::string level;
        std::string score;  // empty: the no-result mark
        bool landlord;
    } cases[] = {
        {"Ada", true, "1", "14", "123450", false},  {"Bruno", true, "2", "9", "99000", true},
        {"Chiara", true, "3", "3", "87000", false}, {"Dario", false, "4", "33", "12345", false},
        {"Elin", false, "5", "40", "", false},
    };
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, Row(i));
        EXPECT_TRUE(Row(i)->mVisible);
        EXPECT_EQ(c.name, RowLabel(i, "lab_name"));
        EXPECT_EQ(c.level, RowLabel(i, "lab_level"));
        EXPECT_EQ(c.medal, RowShows(i, "PicCon_Medals"));
        EXPECT_EQ(c.medal, RowShows(i, "lab_Medals"));
        EXPECT_EQ(!c.medal, RowShows(i, "lab_Rank"));
        EXPECT_EQ(c.place, RowLabel(i, c.medal ? "lab_Medals" : "lab_Rank"));
        if (c.medal) {
            // The medal with a plain face for the place written on it, at its 64 pixels.
            EXPECT_EQ(static_cast<unsigned long>(i), InRow<ZoGUIPictureCondition>(i, "PicCon_Medals")->mIndex);
            EXPECT_TRUE(PageTest::ShowsListedIcon(InRow<ZoGUIPictureCondition>(i, "PicCon_Medals"),
                                                  VeyGame::kWeeklyMedal1Plain + i));
        }
        EXPECT_EQ(c.score.empty(), RowShows(i, "pic_NoResult"));
        if (c.score.empty()) {
            EXPECT_TRUE(PageTest::ShowsIcon(InRow<ZoGUIPicture>(i, "pic_NoResult"), VeyGame::kWeeklyNoScoreSmall))
                << "the no-score mark";
        }
        EXPECT_EQ(!c.score.empty(), RowShows(i, "lab_Integration"));
        if (!c.score.empty()) {
            EXPECT_EQ(c.score, RowLabel(i, "lab_Integration")) << "plain digits";
        }
        EXPECT_EQ(c.landlord, RowShows(i, "pic_RichIcon"));
        EXPECT_EQ(c.landlord ? WeekRankImpl::kFrameLandlord : WeekRankImpl::kFrameNormal,
                  InRow<ZoGUIPictureCondition>(i, "picc_bordercover")->mIndex);
        // The frame and the face under it are drawn at the size they are shown.
        EXPECT_TRUE(
            PageTest::ShowsListedIcon(InRow<ZoGUIPictureCondition>(i, "picc_bordercover"), c.landlord ? 15u : 14u));
        EXPECT_TRUE(PageTest::ShowsIcon(InRow<ZoGUIPicture>(i, "pic_Defaule"), VeyGame::kWeeklyAvatarSmall));
    }

    // The head pictures the player model asked for arrive while the page shows.
    EXPECT_TRUE([&] {
        for (int frame = 0; frame < 300; ++frame) {
            if (RowShows(0, "pic_User") && !RowShows(0, "pic_Defaule")) return true;
            Frames(1);
        }
        return false;
    }()) << "the first row got its head picture";
    Frames(2);
    Snapshot("weekly_rank_list");

    // A row past the top list hides.
    page->InitListItem(6);
    Frames(2);
    if (ZoGUIListBoxAdvItem* extra = Row(5)) {
        EXPECT_FALSE(extra->mVisible);
    }
}

TEST_F(WeeklyRankPage, TheAwardShowsOnceAndItsButtonClaimsTheWeeklyReward) {
    ASSERT_TRUE(OpenInTheLobby());
    ASSERT_FALSE(VeyGame::SignedInPlayer()->mWeekRewardConsumed) << "the sample's weekly reward record";
    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_RandomItemAward"));
    EXPECT_FALSE(Shown("pan_WeeklyRank"));
    EXPECT_FALSE(Shown("btn_Confirm"));
    EXPECT_TRUE(VeyGame::SignedInPlayer()->mWeekRewardConsumed);
    Frames(2);
    {
        VeyUI_WeeklyRankBinder shown;
        ASSERT_TRUE(PageTest::Binds(shown, Page()));
        EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_AwardItem, VeyGame::kIconGiftBoxGoldLarge)) << "a gift, not a blank";
    }
    Snapshot("weekly_rank_award");
    EXPECT_TRUE(Sent(PkgCS::kCmdGetWeekRewardReq).empty());

    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Gotit"));
    ASSERT_TRUE(Settle());
    Frames(3);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdGetWeekRewardReq).size());
    EXPECT_FALSE(Page()->mVisible);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetMedalPlayers().empty()) << "the top list is emptied";

    // A late picture finds nothing to refresh once the page is closed.
    WeekRankImpl::RankWeekImageCallBack("FRIEND0001", 0);

    // The next closed week opens the page in its list state again, and confirm closes it: the award
    // of the same reward record is not shown twice.
    PushWeek({"Ada", "Bruno"});
    ASSERT_TRUE(PromptsUntilTheRanking());
    EXPECT_TRUE(Shown("pan_WeeklyRank"));
    EXPECT_FALSE(Shown("pan_RandomItemAward"));
    EXPECT_TRUE(Shown("btn_Confirm"));
    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible);
    Frames(3);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdGetWeekRewardReq).size()) << "no second claim";
}

TEST_F(WeeklyRankPage, AWeeklyRewardWithoutItemsClosesDirectlyAndAHiddenPageTakesNoPictures) {
    Sample().weekReward = {1, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(OpenInTheLobby());
    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible) << "no random item: straight back to the lobby";
    Frames(3);
    EXPECT_TRUE(Sent(PkgCS::kCmdGetWeekRewardReq).empty());

    // The registry never builds the page for a picture.
    PanelCenter::self->DelPanel(PanelType_WeekRank);
    WeekRankImpl::RankWeekImageCallBack("FRIEND0002", 0);
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_WeekRank, false));
}

TEST_F(WeeklyRankPage, AFriendsNameHoldingAFormatOrMarkupIsShownAsTyped) {
    ASSERT_TRUE(OpenInTheLobby());
    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_WeekRank, "btn_Gotit"));
    ASSERT_TRUE(Settle());
    PushWeek({"%s%d%n", "<b>Zed</b>"});
    ASSERT_TRUE(PromptsUntilTheRanking());
    EXPECT_EQ("%s%d%n", RowLabel(0, "lab_name"));
    EXPECT_EQ("<b>Zed</b>", RowLabel(1, "lab_name"));
    EXPECT_EQ("5000", RowLabel(0, "lab_Integration"));
    Frames(2);
    Snapshot("weekly_rank_typed_names");
}

}  // namespace
