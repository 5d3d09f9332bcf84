// The share dialog over the timed round's result, as the rank-up page's passed-a-friend share opens
// it: its confirmation goes to the result controller by GameEvent_SendResultShare, which sends the share to
// the friend (716); the server's answer reaches the dialog as the registry's notification.
#include "PageTouch.h"
#include "ShareUIImpl.h"
#include "TimedResultTestSupport.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

class ResultShareDialog : public ResultScene {
protected:
    // What the dialog shows, read through its own binder (a test asserts that it binds first).
    static VeyGame::Vey_ShareBinder Ui(VeyGame::ShareUIImpl* page) {
        VeyGame::Vey_ShareBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    ShareUIImpl* OpenDialog() {
        if (!EnterResult(300000) || !LeaveTheMap() || !Settle()) return nullptr;
        Accounts()->BringSurpassDialog("FRIEND0002", "Bruno");
        return PageOf<ShareUIImpl>(PanelType_Share);
    }
};

TEST_F(ResultShareDialog, TheTimedRoundsShareGoesThroughItsControllerToSuccess) {
    ShareUIImpl* page = OpenDialog();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Vey_ShareBinder>(page));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(ShareUIImpl::kShareTimedRound, page->mShareId);
    EXPECT_TRUE(page->mSkipStatusCheck);
    EXPECT_EQ(page->mText, Ui(page).lab_PopQuTips->GetTextA());
    EXPECT_TRUE(Snapshot("share-result"));

    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmQu"));
    EXPECT_TRUE(Ui(page).pan_loading->mVisible);
    Frames(4);
    const auto sent = Sent(PkgCS::kCmdShareFriendExceedReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_STREQ("FRIEND0002", sent[0]->body.CSShareFriendExceedReq.openId);
    EXPECT_TRUE(Sent(PkgCS::kCmdShareShowoffToLumeoReq).empty()) << "the page itself sends nothing to the social space";
    EXPECT_TRUE(Ui(page).pan_Succeed->mVisible);
    EXPECT_FALSE(Ui(page).pan_loading->mVisible);
    EXPECT_FALSE(page->Waiting());
    ASSERT_TRUE(Press(PanelType_Share, "btn_ConfirmCon"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
}

}  // namespace
