// The page harness on the pages the game has from its start (the log-in page and the message box) and
// on the lobby, whose swiper keeps two pages with controls of the same names.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "LoginAudio.h"
#include "LoginGUIImpl.h"
#include "LoginUIComp.h"
#include "MainQueue.h"
#include "MainWindow.h"
#include "MessageBoxGUIImpl.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PlayerInfoBinder.h"
#include "PopupGUI.h"
#include "ShownPicture.h"
#include "SignedInPlayer.h"
#include "VeyTextHUD.h"
#include "WorldData.h"
#include "WorldLoader.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILayoutCache.h"
#include "ZoGUIPanel.h"
#include "ZoMemberSlot.h"

namespace {

using PageTest::PageHarness;

// A box callback that keeps the results it gets.
struct ResultSlot : public VeyGame::MessageSlot {
    explicit ResultSlot(std::vector<int>* results) : mResults(results) {}
    void Invoke(int result, void*) override { mResults->push_back(result); }
    void* GetThis() override { return mResults; }
    std::vector<int>* mResults;
};

class PageHarnessTest : public PageHarness {
protected:
    // A box with one text and the given buttons, answered into mResults.
    void ShowBox(const std::string& text, int kind1, int kind2) {
        VeyGame::PopupGUI::self->ShowMessage(0, {text}, kind1, kind2, new ResultSlot(&mResults));
    }
    std::vector<int> mResults;
};

// A binder that misses a control fails naming it, as the binding's log line does: a test that
// asserts the binding stops there instead of reading the null the binder left.
TEST(PageTouchBinds, AMissingControlFailsTheBindingByItsName) {
    ZoGUIPanel row;  // a medal row without its slots
    VeyGame::MedalRowBinder cells;
    const ::testing::AssertionResult bound = PageTest::Binds(cells, &row);
    EXPECT_FALSE(bound);
    EXPECT_NE(std::string::npos, std::string(bound.message()).find("pan_medal1")) << bound.message();
    EXPECT_FALSE(PageTest::Binds(cells, nullptr));
    const ::testing::AssertionResult madeForTheAsking = PageTest::Binds<VeyGame::MedalRowBinder>(&row);
    EXPECT_EQ(std::string(bound.message()), madeForTheAsking.message());
}

TEST_F(PageHarnessTest, SignInLogsTheSamplePlayerInThroughTheLogInScene) {
    Sample().gold = 777;
    Sample().level = 9;
    ASSERT_TRUE(SignIn());
    ASSERT_NE(nullptr, VeyGame::SignedInPlayer());
    EXPECT_EQ(777u, VeyGame::SignedInPlayer()->GetGold());
    EXPECT_EQ(9u, VeyGame::SignedInPlayer()->GetLevel());
    // The level world's push after the log-in names the highest stage it holds a record of.
    std::uint32_t top = 0;
    for (const SampleStage& stage : Sample().levelWorld.stages) top = std::max(top, stage.id);
    EXPECT_EQ(top, VeyGame::SignedInPlayer()->GetMaxStageData().maxStageId);
    EXPECT_EQ(30u, VeyGame::SignedInPlayer()->GetRankCount()) << "the rank page that holds the player";
    EXPECT_LE(0, VeyGame::SignedInPlayer()->GetIndexByOpenId(Sample().openId));
    EXPECT_LE(0, VeyGame::SignedInPlayer()->GetIndexByOpenId("FRIEND0031"));
    // The account log-in carried the stored record's open id; the scene asked its notices (kind 1).
    const auto logins = Sent(PkgCS::kCmdAccountLoginReq);
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ(Sample().openId, std::string(logins[0]->head.openId));
    const auto notices = Sent(PkgCS::kCmdNoticeReq);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(1u, notices[0]->body.CSNoticeReq.noticeKind);
    // The start panel waits for the player; pressing it enters the lobby.
    EXPECT_TRUE(Shown("pan_Press"));
    EXPECT_TRUE(Snapshot("harness-login"));
    EXPECT_EQ(std::vector<std::int32_t>{VeyGame::LoginAudio::kMusicLogin}, Music()) << "the log-in scene's music";
    EXPECT_TRUE(Press("pan_Press"));
    EXPECT_TRUE(VeyGame::WorldData::self->mMainEntered);
}

// A sign-in whose reply is held fails and names the base-information part that never came.
class PageHarnessHeldPart : public PageHarness, public ::testing::WithParamInterface<std::pair<std::uint32_t, int>> {};

TEST_P(PageHarnessHeldPart, SignInFailsNamingThePartThatIsHeld) {
    const auto [command, part] = GetParam();
    HoldAtSignIn(command);
    const ::testing::AssertionResult signedIn = SignIn();
    ASSERT_FALSE(signedIn);
    const std::string message = signedIn.message();
    const std::size_t at = message.find("missing:");
    ASSERT_NE(std::string::npos, at) << message;
    const std::string missing = message.substr(at);
    EXPECT_NE(std::string::npos, missing.find(" " + std::to_string(part) + " (")) << message;
    for (int other = 1; other <= 3; ++other) {
        if (other != part) {
            EXPECT_EQ(std::string::npos, missing.find(" " + std::to_string(other) + " (")) << message;
        }
    }
}

// The player information (part 1), the heartbeat (2) and the rank (3). The notice part (4) counts
// a failed notice request as answered, and the activity part (5) comes with a log-in push, not a
// reply.
INSTANTIATE_TEST_SUITE_P(Parts, PageHarnessHeldPart,
                         ::testing::Values(std::make_pair(251u, 1), std::make_pair(1u, 2), std::make_pair(300u, 3)));

// The activity part (5) comes with a log-in push, not a reply: a sign-in whose other four parts are
// in waits for it, and names it when it never comes.
TEST_F(PageHarnessTest, SignInWaitsForTheActivityPartAfterTheOtherFour) {
    ASSERT_TRUE(SignIn());
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    ASSERT_NE(nullptr, hub);
    ASSERT_TRUE(hub->GetBaseInfoFlag(5));
    // The session stays logged in, so no second push comes.
    hub->SetGetInfoMapValue(5, 0);
    const ::testing::AssertionResult again = SignIn();
    ASSERT_FALSE(again);
    const std::string message = again.message();
    const std::size_t at = message.find("missing:");
    ASSERT_NE(std::string::npos, at) << message;
    EXPECT_EQ(" 5 (activity)", message.substr(at + std::string("missing:").size())) << message;
}

// The pages are built from the binary twins the build writes, as the program builds them, so that
// the page tests and the page benchmarks see the program's own loading.
TEST_F(PageHarnessTest, PagesAreBuiltFromTheBinaryTwinsAsTheProgramBuildsThem) {
    ZoGUILayoutCache::Clear();
    const std::size_t reads = ZoGUILayoutCache::FileReads();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    EXPECT_TRUE(ZoConfig::mBinaryLoad);
    EXPECT_GT(ZoGUILayoutCache::FileReads(), reads) << "the layouts came from their twins";
    ZoGUILayoutCache::Clear();
}

TEST_F(PageHarnessTest, EnterWorldRunsTheSwitchToItsEnd) {
    ASSERT_TRUE(SignIn());
    ClearEvents();
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), VeyGame::GameEvent_WorldLoaded))
        << "the events' listener outlives the world switch";
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType());
    EXPECT_FALSE(Loader().IsScreened());
    EXPECT_FALSE(VeyGame::WorldData::self->mMainEntered) << "the lobby took the first-entry mark";
    EXPECT_FALSE(Alive("DFLogin")) << "the log-in world went";
}

TEST_F(PageHarnessTest, PressRefusesWhatAFingerCouldNotReach) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Shown("pan_Press"));
    struct Row {
        const char* name;
        const char* fault;
    };
    // The platform buttons are hidden once the account is logged in.
    ASSERT_NE(nullptr, Find("pan_Press"));
    Find("pan_Press")->mEnable = false;
    const Row rows[] = {{"no_such_control", "no control"}, {"btn_Guest", "is hidden"}, {"pan_Press", "is inactive"}};
    for (const Row& row : rows) {
        const ::testing::AssertionResult pressed = Press(row.name);
        EXPECT_FALSE(pressed) << row.name;
        EXPECT_NE(std::string::npos, std::string(pressed.message()).find(row.fault)) << pressed.message();
    }
    EXPECT_FALSE(Swipe("btn_Guest", 0, 100)) << "a hidden control is not swiped either";
    Find("pan_Press")->mEnable = true;
    // A message box lies over the page and takes the touch.
    ShowBox("covering", 5, -1);
    ASSERT_TRUE(Settle());
    const ::testing::AssertionResult covered = Press("pan_Press");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string::npos, std::string(covered.message()).find("takes the touch")) << covered.message();
    EXPECT_FALSE(VeyGame::WorldData::self->mMainEntered);
}

// The lobby's swiper keeps both pages shown: the page turned aside lies off the screen, and a press
// of a name both pages use takes the control on the screen.
TEST_F(PageHarnessTest, PressTakesTheControlOfItsNameThatLiesOnTheScreen) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());
    auto* lobby =
        ZoDynamicCast<VeyGame::MainWindow>(VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MainWindow, false));
    ASSERT_NE(nullptr, lobby);
    ZoGUIControl* mainStart = lobby->mPages[0].start;
    ZoGUIControl* itemStart = lobby->mPages[1].start;
    EXPECT_EQ(mainStart, Find("btn_start")) << "the main page's comes first";
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(VeyGame::IsShownUp(mainStart)) << "turned aside, still shown";
    EXPECT_EQ(itemStart, Find("btn_start"));
    EXPECT_TRUE(Press("btn_start"));
    for (int i = 0; i < 30 && Sent(PkgCS::kCmdBattleStartReq).empty(); ++i) Frames(1);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleStartReq).size()) << "the item page's start starts a round";
}

// The texts a picture shows, as written beside it: by the control's name, its fields (rect, sizes, ink,
// text, window, state: enabled, disabled or passing).
std::vector<std::vector<std::string>> ShownTexts(const std::string& name) {
    const std::string path = ::testing::TempDir() + "/" + name + ".texts";
    EXPECT_TRUE(VeyGame::WriteShownTexts(path));
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

TEST_F(PageHarnessTest, AShownTextIsListedAtTheRectItsLinesAreDrawnInAsItsClipLeavesIt) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());
    const auto rows = ShownTexts("harness-lobby");
    // The main page's start button: 300 x 100 from 170,790 on the screen, its caption centred in it.
    const auto start = std::find_if(rows.begin(), rows.end(), [](const std::vector<std::string>& row) {
        return row.size() == 11 && row[0] == "btn_start" && row[8] == "Start";
    });
    ASSERT_NE(rows.end(), start);
    const float x = std::stof((*start)[1]), y = std::stof((*start)[2]);
    const float w = std::stof((*start)[3]), h = std::stof((*start)[4]);
    EXPECT_GT(x, 170.0f);
    EXPECT_LT(x + w, 470.0f);
    EXPECT_GT(y, 790.0f);
    EXPECT_LT(y + h, 890.0f);
    EXPECT_NEAR(320.0f, x + w / 2, 2.0f) << "centred across the button";
    EXPECT_NEAR(840.0f, y + h / 2, 4.0f) << "and down it";
    EXPECT_EQ("MainWindow", (*start)[9]);
    EXPECT_EQ("enabled", (*start)[10]);
    // The rank list's head row, its load-more button, is scrolled above the list and clipped away.
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(),
                             [](const std::vector<std::string>& row) { return !row.empty() && row[0] == "btn_Up"; }));
    // A score flying off the board for a moment is listed as passing, not as a text to be read.
    VeyGame::VeyTextHUDData flying;
    flying.text = "1900";
    flying.position = ZoVector2(320.0f, 400.0f);
    flying.lifeTime = 1.0f;
    ASSERT_NE(nullptr, VeyGame::VeyTextHUD::CreateInstance("ScoreComputeLabel", flying));
    const auto withScore = ShownTexts("harness-lobby-score");
    const auto score = std::find_if(withScore.begin(), withScore.end(), [](const std::vector<std::string>& row) {
        return row.size() == 11 && row[8] == "1900";
    });
    ASSERT_NE(withScore.end(), score);
    EXPECT_EQ("passing", (*score)[10]);
}

TEST_F(PageHarnessTest, BoxesAreReadAndAnsweredByTheirButtons) {
    Frames(1);
    ShowBox("first", 13, 3);
    ShowBox("second", 5, -1);
    const std::vector<PageTest::Box> boxes = Boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(std::vector<std::string>{"first"}, boxes[0].texts);
    EXPECT_EQ(13, boxes[0].kind1);
    EXPECT_EQ(3, boxes[0].kind2);
    // The shown box's text, by the name of its label.
    ASSERT_TRUE(Settle());
    const ZoGUILabel* text = VeyGame::PopupGUI::self->GetMessageTextControl(0, 0);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("first", Label(text->mName));

    ASSERT_TRUE(AnswerBox(1));
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ((std::vector<int>{1, 0}), mResults) << "the cancel button, then the single one";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(AnswerBox(0)) << "no box left";
    const auto& sounds = Sounds();
    EXPECT_NE(sounds.end(), std::find(sounds.begin(), sounds.end(), VeyGame::MessageBoxGUIImpl::kSfxCancel));
}

TEST_F(PageHarnessTest, AdvanceMovesTheFrameWallAndServerClocksTogether) {
    ASSERT_TRUE(SignIn());
    const std::uint64_t server = VeyGame::SignedInPlayer()->GetServerMoniTime();
    const std::int64_t frame = GameTest::ClockNow();
    const std::int64_t queue = MainQueue::Get()->nowMicros();
    Advance(5000);
    EXPECT_EQ(server + 5, VeyGame::SignedInPlayer()->GetServerMoniTime());
    EXPECT_EQ(frame + 5000, GameTest::ClockNow());
    EXPECT_EQ(queue + 5000000, MainQueue::Get()->nowMicros());
}

TEST_F(PageHarnessTest, EventsListWhatThePagesHearWithTheirValues) {
    ASSERT_TRUE(SignIn());
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), 132)) << "the log-in progress the hub posted";
    ClearEvents();
    Post(376, std::string("5"), 2);
    ASSERT_EQ(1u, Events().size());
    EXPECT_EQ(376, Events()[0].id);
    ASSERT_EQ(2u, Events()[0].args.size());
    EXPECT_EQ("5", Events()[0].args[0].get<std::string>());
    EXPECT_EQ(2, Events()[0].args[1].get<int>());
}

TEST_F(PageHarnessTest, OpenShowsARegistryPageWhoseControlsArePressedByPage) {
    Frames(1);
    ASSERT_NE(nullptr, Open(VeyGame::PanelType_About));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_link"));
    EXPECT_NE(nullptr, Find(VeyGame::PanelType_About, "btn_link"));
    EXPECT_EQ(nullptr, Find(VeyGame::PanelType_Login, "btn_link")) << "not on the log-in page";
    EXPECT_TRUE(Press(VeyGame::PanelType_About, "btn_link"));
    EXPECT_FALSE(Press(VeyGame::PanelType_Login, "btn_link"));
}

TEST_F(PageHarnessTest, TextsComeFromTheTranslationTable) {
    EXPECT_FALSE(Text(100025).empty());
    EXPECT_NONFATAL_FAILURE(PageHarness::Text(999999), "the translation table has no text 999999");
}

}  // namespace
