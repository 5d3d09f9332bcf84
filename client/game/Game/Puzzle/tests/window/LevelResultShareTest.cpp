// Sharing a won stage from the level result in the whole game: the share button and panel of the
// log-in platform, the guest's notice, the photo of the result and the shares that reach the chat
// and IM stand-in apps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "GameEvent.h"
#include "KoApiObject.h"
#include "LevelResultTestSupport.h"
#include "PanelCenter.h"
#include "PhotoCreator.h"
#include "ShareAppsStandIn.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace LevelModeTest {
namespace {

using VeyGame::CvPlatformUtil;
using VeyGame::PuzzleAccountImpl;

constexpr std::int32_t kSharePlatformChat = 1;
constexpr std::int32_t kSharePlatformIm = 2;
constexpr std::int32_t kSharePlatformGuest = 5;
constexpr std::uint32_t kCmdShareFlow = 719;

class ResultShare : public LevelResultScene {
protected:
    // A won stage with its accepted report, then the log-in platform of kind.
    ::testing::AssertionResult WonWith(std::int32_t kind) {
        if (auto finished = FinishStage(true, 12345); !finished) return finished;
        LetTheAnswerIn();
        if (!ShowsAcceptance()) return ::testing::AssertionFailure() << "no answer";
        Platform(kind);
        return Settle();
    }
    // The answer's buttons again, as a log-in of that kind gets them.
    void Platform(std::int32_t kind) {
        CvPlatformUtil::GetIns()->mAuthData.platform = kind;
        Ui().btn_CpShare->Hide(false);
        Ui().btn_KoShare->Hide(false);
        Result()->ShowSuccessButton();
    }

    PlatformKept mPlatformKept;
};

TEST_F(ResultShare, TheShareButtonAndPanelFollowTheLogInPlatform) {
    ASSERT_TRUE(WonWith(kSharePlatformChat));
    EXPECT_TRUE(On(Ui().btn_CpShare));
    EXPECT_FALSE(On(Ui().btn_KoShare));
    PageTest::EventRecorder* ear = HearResultEntity(mAccounts->GetEntity());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpShare"));
    EXPECT_TRUE(On(Ui().pan_shareto.self));
    EXPECT_EQ(std::vector<std::int32_t>{VeyGame::GameEvent_ShareShutterSound}, ear->Ids())
        << "the share sound, no button sound";
    EXPECT_FALSE(Ui().pan_shareto.self->mAcceptHits) << "the panel's buttons take the touches, not the panel";
    EXPECT_FALSE(On(Ui().pan_levelfriend));
    EXPECT_TRUE(On(Ui().pan_shareto.btn_CpFriendShare));
    EXPECT_TRUE(On(Ui().pan_shareto.btn_CpZoneShare));
    EXPECT_FALSE(On(Ui().pan_shareto.btn_KoFriendShare));
    EXPECT_FALSE(On(Ui().pan_shareto.btn_LumeoShare));
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetMyRankInfo().name, TextOfLabel(Ui().pan_shareto.lab_PlayerName));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-result-share"));
    // Open already: a second press changes nothing; the map button closes the panel.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpShare"));
    EXPECT_EQ(1u, ear->Ids().size());
    EXPECT_TRUE(On(Ui().pan_shareto.self));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Back"));
    EXPECT_FALSE(On(Ui().pan_shareto.self));
    EXPECT_TRUE(On(Ui().pan_levelfriend));
    EXPECT_EQ(VeyGame::LOAD_PUZZLEACCOUNTS, Loader().GetCurrentType()) << "closing the panel stays on the result";
    EXPECT_FALSE(On(Ui().pan_succeedBtn_btn_Back)) << "closed, the pass buttons show the share button, not the back";
    EXPECT_TRUE(On(Ui().btn_CpShare));

    // The IM log-in: its two buttons; the social space is offered once a day.
    VeyGame::SignedInPlayer()->mLumeoShareState = 1;
    Platform(kSharePlatformIm);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(Ui().btn_KoShare));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_KoShare"));
    EXPECT_TRUE(On(Ui().pan_shareto.btn_KoFriendShare));
    EXPECT_TRUE(On(Ui().pan_shareto.btn_LumeoShare));
    EXPECT_FALSE(Ui().pan_shareto.btn_LumeoShare->mEnable);
    EXPECT_FALSE(On(Ui().pan_shareto.btn_CpFriendShare));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Back"));

    // A guest gets the notice instead of the panel.
    Platform(kSharePlatformGuest);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_KoShare"));
    EXPECT_FALSE(On(Ui().pan_shareto.self));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(VeyGame::kTextGuestRefused), Boxes()[0].texts.at(0));
}

TEST_F(ResultShare, TheChatSharesTakeAPhotoAndTheFeedIsSharedOnce) {
    ASSERT_TRUE(WonWith(kSharePlatformChat));
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    ASSERT_NE(nullptr, VeyGame::PhotoCreator::sInstance);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpShare"));
    ASSERT_TRUE(Settle());
    // The photo area hidden: captured all the same, and hidden again.
    Ui().pan_shareto.pan_Photo->Hide(false);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpFriendShare"));
    EXPECT_FALSE(Ui().pan_shareto.pan_Photo->mVisible);
    EXPECT_GT(VeyGame::PhotoCreator::sInstance->GetPhoto().GetLength(), 0);
    ShareAppsStandIn::settle();
    EXPECT_EQ(1u, apps.chat().urls.size());
    Ui().pan_shareto.pan_Photo->Show(false);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpZoneShare"));
    ShareAppsStandIn::settle();
    EXPECT_TRUE(Result()->mFeedShared);
    const std::size_t afterFeed = apps.chat().urls.size();
    EXPECT_GT(afterFeed, 1u);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_CpZoneShare"));
    ShareAppsStandIn::settle();
    EXPECT_EQ(afterFeed, apps.chat().urls.size()) << "the feed takes one share of a result";
    Frames(2);
    EXPECT_EQ(2u, Sent(kCmdShareFlow).size()) << "each share is reported once";
}

TEST_F(ResultShare, TheImSharesSendTheResultsPhotoToTheImApp) {
    ASSERT_TRUE(WonWith(kSharePlatformIm));
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    VeyGame::SignedInPlayer()->mLumeoShareState = 0;
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_KoShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Ui().pan_shareto.btn_LumeoShare->mEnable);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_KoFriendShare"));
    ShareAppsStandIn::settle();
    EXPECT_EQ(1u, apps.im().sentCount());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_LumeoShare"));
    ShareAppsStandIn::settle();
    EXPECT_EQ(2u, apps.im().sentCount());
    EXPECT_GT(VeyGame::PhotoCreator::sInstance->GetPhoto().GetLength(), 0);
}

TEST_F(ResultShare, TheImTextTakesTheScoreAndTheFriendsNameAsTyped) {
    ASSERT_TRUE(WonWith(kSharePlatformGuest));
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    // Without photos the IM app gets a link message with the share text.
    mAccounts->mFriendNickname = "%s<b>Ada</b> $score$";
    mAccounts->Share2Ko(PuzzleAccountImpl::kShareKind, true);
    ShareAppsStandIn::settle();
    ASSERT_EQ(1u, apps.im().sentCount());
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
    ASSERT_TRUE(news);
    EXPECT_EQ("I scored 12345 and passed %s<b>Ada</b> $score$!", news->description);
}

}  // namespace
}  // namespace LevelModeTest
