// The send-hearts page in the whole game, opened from the scroll map's bottom bar with the sample
// player: the friends' ranking (1208) with Ada ready for a heart, Bruno refusing hearts and Chiara
// cooling down for 3725 s, the own row's receiving switch, the mend of a failed heart (158), and
// paging over 75 friends from a fixture of its own.
#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "IconId.h"
#include "LevelGiveHeartBinder.h"
#include "LevelModeTestSupport.h"
#include "PageTouch.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

bool SendHeartVisible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

class SendHeart : public LevelMode {
protected:
    // Opens the page from the bottom bar and lets the ranking arrive.
    ::testing::AssertionResult OpenFromTheBar() {
        if (auto entered = EnterLevelMode(); !entered) return entered;
        ZoGUIControl* hearts = Find(VeyGame::PanelType_PuzzleCommonDown, "btn_giveheart");
        if (auto touchable = PageTest::Touchable(hearts, "the bar's hearts"); !touchable) return touchable;
        PageTest::Tap(hearts);
        Frames(3);
        if (mComp->mCurWndType != PuzzleWindowComp::kWndGiveHeart) return ::testing::AssertionFailure() << "not opened";
        return PageTest::Binds<VeyGame::LevelGiveHeartBinder>(Page());
    }
    VeyGame::PuzzleSendHeartImpl* Page() { return mComp->mSendHeart; }
    // The page's list of friends; OpenFromTheBar asserts that the page binds, so that a missing
    // control stops a test by its name.
    ZoGUIListBoxCol* List() {
        VeyGame::LevelGiveHeartBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Page()));
        return shown.GiveHeartList;
    }
    // The row on screen showing openId, or null.
    ZoGUIControl* Row(const std::string& openId) {
        for (unsigned long i = 0; i < List()->GetItemCount(); ++i) {
            ZoGUIListBoxAdvItem* row = List()->GetItem(i);
            if (row != nullptr && row->mUserText == openId) return row;
        }
        return nullptr;
    }
    template <class T>
    T* In(const std::string& openId, const char* name) {
        return VeyGame::FindControl<T>(Row(openId), name);
    }
    // The text of a label in openId's row; a failure naming the row and the label when either is missing.
    std::string LabelIn(const std::string& openId, const char* name) {
        const ZoGUILabel* label = In<ZoGUILabel>(openId, name);
        if (label != nullptr) return label->GetTextA();
        ADD_FAILURE() << (Row(openId) == nullptr ? "no row shows " + openId : openId + "'s row has no " + name);
        return "<none>";
    }
    // The frame index of a condition picture in openId's row, -1 (and a failure) when it is missing.
    int IndexIn(const std::string& openId, const char* name) {
        const auto* picture = In<ZoGUIPictureCondition>(openId, name);
        if (picture != nullptr) return int(picture->mIndex);
        ADD_FAILURE() << (Row(openId) == nullptr ? "no row shows " + openId : openId + "'s row has no " + name);
        return -1;
    }
    int Heart(const std::string& openId) {
        auto* picture = In<ZoGUIPictureCondition>(openId, "PicCon_giveheart");
        return picture != nullptr ? int(picture->mIndex) : -1;
    }
    ::testing::AssertionResult TapHeart(const std::string& openId) {
        ZoGUIButton* button = In<ZoGUIButton>(openId, "btn_giveheart");
        if (auto touchable = PageTest::Touchable(button, openId + "'s heart"); !touchable) return touchable;
        PageTest::Tap(button);
        Frames(1);
        return ::testing::AssertionSuccess();
    }
    // The click event of a shown, active button, as the toolkit raises it for a tap.
    void Click(ZoGUIButton* button) {
        ASSERT_TRUE(PageTest::ShownUp(button));
        ASSERT_TRUE(button->mEnable);
        ZoGUIEventArgs args(button, 0, 0);
        Page()->OnEventButtonClick(args);
    }
    std::string LeftTime(const std::string& openId) {
        auto* label = In<ZoGUILabel>(openId, "lab_lefttime");
        return SendHeartVisible(label) ? label->GetTextA() : "<hidden>";
    }
    // Frames until the game's clock turns to its next second. The clock is the harness's, but how
    // far it ran since the server last set it (each heartbeat's answer does) depends on the frames
    // the loopback answers took; from the turn on, checks within 29 frames see one second.
    ::testing::AssertionResult AtTheTurnOfASecond() {
        const std::uint64_t second = VeyGame::SignedInPlayer()->GetServerMoniTime();
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            if (VeyGame::SignedInPlayer()->GetServerMoniTime() != second) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the game's clock did not turn";
    }
    static std::string HoursMinutesSeconds(std::uint64_t seconds) {
        std::ostringstream text;
        text << seconds / 3600 << ':' << (seconds % 3600 / 60 < 10 ? "0" : "") << seconds % 3600 / 60 << ':'
             << (seconds % 60 < 10 ? "0" : "") << seconds % 60;
        return text.str();
    }
    // The first three friends of the sample alone (Ada, Bruno, Chiara): one page without paging rows.
    ::testing::AssertionResult ThreeFriends() {
        std::string error;
        if (Sample().LoadText(
                "friends.json",
                "{\"friends\": ["
                "{\"openId\": \"FRIEND0001\", \"name\": \"Ada\", \"head\": \"/heads/FRIEND0001.png\", \"level\": 14}, "
                "{\"openId\": \"FRIEND0002\", \"name\": \"Bruno\", \"head\": \"/heads/FRIEND0002.png\", \"level\": 9}, "
                "{\"openId\": \"FRIEND0003\", \"name\": \"Chiara\", \"head\": \"/heads/FRIEND0003.png\", \"level\": "
                "3}]}",
                &error)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << error;
    }
    // A friends.json of n friends FRIEND0001.. with level 5, for the page's paging.
    static std::string Friends(int n) {
        std::ostringstream out;
        out << "{\"friends\": [";
        for (int i = 1; i <= n; ++i) {
            char id[24];
            std::snprintf(id, sizeof id, "FRIEND%04d", i);
            out << (i > 1 ? ", " : "") << "{\"openId\": \"" << id << "\", \"name\": \"Friend " << i
                << "\", \"head\": \"/heads/" << id << ".png\", \"level\": 5}";
        }
        out << "]}";
        return out.str();
    }
};

TEST_F(SendHeart, TheRankingShowsEachFriendsHeartStateAndTheOwnRow) {
    ASSERT_TRUE(ThreeFriends());
    ASSERT_TRUE(OpenFromTheBar());
    auto asked = Sent(PkgCS::kCmdStageGetAllFriendsRankReq);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(0, asked.back()->body.CSStageGetAllFriendsRankReq.value);
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PuzzleCommonHead)) << "the top bar goes";
    // Three friends and the player: one page, no paging rows.
    EXPECT_EQ(4u, List()->GetItemCount());
    EXPECT_EQ("4", List()->mUserText);
    EXPECT_FALSE(SendHeartVisible(List()->mHeadItem));
    EXPECT_FALSE(SendHeartVisible(List()->mTailItem));
    EXPECT_FALSE(List()->mTailShown) << "the hidden tail row takes no scroll range";

    EXPECT_EQ("Ada", LabelIn("FRIEND0001", "lab_name"));
    EXPECT_EQ("14", LabelIn("FRIEND0001", "lab_level"));
    EXPECT_EQ("2", LabelIn("FRIEND0001", "lab_levelpast")) << "Ada's top stage";
    EXPECT_EQ(0, Heart("FRIEND0001"));
    EXPECT_EQ(5, Heart("FRIEND0002")) << "Bruno refuses hearts";
    EXPECT_EQ(1, Heart("FRIEND0003")) << "Chiara's heart cools down";
    EXPECT_EQ("<hidden>", LeftTime("FRIEND0003")) << "the countdown shows only after a tap";
    EXPECT_EQ(2, Heart(VeyGame::SignedInPlayer()->GetOpenId())) << "the player receives hearts";
    EXPECT_EQ(1, IndexIn(VeyGame::SignedInPlayer()->GetOpenId(), "PicCon_BG"));
    // The picture once the page and its list have faded in, the clock a second on.
    ASSERT_TRUE(Settle());
    Frames(30);
    // The hearts, golden and red, and the default head are drawn, the page popped up, at the sizes the rows show them.
    EXPECT_TRUE(PageTest::ShowsListedIcon(In<ZoGUIPictureCondition>("FRIEND0001", "PicCon_giveheart"),
                                          VeyGame::kIconSendHeartGolden));
    EXPECT_TRUE(PageTest::ShowsListedIcon(In<ZoGUIPictureCondition>("FRIEND0003", "PicCon_giveheart"),
                                          VeyGame::kIconSendHeart));
    EXPECT_TRUE(PageTest::ShowsIcon(In<ZoGUIPicture>("FRIEND0001", "pic_Defaule"), VeyGame::kIconDefaultHead72));
    // The rows lie on the ranking list's row pictures, the player's own on its own, drawn at the rows' size.
    EXPECT_TRUE(PageTest::ShowsListedIcon(In<ZoGUIPictureCondition>("FRIEND0001", "PicCon_BG"), 59));
    EXPECT_TRUE(
        PageTest::ShowsListedIcon(In<ZoGUIPictureCondition>(VeyGame::SignedInPlayer()->GetOpenId(), "PicCon_BG"), 60));
    EXPECT_TRUE(PageTest::ShowsIcon(In<ZoGUIPicture>("FRIEND0001", "pic_RichIcon"), VeyGame::kIconLandlordCrown28));
    EXPECT_TRUE(Snapshot("send-hearts"));

    ASSERT_TRUE(Press("btn_Back"));
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

TEST_F(SendHeart, ACoolingHeartShowsItsCountdownAndAReadyOneIsSentOnce) {
    ASSERT_TRUE(ThreeFriends());
    ASSERT_TRUE(OpenFromTheBar());
    ASSERT_TRUE(AtTheTurnOfASecond());
    ASSERT_TRUE(TapHeart("FRIEND0003"));
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty());
    // The level world's 3725 s, less the few seconds the game's clock ran since the server set it.
    const std::uint64_t coolEnd = VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin("FRIEND0003")->sendticketcd;
    const std::uint64_t now = VeyGame::SignedInPlayer()->GetServerMoniTime();
    ASSERT_LT(now, coolEnd);
    EXPECT_GE(coolEnd - now, 3715u);
    EXPECT_LE(coolEnd - now, 3725u);
    EXPECT_EQ(HoursMinutesSeconds(coolEnd - now), LeftTime("FRIEND0003"));
    Frames(30);
    EXPECT_EQ(HoursMinutesSeconds(coolEnd - now - 1), LeftTime("FRIEND0003")) << "it counts down by the second";
    Frames(65);
    EXPECT_EQ("<hidden>", LeftTime("FRIEND0003")) << "for three seconds";
    ASSERT_TRUE(TapHeart("FRIEND0002"));
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty()) << "Bruno refuses hearts";

    ClearEvents();
    ASSERT_TRUE(AtTheTurnOfASecond());
    ASSERT_TRUE(TapHeart("FRIEND0001"));
    ASSERT_EQ(1u, Sent(PkgCS::kCmdTicketSendReq).size());
    EXPECT_STREQ("FRIEND0001", Sent(PkgCS::kCmdTicketSendReq)[0]->body.CSTicketSendReq.receiver.openId);
    EXPECT_TRUE(Heard(294));
    EXPECT_TRUE(SendHeartVisible(In<ZoGUIPanel>("FRIEND0001", "Panel_LoadingHeart")));
    ZoGUIButton* button = In<ZoGUIButton>("FRIEND0001", "btn_giveheart");
    EXPECT_FALSE(button->mEnable);
    // The server accepts (157): the sample's hour of cool-down with the sent effect. The heartbeat
    // sent before the heart set the game's clock to the server's, in the second the tap began.
    ASSERT_TRUE(Await(157, 25));
    Frames(1);
    EXPECT_EQ(1, Heart("FRIEND0001"));
    EXPECT_TRUE(SendHeartVisible(In<ZoGUILabel>("FRIEND0001", "lab_Send")));
    EXPECT_FALSE(SendHeartVisible(In<ZoGUIPanel>("FRIEND0001", "Panel_LoadingHeart")));
    EXPECT_TRUE(button->mEnable);
    EXPECT_EQ("1:00:00", LeftTime("FRIEND0001")) << "the countdown shows for a while after a send";

    // A heart that fails (158) frees its row rather than leaving it loading for good.
    VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin("FRIEND0001")->sendticketcd = 0;
    Frames(1);
    ASSERT_TRUE(TapHeart("FRIEND0001"));
    EXPECT_TRUE(SendHeartVisible(In<ZoGUIPanel>("FRIEND0001", "Panel_LoadingHeart")));
    Post(158, std::string("FRIEND0001"));
    EXPECT_FALSE(SendHeartVisible(In<ZoGUIPanel>("FRIEND0001", "Panel_LoadingHeart")));
    EXPECT_TRUE(button->mEnable);
    EXPECT_FALSE(VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin("FRIEND0001")->sending);
}

// The receiving switch as a 705 request sets it: bit 0 of the first status word set is off.
bool SwitchesOff(const std::unique_ptr<PkgCS::CSPKG>& request) {
    return (request->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0] & 1u) != 0;
}

TEST_F(SendHeart, TheOwnRowAsksBeforeSwitchingHeartsOffAndSwitchesThemOnAtOnce) {
    ASSERT_TRUE(ThreeFriends());
    ASSERT_TRUE(OpenFromTheBar());
    const std::string own = VeyGame::SignedInPlayer()->GetOpenId();
    ASSERT_TRUE(TapHeart(own));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100052), Boxes().front().texts.at(0));
    EXPECT_EQ("", Boxes().front().texts.at(1));
    EXPECT_EQ(Text(100056), Boxes().front().texts.at(2));
    EXPECT_TRUE(Sent(PkgCS::kCmdSetAttrByKeywordReq).empty());
    // Cancelled: nothing goes out and the hearts stay on.
    ASSERT_TRUE(AnswerBox(1));
    Frames(1);
    EXPECT_TRUE(Sent(PkgCS::kCmdSetAttrByKeywordReq).empty()) << "the second button keeps receiving on";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetHeartControl(own));

    ASSERT_TRUE(TapHeart(own));
    ASSERT_FALSE(Boxes().empty());
    ASSERT_TRUE(AnswerBox(0));
    Frames(1);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdSetAttrByKeywordReq).size()) << "the first button switches receiving off";
    EXPECT_TRUE(SwitchesOff(Sent(PkgCS::kCmdSetAttrByKeywordReq)[0]));

    VeyGame::SignedInPlayer()->SetHeartControl(own, false);
    ASSERT_TRUE(TapHeart(own));
    Frames(1);
    ASSERT_EQ(2u, Sent(PkgCS::kCmdSetAttrByKeywordReq).size()) << "switched on at once";
    EXPECT_FALSE(SwitchesOff(Sent(PkgCS::kCmdSetAttrByKeywordReq)[1]));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SendHeart, SeventyFiveFriendsPageByThirtyAndTapsWaitForThePage) {
    std::string error;
    ASSERT_TRUE(Sample().LoadText("friends.json", Friends(75), &error)) << error;
    ASSERT_TRUE(OpenFromTheBar());
    // 75 friends and the player: pages of 30, 30 and 16.
    EXPECT_EQ(30u, List()->GetItemCount());
    EXPECT_FALSE(SendHeartVisible(List()->mHeadItem)) << "no page before the first";
    EXPECT_TRUE(SendHeartVisible(List()->mTailItem));
    EXPECT_TRUE(List()->mTailShown);

    ZoGUIButton* down = VeyGame::FindControl<ZoGUIButton>(List()->mTailItem, "btn_Down");
    ASSERT_NE(nullptr, down);
    // The tail row waits below the last row, where a pull brings it; its button is clicked as the
    // toolkit reports a tap.
    Click(down);
    EXPECT_FALSE(Page()->mListReady);
    EXPECT_TRUE(SendHeartVisible(VeyGame::FindControl<ZoGUIControl>(List()->mTailItem, "pic_Loading")));
    EXPECT_FALSE(SendHeartVisible(down));
    // A heart tapped while the next page loads does nothing.
    List()->SetVScrollValue(0);
    ZoGUIButton* heart = VeyGame::FindControl<ZoGUIButton>(List()->GetItem(0ul), "btn_giveheart");
    ASSERT_TRUE(PageTest::Touchable(heart, "the first heart"));
    PageTest::Tap(heart);
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty());

    Frames(3);
    auto asked = Sent(PkgCS::kCmdStageGetAllFriendsRankReq);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(1, asked.back()->body.CSStageGetAllFriendsRankReq.value);
    EXPECT_TRUE(Page()->mListReady);
    EXPECT_EQ(1, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRankPage);
    EXPECT_EQ(30u, List()->GetItemCount());
    EXPECT_TRUE(SendHeartVisible(List()->mHeadItem));
    EXPECT_TRUE(SendHeartVisible(List()->mTailItem));
    EXPECT_FALSE(SendHeartVisible(VeyGame::FindControl<ZoGUIControl>(List()->mTailItem, "pic_Loading")));
    EXPECT_TRUE(SendHeartVisible(down));

    Click(down);
    Frames(3);
    EXPECT_EQ(2, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRankPage);
    EXPECT_EQ(16u, List()->GetItemCount());
    EXPECT_EQ("16", List()->mUserText);
    EXPECT_TRUE(SendHeartVisible(List()->mHeadItem));
    EXPECT_FALSE(SendHeartVisible(List()->mTailItem)) << "no page after the last";
    EXPECT_FALSE(List()->mTailShown);
}

TEST_F(SendHeart, AComputerRivalIsRankedWithNoHeartToSend) {
    std::string error;
    ASSERT_TRUE(
        Sample().LoadText("friends.json",
                          "{\"friends\": ["
                          "{\"openId\": \"FRIEND0001\", \"name\": \"Ada\", \"head\": \"/heads/FRIEND0001.png\"}, "
                          "{\"openId\": \"901\", \"name\": \"Rival Robo\", \"head\": \"\", \"level\": 20, "
                          "\"rival\": true}]}",
                          &error))
        << error;
    ASSERT_TRUE(OpenFromTheBar());
    EXPECT_EQ(3u, List()->GetItemCount()) << "Ada, the rival and the player";
    ASSERT_NE(nullptr, Row("901"));
    EXPECT_EQ("Rival Robo", LabelIn("901", "lab_name"));
    EXPECT_EQ("20", LabelIn("901", "lab_level"));
    EXPECT_EQ(5, Heart("901")) << "no heart goes to a rival";
    // Whatever its heart switch says, and also after the frame refresh.
    VeyGame::SignedInPlayer()->SetHeartControl("901", true);
    Frames(1);
    EXPECT_EQ(5, Heart("901"));
    ClearEvents();
    ASSERT_TRUE(TapHeart("901"));
    EXPECT_TRUE(Sent(PkgCS::kCmdTicketSendReq).empty());
    EXPECT_FALSE(SendHeartVisible(In<ZoGUIPanel>("901", "Panel_LoadingHeart")));
}

TEST_F(SendHeart, ThirtyOneRankedEntriesStillMakeThirtyRows) {
    // Otto stands on map 2 but ranks on the second page: the friends who reached map 2 (1213) add
    // him to the thirty entries of the first ranking page.
    Sample().levelWorld.friendStages.push_back({"FRIEND0041", 12, ""});
    ASSERT_TRUE(OpenFromTheBar());
    const auto& entries = VeyGame::SignedInPlayer()->GetPuzzleSystem().GetRankEntries();
    ASSERT_EQ(30u, entries.size());
    VeyGame::GameNetHandler::GetInstance()->ReqSmallMapFriends(2, 0);
    Frames(3);
    ASSERT_EQ(31u, entries.size());
    Post(138);
    EXPECT_EQ(30u, List()->GetItemCount());
    EXPECT_EQ("30", List()->mUserText);
    EXPECT_TRUE(SendHeartVisible(List()->mTailItem)) << "more pages follow";
}

TEST_F(SendHeart, ElevenFriendsAndThePlayerMakeTwelveRowsOnOnePage) {
    std::string error;
    ASSERT_TRUE(Sample().LoadText("friends.json", Friends(11), &error)) << error;
    ASSERT_TRUE(OpenFromTheBar());
    EXPECT_EQ(12u, List()->GetItemCount());
    EXPECT_EQ("12", List()->mUserText);
    EXPECT_FALSE(SendHeartVisible(List()->mHeadItem));
    EXPECT_FALSE(SendHeartVisible(List()->mTailItem));
}

TEST_F(SendHeart, AFriendsNameShowsAsTyped) {
    std::string error;
    ASSERT_TRUE(Sample().LoadText(
        "friends.json",
        R"({"friends": [{"openId": "FRIEND0001", "name": "%s<b>50%</b>", "head": "/heads/FRIEND0001.png"}]})", &error))
        << error;
    ASSERT_TRUE(OpenFromTheBar());
    EXPECT_EQ("%s<b>50%</b>", LabelIn("FRIEND0001", "lab_name"));
}

}  // namespace
}  // namespace LevelModeTest
