// The share dialog over the lobby, filled as the share helper fills it for a log-in that cannot send
// photos: the dialog index by log-in and share type, the social-space share (708) accepted and
// refused with its retry, the IM share status after an answer, a click during the opening, and a
// share no answer reaches failing after the request time-out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "IconId.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "ReplySets.h"
#include "ShareToHelper.h"
#include "ShareUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoCSSocketService.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace {

using namespace VeyGame;

// A share of the social space (the sample's "my best score" message).
constexpr int kShareScoreType = 6;

class SharePageTest : public LobbyTest::LobbyScene {
protected:
    // What the dialog shows, read through its own binder.
    static VeyGame::Vey_ShareBinder Ui(VeyGame::ShareUIImpl* page) {
        VeyGame::Vey_ShareBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    void SetUp() override {
        LobbyScene::SetUp();
        if (HasFatalFailure()) return;
        mKeptPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
    }
    void TearDown() override {
        CvPlatformUtil::GetIns()->mAuthData.platform = mKeptPlatform;
        LobbyScene::TearDown();
    }
    void OpenLobby() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    static void LogInKind(std::int32_t platform) { CvPlatformUtil::GetIns()->mAuthData.platform = platform; }
    // The helper's way in for a guest: the dialog filled, shown and in front.
    static ShareUIImpl* ShareAsGuest(int type, const std::string& text) {
        LogInKind(5);
        ShareToHelper::Share2Ko(type, false, text);
        return Page<ShareUIImpl>(PanelType_Share);
    }
    // The registry's dialog, built when missing, as the callers take it.
    static ShareUIImpl* SharePage() {
        return ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, true));
    }
    static std::vector<bool> Panels(ShareUIImpl& page) {
        const VeyGame::Vey_ShareBinder shown = Ui(&page);
        return {shown.pan_Pop->mVisible, shown.pan_btn->mVisible, shown.pan_loading->mVisible,
                shown.pan_Succeed->mVisible, shown.pan_Failure->mVisible};
    }
    static std::vector<bool> Enabled(ShareUIImpl& page) {
        const VeyGame::Vey_ShareBinder shown = Ui(&page);
        return {shown.btn_ConfirmQu->mEnable, shown.btn_CancelQu->mEnable, shown.btn_ConfirmCon->mEnable,
                shown.btn_Retry->mEnable, shown.btn_CancelRetry->mEnable};
    }

    std::int32_t mKeptPlatform = 0;
};

// Question, buttons, waiting, success, failure.
const std::vector<bool> kShareAsking = {true, true, false, false, false};
const std::vector<bool> kShareWaiting = {false, false, true, false, false};
const std::vector<bool> kShareSucceeded = {false, false, false, true, false};
const std::vector<bool> kShareFailed = {false, false, false, false, true};

TEST_F(SharePageTest, TheDialogIndexFollowsTheLogInAndTheShareType) {
    OpenLobby();
    const struct {
        std::int32_t platform;
        int type;
        std::uint32_t index;
    } kCases[] = {{1, 4, 0},
                  {1, 26, 0},
                  {1, kShareScoreType, 0},
                  {2, 4, 2},
                  {2, 26, 2},
                  {2, kShareScoreType, 1},
                  {5, 4, 2},
                  {5, kShareScoreType, 1},
                  {0, 26, 2}};
    auto* page = SharePage();
    ASSERT_NE(nullptr, page);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.platform) + " " + std::to_string(c.type));
        LogInKind(c.platform);
        page->Share(c.type, "text", false);
        page->Show(true);
        ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
        EXPECT_EQ(c.index, Ui(page).picc_logo->mIndex);
        // The logo of the service the dialog speaks of: the chat, the social space, the friends told.
        constexpr std::uint32_t kLogos[] = {kIconShareChat, kIconShareSocial, kIconShareFriends};
        EXPECT_TRUE(PageTest::ShowsListedIcon(Ui(page).picc_logo, kLogos[c.index]));
        for (const ZoGUILabelCondition* label : {Ui(page).labc_title, Ui(page).labc_Succeed, Ui(page).labc_Failure}) {
            EXPECT_EQ(c.index, label->mIndex) << label->mName;
        }
        if (c.platform == 2 && c.type == kShareScoreType) {
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Snapshot("share-index-im"));
        }
        page->Hide(false);
    }
}

TEST_F(SharePageTest, AnAcceptedShareSucceedsAndARefusedOneFailsAndIsRetried) {
    OpenLobby();
    ShareUIImpl* page = ShareAsGuest(kShareScoreType, "My best is 1234!");
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->mVisible);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
    EXPECT_EQ(kShareAsking, Panels(*page));
    EXPECT_EQ(Text(100127), Ui(page).lab_PopQu->GetTextA()) << "the share message's title";
    EXPECT_EQ("My best is 1234!", Ui(page).lab_PopQuTips->GetTextA());
    // The message's picture (the medal the tools draw) is the picture's texture.
    EXPECT_NE(0u, Ui(page).rem_SharePic->mTextureID);
    EXPECT_EQ(200, Ui(page).rem_SharePic->mSrcRT.right - Ui(page).rem_SharePic->mSrcRT.left);
    EXPECT_EQ(150, Ui(page).rem_SharePic->mSrcRT.bottom - Ui(page).rem_SharePic->mSrcRT.top);
    // In its own colours, in a photo frame whose white border lies round it: 8 pixels at its left and top, 8
    // and the shadow's 2 at its right and bottom.
    EXPECT_TRUE(Ui(page).rem_SharePic->mColor == ZoColor(1, 1, 1, 1)) << "not tinted";
    const ZoRect photo = Ui(page).rem_SharePic->GetOwnRealRTAbs();
    const ZoRect frame = Ui(page).pic_SharePhotoFrame->GetOwnRealRTAbs();
    EXPECT_EQ((std::vector<std::int32_t>{8, 8, 10, 10}),
              (std::vector<std::int32_t>{photo.left - frame.left, photo.top - frame.top, frame.right - photo.right,
                                         frame.bottom - photo.bottom}));
    EXPECT_EQ(1u, Ui(page).pic_SharePhotoFrame->mBackFrames.size());
    EXPECT_TRUE(Snapshot("share"));

    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmQu"));
    EXPECT_EQ(kShareWaiting, Panels(*page));
    EXPECT_EQ(std::vector<bool>(5, false), Enabled(*page));
    Frames(4);
    auto sent = Sent(PkgCS::kCmdShareShowoffToLumeoReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_STREQ("My best is 1234!", sent[0]->body.CSShareShowoffToLumeoReq.text);
    EXPECT_EQ(kShareSucceeded, Panels(*page));
    EXPECT_TRUE(Ui(page).btn_ConfirmCon->mEnable);
    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmCon"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);

    // Refused: the failure panel, whose retry sends the same share again.
    Server().SetReply(708, [](FakeReplies::Request request) {
        return FakeReplies::Steps{FakeReplies::Answer(
            request, 709, [](PkgCS::CSPKGBody& body) { body.CSShareShowoffToLumeoRes.result = 3; })};
    });
    page = ShareAsGuest(kShareScoreType, "My best is 1234!");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(kShareAsking, Panels(*page)) << "the dialog starts over";
    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmQu"));
    Frames(4);
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));  // the refusal's own message, if any
    EXPECT_EQ(kShareFailed, Panels(*page));
    EXPECT_TRUE(Ui(page).btn_Retry->mEnable);
    EXPECT_TRUE(Ui(page).btn_CancelRetry->mEnable);
    EXPECT_TRUE(Snapshot("share-failed"));
    ASSERT_TRUE(Press(PanelType_Share, "btn_Retry"));
    EXPECT_EQ(kShareWaiting, Panels(*page));
    Frames(4);
    sent = Sent(PkgCS::kCmdShareShowoffToLumeoReq);
    ASSERT_EQ(3u, sent.size());
    EXPECT_STREQ("My best is 1234!", sent[2]->body.CSShareShowoffToLumeoReq.text);
    ASSERT_TRUE(Press(PanelType_Share, "btn_CancelRetry"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_FALSE(Ui(page).pan_Share->mVisible);
}

TEST_F(SharePageTest, TheImShareStatusDisablesSendingOnlyAfterAnAnswer) {
    OpenLobby();
    VeyGame::SignedInPlayer()->mLumeoShareState = 1;
    const struct {
        bool skip;
        bool retry;  // btn_Retry enabled after the failure
    } kCases[] = {{false, false}, {true, true}};
    auto* page = SharePage();
    ASSERT_NE(nullptr, page);
    LogInKind(2);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.skip);
        page->Share(kShareScoreType, "text", c.skip);
        page->Show(true);
        page->BringToFront();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
        EXPECT_TRUE(Ui(page).btn_ConfirmQu->mEnable) << "the opening does not look at the status";
        Server().ClearReply(708);
        ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmQu"));
        PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
        EXPECT_EQ(kShareFailed, Panels(*page));
        EXPECT_EQ(c.retry, Ui(page).btn_Retry->mEnable);
        EXPECT_FALSE(Ui(page).btn_ConfirmQu->mEnable) << "disabled since the send";
        EXPECT_TRUE(Ui(page).btn_CancelRetry->mEnable);
        if (c.skip) {
            Frames(1);
            EXPECT_TRUE(Snapshot("share-im-status-failed"));
        }
        page->Hide(false);
    }
}

TEST_F(SharePageTest, AClickWhileTheCardOpensIsDroppedAndNotificationsPassHiddenPagesBy) {
    OpenLobby();
    ShareUIImpl* page = ShareAsGuest(kShareScoreType, "text");
    ASSERT_NE(nullptr, page);
    Frames(1);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
    ASSERT_TRUE(Ui(page).pan_Share->mAnimKeyCtrl != nullptr && Ui(page).pan_Share->mAnimKeyCtrl->mPlay)
        << "the card is still opening";
    EXPECT_TRUE(Snapshot("share-opening"));
    ASSERT_TRUE(Press(PanelType_Share, "btn_CancelQu"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->mVisible) << "the cancel was dropped";
    EXPECT_TRUE(Ui(page).btn_CancelQu->mEnable);
    ASSERT_TRUE(Press(PanelType_Share, "btn_CancelQu"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);

    PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
    EXPECT_FALSE(Ui(page).pan_Succeed->mVisible) << "a hidden page hears nothing";
}

// A result screen's share confirmed in the lobby, where no result component answers GameEvent_SendResultShare:
// after the request time-out the failure panel offers the retry.
TEST_F(SharePageTest, AShareNoAnswerReachesFailsAfterTheRequestTimeOut) {
    OpenLobby();
    auto* page = SharePage();
    ASSERT_NE(nullptr, page);
    page->Share(ShareUIImpl::kShareTimedRound, "I passed Bruno!", true);
    page->Show(true);
    page->BringToFront();
    ASSERT_TRUE(Settle());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmQu"));
    EXPECT_EQ(std::vector<std::int32_t>{GameEvent_SendResultShare}, HeardOf({GameEvent_SendResultShare}));
    EXPECT_TRUE(Sent(PkgCS::kCmdShareFriendExceedReq).empty());
    EXPECT_TRUE(Sent(PkgCS::kCmdShareShowoffToLumeoReq).empty());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
    EXPECT_EQ(kShareWaiting, Panels(*page));

    const float limit = ZoCSSocketService::GetInstance()->GetTimeOut();
    const int seconds = static_cast<int>(limit);
    for (int s = 1; s < seconds; ++s) Advance(1000);
    EXPECT_EQ(kShareWaiting, Panels(*page)) << "still waiting just before the time-out";
    Advance(1000);
    Frames(1);
    EXPECT_EQ(kShareFailed, Panels(*page));
    EXPECT_TRUE(Ui(page).btn_Retry->mEnable);
    EXPECT_TRUE(Snapshot("share-timed-out"));
    ASSERT_TRUE(Press(PanelType_Share, "btn_Retry"));
    EXPECT_EQ(kShareWaiting, Panels(*page));
    EXPECT_EQ(2u, HeardOf({GameEvent_SendResultShare}).size());
}

}  // namespace
