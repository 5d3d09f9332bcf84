// The level mode's feedback page in the whole game: opened through the window stack from the
// settings, as the settings page's entry opens it; its text box and contact line by the log-in
// platform (the platform SDK's stored record); a sent text reaching the platform server's peer once; the link
// buttons opening the game base table's web addresses, and only web addresses.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "GameBaseConfig.h"
#include "GameEvent.h"
#include "HttpConnection.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "LevelFeedBackBinder.h"
#include "LevelModeTestSupport.h"
#include "PageTouch.h"
#include "PuzzleFeedBackImpl.h"
#include "ServiceContacts.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UrlOpener.h"
#include "UserDefaults.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleFeedBackImpl;
using VeyGame::PuzzleWindowComp;

constexpr std::int32_t kFeedbackChat = 1;
constexpr std::int32_t kFeedbackIm = 2;
constexpr std::int32_t kFeedbackGuest = 5;

class FeedbackPage : public LevelMode {
protected:
    // Level mode with the settings and the feedback page on its stack.
    ::testing::AssertionResult OpenFeedback() {
        if (auto level = EnterLevelMode(); !level) return level;
        mComp->EnterPuzzleSetting(true);
        mComp->EnterPuzzleFeedBack(true);
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<VeyGame::LevelFeedBackBinder>(Feedback());
    }
    // Transfers other services started on the way here (the crash reporter's uploads of the records a
    // data root holds) end first, so that the platform server's answer alone is waited for.
    void LetOtherTransfersEnd() {
        for (int i = 0; i < 1500 && HttpConnection::InFlight() > 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    static PuzzleFeedBackImpl* Feedback() { return Page<PuzzleFeedBackImpl>(VeyGame::PanelType_PuzzleFeedBack); }
    // The page's controls as its description names them; OpenFeedback asserts that they bind, so that
    // a missing control stops a test by its name.
    static VeyGame::LevelFeedBackBinder Ui(const PuzzleFeedBackImpl* page) {
        VeyGame::LevelFeedBackBinder ui;
        EXPECT_TRUE(PageTest::Binds(ui, const_cast<PuzzleFeedBackImpl*>(page)));
        return ui;
    }
    static std::string BaseText(int n) { return VeyGame::ConfigCenter::self->GetGameBaseConfig()->GetText(n); }
    // The text box's text without the line feed the multi-line box keeps at its end.
    static std::string BoxText(const PuzzleFeedBackImpl* page) {
        std::string text = Ui(page).MultiEdit_Text->GetTextA();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

// Signed in from the platform SDK's stored log-in record of the chat app or the IM app. A stored guest
// record makes the log-in page offer its platform buttons instead, so the guest signs in on the chat
// record and the bridge then takes the guest log-in, as a guest log-in sets it.
struct FeedbackPlatformCase {
    std::int32_t platform;
    std::int32_t token;
    bool guestNote;
    bool accountShown;
    std::uint32_t caption;
    int account;
};

void PrintTo(const FeedbackPlatformCase& c, std::ostream* out) { *out << "log-in platform " << c.platform; }

class FeedbackByPlatform : public FeedbackPage, public ::testing::WithParamInterface<FeedbackPlatformCase> {
protected:
    // The record the platform SDK keeps after a log-in on that platform, in place of the chat one.
    void StorePlatformRecord() {
        if (GetParam().platform == kFeedbackGuest) return;
        LoginRet record;
        record.flag = eFlag_Succ;
        record.platform = GetParam().platform;
        record.open_id = Sample().openId;
        TokenRet access;
        access.type = GetParam().token;
        access.value = "sample-access";
        access.expiration = 4102444800;  // 2100
        record.token.push_back(access);
        JqPlatform::GetInstance()->SetCurrentPlatform(GetParam().platform);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
        UserDefaults* defaults = UserDefaults::standardUserDefaults();
        defaults->setInteger("currentPlatformType", GetParam().platform);
        defaults->synchronize();
    }
};

TEST_P(FeedbackByPlatform, TheTextBoxAndTheAccountLineFollowTheLogInPlatformOnEveryShow) {
    const FeedbackPlatformCase& c = GetParam();
    StorePlatformRecord();
    ASSERT_TRUE(OpenFeedback());
    PuzzleFeedBackImpl* page = Feedback();
    ASSERT_NE(nullptr, page);
    if (c.platform == kFeedbackGuest) {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = kFeedbackGuest;
        ASSERT_TRUE(Press("btn_Closed"));
        mComp->EnterPuzzleFeedBack(true);
        ASSERT_TRUE(Settle());
    }
    ASSERT_EQ(c.platform, VeyGame::CvPlatformUtil::GetIns()->GetLoginPlatform());
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ((std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting,
                                             PuzzleWindowComp::kWndFeedBack}),
              mComp->mWndStack);
    EXPECT_TRUE(Ui(page).pan_FeedBack->mVisible);
    EXPECT_EQ(BaseText(VeyGame::kBaseTextPhone), Ui(page).lab_phonenum->GetTextA());
    if (c.platform != kFeedbackIm) {
        EXPECT_TRUE(Snapshot(c.guestNote ? "level-feedback-guest" : "level-feedback"));
    }
    const std::string text =
        c.guestNote ? Text(VeyGame::kTextAccountPrefix) + VeyGame::SignedInPlayer()->GetOpenId() : "";
    // Shown, typed in, closed and shown again: each show starts over.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        EXPECT_EQ(text, BoxText(page));
        EXPECT_TRUE(Ui(page).pan_Contact->mVisible);
        EXPECT_EQ(c.accountShown, Ui(page).labc_velkefuname->mVisible);
        EXPECT_EQ(c.accountShown, Ui(page).lab_velkefunum->mVisible);
        EXPECT_EQ(c.caption, Ui(page).labc_velkefuname->mIndex);
        EXPECT_EQ(BaseText(c.account), Ui(page).lab_velkefunum->GetTextA());
        Ui(page).MultiEdit_Text->SetTextA("typed before");
        ClearEvents();
        ASSERT_TRUE(Press("btn_Closed"));
        EXPECT_TRUE(Heard(VeyGame::GameEvent_UiCloseSound));
        EXPECT_EQ(PuzzleWindowComp::kWndSetting, mComp->mCurWndType);
        mComp->EnterPuzzleFeedBack(true);
        ASSERT_TRUE(Settle());
    }
}

INSTANTIATE_TEST_SUITE_P(LogIns, FeedbackByPlatform,
                         ::testing::Values(FeedbackPlatformCase{kFeedbackChat, eToken_CpAccess, false, true, 0,
                                                                VeyGame::kBaseTextChatAccount},
                                           FeedbackPlatformCase{kFeedbackIm, eToken_KoAccess, false, false, 1,
                                                                VeyGame::kBaseTextOtherAccount},
                                           FeedbackPlatformCase{kFeedbackGuest, eToken_GuestAccess, true, false, 1,
                                                                VeyGame::kBaseTextOtherAccount}),
                         [](const ::testing::TestParamInfo<FeedbackPlatformCase>& info) {
                             return info.param.platform == kFeedbackChat ? std::string("Chat")
                                    : info.param.platform == kFeedbackIm ? "Im"
                                                                         : "Guest";
                         });

TEST_F(FeedbackPage, ABlankTextIsNotSentAndADoubleSendReachesThePlatformServerOnce) {
    ASSERT_TRUE(OpenFeedback());
    ASSERT_TRUE(UsePlatformPeer());
    LetOtherTransfersEnd();
    PuzzleFeedBackImpl* page = Feedback();
    Ui(page).MultiEdit_Text->SetTextA(" \t\r\n  \n");
    ASSERT_TRUE(Press("btn_Send"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(100044), Boxes()[0].texts.at(0));
    EXPECT_TRUE(Ui(page).btn_Send->mEnable) << "active again for a real text";
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ(PuzzleWindowComp::kWndFeedBack, mComp->mCurWndType) << "a blank text stays on the page";

    Ui(page).MultiEdit_Text->SetTextA("  the boss stage is too hard \n");
    ClearEvents();
    ASSERT_TRUE(Press("btn_Send"));
    EXPECT_TRUE(Heard(VeyGame::GameEvent_UiConfirmSound));
    EXPECT_FALSE(Ui(page).btn_Send->mEnable);
    EXPECT_FALSE(Press("btn_Send")) << "the second press finds the button inactive";
    const std::vector<Json::Value> sent = PlatformRequests("/feedback/views/");
    ASSERT_EQ(1u, sent.size()) << "the blank text went nowhere and the second press sent nothing";
    EXPECT_EQ("the boss stage is too hard", sent[0]["body"]["question"].asString());
    EXPECT_EQ(Sample().openId, sent[0]["body"]["openid"].asString());
    // The thanks, confirmed: the page leaves for the settings, its send button ready again.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100042), Boxes().back().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ((std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting}),
              mComp->mWndStack);
    EXPECT_TRUE(Ui(page).btn_Send->mEnable);
    EXPECT_FALSE(Ui(page).pan_Contact->mVisible);
}

// A guest's text goes out with the open id the page wrote in front of it.
TEST_F(FeedbackPage, AGuestsSentTextCarriesTheOpenIdInFrontOfIt) {
    ASSERT_TRUE(OpenFeedback());
    ASSERT_TRUE(UsePlatformPeer());
    LetOtherTransfersEnd();
    VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = kFeedbackGuest;
    ASSERT_TRUE(Press("btn_Closed"));
    mComp->EnterPuzzleFeedBack(true);
    ASSERT_TRUE(Settle());
    PuzzleFeedBackImpl* page = Feedback();
    ASSERT_NE(nullptr, page);
    const std::string prefix = Text(VeyGame::kTextAccountPrefix) + VeyGame::SignedInPlayer()->GetOpenId();
    Ui(page).MultiEdit_Text->SetTextA(BoxText(page) + " the clock runs too fast");
    ASSERT_TRUE(Press("btn_Send"));
    const std::vector<Json::Value> sent = PlatformRequests("/feedback/views/");
    VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = kFeedbackChat;
    ASSERT_EQ(1u, sent.size());
    const std::string question = sent[0]["body"]["question"].asString();
    EXPECT_EQ(0u, question.rfind(prefix, 0)) << question;
    EXPECT_NE(std::string::npos, question.find("the clock runs too fast")) << question;
}

TEST_F(FeedbackPage, TheLinksOpenOnlyTheWebAddressesOfTheGameBaseTable) {
    ASSERT_TRUE(OpenFeedback());
    const char* const links[] = {"btn_web", "btn_bbs", "btn_gameprotocol", "btn_service", "btn_privacy"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(links[i]);
        const std::size_t opened = UrlOpener::Get()->openedURLs().size();
        ASSERT_TRUE(Press(links[i]));
        ASSERT_EQ(opened + 1, UrlOpener::Get()->openedURLs().size());
        EXPECT_EQ(BaseText(VeyGame::kBaseTextFirstLink + i), UrlOpener::Get()->openedURLs().back());
    }
    // The table's texts that are no web address, the phone and account texts, are logged and dropped
    // (the lobby's test walks the address forms).
    const std::size_t opened = UrlOpener::Get()->openedURLs().size();
    EXPECT_FALSE(VeyGame::OpenGameBaseAddress(VeyGame::kBaseTextPhone, "test"));
    EXPECT_FALSE(VeyGame::OpenGameBaseAddress(VeyGame::kBaseTextOtherAccount, "test"));
    EXPECT_FALSE(VeyGame::OpenGameBaseAddress(11, "test")) << "past the table's texts";
    EXPECT_EQ(opened, UrlOpener::Get()->openedURLs().size());
}

TEST_F(FeedbackPage, TheBinderRefusesAControlOfAnotherClassAndAnOwnerlessPageDoesNothing) {
    ASSERT_TRUE(OpenFeedback());
    PuzzleFeedBackImpl* page = Feedback();

    // A tree from an update with a single-line box where the multi-line box belongs: the binding
    // fails, and so does the window's load.
    PuzzleFeedBackImpl loose;
    auto add = [](ZoGUIControl* parent, ZoGUIControl* child, const char* name) {
        child->mName = name;
        parent->AddChild(child, true);
        return child;
    };
    ZoGUIControl* fitting = add(&loose, new ZoGUIPanel(), "AdaptorPanel");
    ZoGUIControl* message = add(fitting, new ZoGUIPanel(), "pan_FeedBack");
    add(message, new ZoGUILabel(), "lab_Title");
    add(message, new ZoGUIButton(), "btn_Closed");
    add(add(message, new ZoGUIPanel(), "pan_Sheet"), new ZoGUIEditBox(), "MultiEdit_Text");
    VeyGame::LevelFeedBackBinder ui;
    EXPECT_FALSE(ui.Bind(&loose)) << "a single-line box is no multi-line box";
    ZoGUIEventArgs load(&loose, 0, 0);
    loose.OnLoadChildren(load);
    EXPECT_TRUE(loose.LoadFailed());

    // Without its owner the send and close buttons do nothing.
    PuzzleWindowComp* owner = page->mPuzzleWindowComp;
    page->mPuzzleWindowComp = nullptr;
    ClearEvents();
    ZoGUIEventArgs close(Ui(page).btn_Closed, 0, 0);
    page->OnEventButtonClick(close);
    ZoGUIEventArgs send(Ui(page).btn_Send, 0, 0);
    page->OnEventButtonClick(send);
    page->mPuzzleWindowComp = owner;
    EXPECT_FALSE(Heard(VeyGame::GameEvent_UiCloseSound));
    EXPECT_FALSE(Heard(VeyGame::GameEvent_UiConfirmSound));
    EXPECT_TRUE(Ui(page).btn_Send->mEnable) << "an ownerless send leaves its button as it was";
    EXPECT_EQ(PuzzleWindowComp::kWndFeedBack, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
