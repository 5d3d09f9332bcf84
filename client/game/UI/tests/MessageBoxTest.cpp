/*
 * Checks the message box and the popup queue behind it, from the request to the answer its
 * callback gets. A request handed to the queue is shown at once or waits its turn; a tap starts
 * the panel's hide animation, and at its end the callback receives a result code and the request's
 * own data before the next request shows. Tests let frames pass between these steps, because a
 * press during the entrance is ignored and an answer normally waits for the hide animation.
 * Further tests cover building the box late, the gift boxes, the drawn pixels and the order of
 * windows.
 */
#include <gtest/gtest.h>

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "IconId.h"
#include "MessageBoxGUIImpl.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "Prompts.h"
#include "TranslationConfig.h"
#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIToggle.h"

namespace {

using VeyGame::MessageBoxGUIImpl;
using VeyGame::MessageInfo;
using VeyGame::PopupGUI;

using Calls = std::vector<std::pair<int, void*>>;

// Builds the box before each test and collects answers in mCalls as pairs of result code and user
// data. Tests use Popup() for the whole path through the queue and Box() to fill a panel directly.
class MessageBoxTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        Popup()->CreateMessageBox();
        ASSERT_NE(nullptr, Box());
    }
    static PopupGUI* Popup() { return PopupGUI::self; }
    static MessageBoxGUIImpl* Box() { return PopupGUI::self->GetMessageBox(); }
    template <class T = ZoGUIControl>
    static T* Child(const char* name, int type = -1) {
        // Names such as btn_ConfirmQu occur in several panels, so a type limits the search to its
        // own panel. Without one the whole box is searched. The panel must exist, since the root
        // is used unchecked.
        ZoGUIControl* root = type < 0 ? static_cast<ZoGUIControl*>(Box()) : Box()->GetMessagePanel(uint32_t(type));
        return ZoDynamicCast<T>(root->RecChildByName(name));
    }
    // A request with a recording callback.
    MessageInfo Request(uint32_t type, int kind1, int kind2, void* data = nullptr) {
        MessageInfo info;
        info.type = type;
        info.texts = {"hello"};
        info.kind1 = kind1;
        info.kind2 = kind2;
        info.userData = data;
        // A new recorder for each request. The queue deletes it along with the request, but a test
        // that gives the request straight to the box has to delete it itself.
        info.buttonCallback = new RecordingSlot(&mCalls);
        return info;
    }
    // Lets the box's show or hide animations run out.
    void Settle() { Frames(12); }
    // A finger on the control's centre, down and up.
    void Tap(const ZoGUIControl* control) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on without the tap.
        ASSERT_NE(nullptr, control);
        ASSERT_TRUE(control->mVisible);
        PageTest::Tap(control);
    }
    static bool Shown(const ZoGUIControl* c) { return c != nullptr && c->mVisible; }
    static std::string Caption(int kind) { return PopupGUI::GetButtonTypeStr(kind); }

    Calls mCalls;
};

// No message box is built ahead: the first message shown builds it, on top of every page, and shows
// as a box built ahead would: its texts in the panel's labels, its buttons captioned by their kinds.
struct FirstMessage {
    uint32_t type;
    // A kind2 of -1 means one button, captioned by kind1.
    int kind1, kind2;
    bool pair;
};
// GoogleTest finds this function through the namespace of its argument and uses it to name the
// parameter in its messages.
void PrintTo(const FirstMessage& c, std::ostream* out) {
    *out << "type " << c.type << (c.pair ? ", two buttons" : ", one button");
}

// Derives from the plain scene and not from MessageBoxTest, whose SetUp would have built the box
// already.
class MessageBoxBuiltLateTest : public PhoneScene, public ::testing::WithParamInterface<FirstMessage> {};

TEST_P(MessageBoxBuiltLateTest, TheFirstMessageShownBuildsTheBoxAndShowsItsTextsAndButtons) {
    const FirstMessage& row = GetParam();
    PopupGUI* popup = PopupGUI::self;
    ASSERT_FALSE(popup->HasMessageBox());
    MessageInfo info;
    info.type = row.type;
    info.texts = {"first"};
    info.kind1 = row.kind1;
    info.kind2 = row.kind2;
    popup->ShowMessage(info);
    ASSERT_TRUE(popup->HasMessageBox());
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden) << "texture loading is allowed again once the box is built";
    MessageBoxGUIImpl* box = popup->GetMessageBox();
    EXPECT_TRUE(box->mAlwaysTop);
    EXPECT_TRUE(box->mVisible);
    EXPECT_TRUE(popup->IsBoxOpen());
    ZoGUIPanel* panel = box->GetMessagePanel(row.type);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->mVisible);
    const ZoGUILabel* text = popup->GetMessageTextControl(row.type, 0);
    ASSERT_NE(nullptr, text);
    EXPECT_TRUE(text->mVisible);
    EXPECT_EQ("first", text->GetTextA());
    auto* confirm = ZoDynamicCast<ZoGUIButton>(panel->RecChildByName("btn_ConfirmQu"));
    auto* cancel = ZoDynamicCast<ZoGUIButton>(panel->RecChildByName("btn_CancelQu"));
    auto* single = ZoDynamicCast<ZoGUIButton>(panel->RecChildByName("btn_ConfirmCon"));
    if (row.pair) {
        ASSERT_TRUE(confirm != nullptr && cancel != nullptr);
        EXPECT_TRUE(confirm->mVisible && cancel->mVisible);
        EXPECT_EQ(PopupGUI::GetButtonTypeStr(row.kind1), confirm->GetTextA());
        EXPECT_EQ(PopupGUI::GetButtonTypeStr(row.kind2), cancel->GetTextA());
        // The panel may have no such button at all, which is as good as a hidden one here.
        EXPECT_FALSE(single != nullptr && single->mVisible);
    } else {
        ASSERT_NE(nullptr, single);
        EXPECT_TRUE(single->mVisible);
        EXPECT_EQ(PopupGUI::GetButtonTypeStr(row.kind1), single->GetTextA());
        EXPECT_FALSE(confirm != nullptr && confirm->mVisible);
    }
    // The next message reuses the box.
    popup->OnConfirmClicked(0);
    // The first message was confirmed just above. Otherwise this one would wait behind it in the
    // queue and its text would not be in the label yet.
    popup->ShowMessage(VeyGame::kMessageTypePopUpQu, {"second"});
    EXPECT_EQ(box, popup->GetMessageBox());
    EXPECT_EQ("second", popup->GetMessageTextControl(0, 0)->GetTextA());
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoButtons, MessageBoxBuiltLateTest,
                         ::testing::Values(FirstMessage{0, 0, -1, false}, FirstMessage{1, 2, 3, true}),
                         [](const ::testing::TestParamInfo<FirstMessage>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence one fixed word for each row.
                             return std::string(info.param.pair ? "TwoButtons" : "OneButton");
                         });

// A page that restyles a message's text before asking for it reaches the label of a box not yet
// built: the call builds it, hidden.
class MessageBoxReachedFirstTest : public PhoneScene {};

TEST_F(MessageBoxReachedFirstTest, ReachingAMessageTextBuildsTheBoxHidden) {
    PopupGUI* popup = PopupGUI::self;
    ASSERT_FALSE(popup->HasMessageBox());
    EXPECT_NE(nullptr, popup->GetMessageTextControl(0, 0));
    ASSERT_TRUE(popup->HasMessageBox());
    EXPECT_FALSE(popup->GetMessageBox()->mVisible);
    EXPECT_FALSE(popup->IsBoxOpen());
}

TEST_F(MessageBoxTest, TheLayoutHoldsEveryPanelAndTheGiftBoxes) {
    // The panel of each message type, in type order.
    const char* const names[MessageBoxGUIImpl::kTypeCount] = {"pan_PopUpQu",
                                                              "pan_PopUpHeart",
                                                              "pan_LBSQuery",
                                                              "pan_LBSWrongAnd",
                                                              "pan_LBSWrongios",
                                                              "pan_KoShare",
                                                              "pan_CpShare",
                                                              "pan_Update",
                                                              "pan_NotEnough",
                                                              "pan_ChangeTask",
                                                              "pan_PVPTips",
                                                              "pan_SysMailDetail",
                                                              "pan_KoPVPQu",
                                                              "pan_CpPVPQu",
                                                              "pan_PVENews",
                                                              "pan_DiamondReward",
                                                              "pan_ActiveGiftTips_new",
                                                              "pan_ActiveGiftTips",
                                                              "pan_ActiveGiftListTips",
                                                              "pan_BonusReceiveTip",
                                                              "pan_StageRes",
                                                              "pan_CpReturn",
                                                              "pan_KoReturn",
                                                              "pan_CollectstarDetail"};
    // The position in the table is the message type, so it also explains the bare numbers in other
    // tests: 7 is pan_Update and 16 is pan_ActiveGiftTips_new. Types run from 0 to 23, which makes
    // 24 the first one without a panel.
    for (uint32_t type = 0; type < MessageBoxGUIImpl::kTypeCount; ++type) {
        ZoGUIPanel* panel = Box()->GetMessagePanel(type);
        ASSERT_NE(nullptr, panel) << type;
        EXPECT_EQ(names[type], panel->mName);
        // The result is reported when the panel's hide animation ends.
        EXPECT_FALSE(panel->mAnimData[ZoGUIControl::kAnimHide].mFrame.empty()) << type;
    }
    // The boss map's friends, before their photos load, show the default head at its 60 pixels.
    for (const char* friendPanel : {"pan_friend1", "pan_friend2", "pan_friend3"}) {
        const ZoGUIControl* row =
            PageTest::ControlOrFail<ZoGUIPanel>(Box()->GetMessagePanel(VeyGame::kMessageTypePVENews), friendPanel);
        EXPECT_TRUE(
            PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(row, "pic_Defaule"), VeyGame::kIconDefaultHead60))
            << friendPanel;
    }
    // The boss map's star, kept hidden by the page, lists the 40-pixel star of its box.
    auto* star = PageTest::ControlOrFail<ZoGUIPictureCondition>(Box()->GetMessagePanel(VeyGame::kMessageTypePVENews),
                                                                "pic_Star");
    star->SetIndex(0);
    EXPECT_TRUE(PageTest::ShowsListedIcon(star, VeyGame::kIconLobbyStar));
    EXPECT_NE(nullptr, Box()->GetDerivedPanel());
    EXPECT_FALSE(Box()->mVisible);
    EXPECT_TRUE(Box()->mAlwaysTop);
    ASSERT_EQ(3u, Box()->GetGiftBoxes().size());
    for (const VeyGame::GiftBoxControlInfo& box : Box()->GetGiftBoxes()) {
        EXPECT_EQ(3u, box.buttons.size());
        for (ZoGUIButton* b : box.buttons) EXPECT_NE(nullptr, b);
        for (ZoGUILabel* l : box.startAnims) EXPECT_NE(nullptr, l);
        EXPECT_NE(nullptr, box.gift);
        EXPECT_NE(nullptr, box.otherDisappearNumber);
        EXPECT_NE(nullptr, box.background);
    }
    // The panel points at the box's own list, so the address has to match and not merely the
    // contents.
    EXPECT_EQ(&Box()->GetGiftBoxes(), Box()->GetMessagePanel(16)->mUserPointer);
    // The user text carries an index as a string. On a gift it is the number of the box, on
    // buttons and start animations the number of the variant: buttons[1] of box 0 says 1, not 0.
    EXPECT_EQ("2", Box()->GetGiftBoxes()[2].gift->mUserText);
    EXPECT_EQ("1", Box()->GetGiftBoxes()[0].buttons[1]->mUserText);
    EXPECT_EQ("2", Box()->GetGiftBoxes()[1].startAnims[2]->mUserText);
}

TEST_F(MessageBoxTest, ButtonLayoutsByKinds) {
    struct Row {
        int kind1, kind2;
        bool pair, single;
    };
    // The second kind decides the layout. With -1 there is at most the single button, and none if
    // the first kind is -1 too; with a real kind both buttons show, even when the first has no
    // kind and so an empty caption.
    const Row rows[] = {{5, -1, false, true}, {-1, -1, false, false}, {-1, 3, true, false}, {13, 3, true, false}};
    for (const Row& row : rows) {
        MessageInfo info = Request(0, row.kind1, row.kind2);
        Box()->ShowMessage(info);
        // The request went to the box and not through the queue, so the callback is still the
        // test's to delete.
        delete info.buttonCallback;
        ZoGUIButton* confirm = Child<ZoGUIButton>("btn_ConfirmQu", 0);
        ZoGUIButton* cancel = Child<ZoGUIButton>("btn_CancelQu", 0);
        ZoGUIButton* single = Child<ZoGUIButton>("btn_ConfirmCon", 0);
        EXPECT_EQ(row.pair, Shown(confirm)) << row.kind1 << "," << row.kind2;
        EXPECT_EQ(row.pair, Shown(cancel)) << row.kind1 << "," << row.kind2;
        EXPECT_EQ(row.single, Shown(single)) << row.kind1 << "," << row.kind2;
        if (row.pair) {
            EXPECT_EQ(Caption(row.kind1), confirm->GetTextA());
            EXPECT_EQ(Caption(row.kind2), cancel->GetTextA());
        }
        if (row.single) {
            EXPECT_EQ(Caption(row.kind1), single->GetTextA());
        }
    }
    EXPECT_EQ("", Caption(-1));
    // Kinds outside the list, below or above it, give an empty caption instead of reading past the
    // end.
    EXPECT_EQ("", Caption(30));
    const VeyGame::TranslationConfig* texts = VeyGame::ConfigCenter::self->GetTranslationConfig();
    EXPECT_EQ(texts->GetTranslation(100127), Caption(6));
    EXPECT_EQ(texts->GetTranslation(530379), Caption(29));
    EXPECT_EQ(PopupGUI::ManageErrorStr(0), PopupGUI::ManageErrorStr(10001));
    EXPECT_EQ(texts->GetTranslation(100041), PopupGUI::ManageErrorStr(-3));
}

TEST_F(MessageBoxTest, TextsFillTheLabelsThePanelHas) {
    MessageInfo info = Request(0, 0, -1);
    // One text for a panel with three labels: the two without a text are hidden.
    info.texts = {"only"};
    Box()->ShowMessage(info);
    EXPECT_EQ("only", Child<ZoGUILabel>("lab_PopQu", 0)->GetTextA());
    EXPECT_TRUE(Shown(Child("lab_PopQu", 0)));
    EXPECT_FALSE(Shown(Child("lab_PopTitle", 0)));
    EXPECT_FALSE(Shown(Child("lab_PopQuTips", 0)));

    // Type 3's panel has only a title: the first text goes there, the second is not shown.
    info.type = 3;
    info.texts = {"first", "second"};
    Box()->ShowMessage(info);
    EXPECT_EQ("first", Child<ZoGUILabel>("lab_PopTitle", 3)->GetTextA());
    // A text index counts the labels the panel really has. In panel 0 the message label is index 0
    // and the tips label index 2; in panel 3 the title is the first and last, so index 1 gives
    // null.
    EXPECT_EQ(Child("lab_PopTitle", 3), Box()->GetMessageTextControl(3, 0));
    EXPECT_EQ(nullptr, Box()->GetMessageTextControl(3, 1));
    EXPECT_EQ(Child("lab_PopQuTips", 0), Popup()->GetMessageTextControl(0, 2));
    EXPECT_EQ(Child("pan_BoxBack"), Popup()->GetMessagePanel("pan_BoxBack"));
    // Only the current panel shows.
    EXPECT_TRUE(Shown(Box()->GetMessagePanel(3)));
    EXPECT_FALSE(Shown(Box()->GetMessagePanel(0)));
    delete info.buttonCallback;
}

// The network error text is wider than the text label: it breaks into lines that fit the label,
// none cut at either end.
TEST_F(MessageBoxTest, ALongTextBreaksIntoLinesInsideTheLabel) {
    const std::string text = PopupGUI::ManageErrorStr(-1);
    ASSERT_FALSE(text.empty());
    Popup()->ShowMessage(VeyGame::kMessageTypePopUpQu, {text}, VeyGame::kMessageButtonOk);
    Settle();
    auto* label = Child<ZoGUILabel>("lab_PopQu", 0);
    ASSERT_TRUE(Shown(label));
    EXPECT_EQ(text, label->GetTextA());
    EXPECT_FALSE(label->mTextSL) << "the message text wraps";
    ZoFontImpl* font = ZoFontImpl::sInstance;
    ASSERT_NE(nullptr, font);
    const std::wstring wide = label->mText;
    const ZoFontInfo info = label->GetRealFontInfo();
    const ZoFontDraw draw = label->GetRealFontDraw();
    const ZoRect area = label->ClientRect();
    // The height of a single line, taken as the unit for the two-line check below.
    const int32_t lineHeight = font->MearsureSizeH(wide, info, draw, area, true);
    ASSERT_GT(lineHeight, 0);
    // The premise of the test: if the text fitted on one line, the checks below would say nothing
    // about wrapping.
    ASSERT_GT(font->MearsureSizeW(wide, info, draw), area.right - area.left) << "one line would not fit";
    // As the label draws it: within its width, on more than one line, inside its height.
    const ZoRect drawn = font->MearsureRect(wide, info, draw, area, label->mTextSL, label->mTextAlign);
    EXPECT_GE(drawn.left, area.left);
    EXPECT_LE(drawn.right, area.right);
    // At least two line heights means that the text really broke, and did not just shrink or run
    // on.
    EXPECT_GE(drawn.bottom - drawn.top, 2 * lineHeight);
    EXPECT_GE(drawn.top, area.top);
    EXPECT_LE(drawn.bottom, area.bottom);
    // Every word is drawn: the lines taken one after another give the whole text back.
    std::wstring rest = wide;
    std::wstring joined;
    // The limit of ten keeps the loop finite even if a step took nothing off the rest.
    for (int line = 0; line < 10 && !rest.empty(); ++line) {
        // Takes the leading part that fits the label's width; the rest goes round again. Comparing
        // the joined parts with the whole text also catches a character lost at a break.
        const std::wstring part = font->GetWidthText(rest, info, draw, area.right - area.left);
        ASSERT_FALSE(part.empty());
        joined += part;
        rest = rest.substr(part.size());
    }
    EXPECT_EQ(wide, joined);
    Frame();
    SaveViewForPeople("message_box_long_text");
}

TEST_F(MessageBoxTest, AnAvatarNotInTheCacheShowsThePlaceholder) {
    MessageInfo info = Request(1, 2, 3);
    info.imageName = "open-id";
    Box()->ShowMessage(info);
    // Checked straight after ShowMessage with no frame in between: the placeholder does not wait
    // for a download to fail.
    EXPECT_FALSE(Shown(Child("pic_User", 1)));
    EXPECT_TRUE(Shown(Child("pic_Defaule", 1)));
    delete info.buttonCallback;
}

TEST_F(MessageBoxTest, ResultsByButtonAndCheckBox) {
    // Without a check box the buttons answer 0 for confirm, 1 for cancel, 2 for setting and 3 for
    // back. With one, confirm and cancel answer 10 + 2 x button + state: cancel with the box
    // ticked is 10 + 2 + 1 = 13. A checkState of -1 means no check box.
    struct Row {
        int checkState;
        const char* button;
        int type;
        int kind2;
        int result;
    };
    // The setting button keeps its layout state only in the one-button layout.
    const Row rows[] = {
        {-1, "btn_ConfirmQu", 0, 3, 0},   {-1, "btn_CancelQu", 0, 3, 1},  {0, "btn_CancelQu", 0, 3, 12},
        {1, "btn_CancelQu", 0, 3, 13},    {0, "btn_ConfirmQu", 0, 3, 10}, {1, "btn_ConfirmQu", 0, 3, 11},
        {1, "btn_ConfirmCon", 0, -1, 11}, {-1, "btn_Setting", 4, -1, 2},  {-1, "btn_Back", 4, 3, 3},
    };
    int data = 0;
    for (const Row& row : rows) {
        // One box serves all nine rows, so the records are emptied and each row must end with the
        // box closed, or the next request would only be queued.
        mCalls.clear();
        MessageInfo info = Request(uint32_t(row.type), 0, row.kind2, &data);
        info.checkState = row.checkState;
        Popup()->ShowMessage(info);
        if (row.type == 0) {
            EXPECT_EQ(row.checkState != -1, Shown(Child("cb_checkbox", 0))) << row.button;
        }
        Settle();
        Tap(Child(row.button, row.type));
        EXPECT_TRUE(mCalls.empty()) << "reported before the hide animation ended";
        Settle();
        ASSERT_EQ(1u, mCalls.size()) << row.button << " " << row.checkState;
        EXPECT_EQ(row.result, mCalls[0].first) << row.button << " " << row.checkState;
        EXPECT_EQ(&data, mCalls[0].second);
        EXPECT_FALSE(Popup()->IsBoxOpen());
        EXPECT_FALSE(Box()->mVisible);
    }
}

TEST_F(MessageBoxTest, APressWhileTheBoxComesInDoesNothing) {
    Popup()->ShowMessage(Request(0, 5, -1));
    // A single frame, so the entrance animation has started but not ended; the next line makes
    // sure of it.
    Frame();
    ASSERT_TRUE(Box()->GetDerivedPanel()->mAnimKeyCtrl->WasPlay());
    Tap(Child("btn_ConfirmCon", 0));
    EXPECT_FALSE(Box()->IsClosing());
    Settle();
    // The early press is dropped and not kept for later: after the entrance has ended there is
    // still no answer.
    EXPECT_TRUE(mCalls.empty());
    EXPECT_TRUE(Popup()->IsBoxOpen());
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    ASSERT_EQ(1u, mCalls.size());
    EXPECT_EQ(0, mCalls[0].first);
}

TEST_F(MessageBoxTest, RequestsAreShownOneAfterAnotherEachWithItsOwnData) {
    int first = 1;
    int second = 2;
    Popup()->ShowMessage(Request(0, 0, -1, &first));
    Popup()->ShowMessage(Request(7, 9, 8, &second));
    // The request on show stays in the queue until it is answered, so one shown and one waiting
    // make two.
    EXPECT_EQ(2u, Popup()->GetQueue().size());
    EXPECT_EQ(0, Box()->GetCurrentType());
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    ASSERT_EQ(1u, mCalls.size());
    EXPECT_EQ(&first, mCalls[0].second);
    // The end of the first hide both reports the answer and brings up the next request, so type 7
    // is current without another call.
    EXPECT_EQ(7, Box()->GetCurrentType());
    EXPECT_TRUE(Box()->mVisible);
    // The second panel has an entrance animation of its own, during which a tap would be ignored.
    Settle();
    Tap(Child("btn_CancelQu", 7));
    Settle();
    ASSERT_EQ(2u, mCalls.size());
    EXPECT_EQ(1, mCalls[1].first);
    EXPECT_EQ(&second, mCalls[1].second);
    EXPECT_TRUE(Popup()->GetQueue().empty());

    Popup()->OnConfirmClicked(0);  // nothing queued: nothing happens
    EXPECT_EQ(2u, mCalls.size());
}

TEST_F(MessageBoxTest, ExitDropsTheShownRequestAndKeepsTheRestForTheNextRequest) {
    const int alive = RecordingSlot::sAlive;
    int a = 1, b = 2, c = 3;
    Popup()->ShowMessage(Request(0, 0, -1, &a));
    Popup()->ShowMessage(Request(0, 0, -1, &b));
    Settle();
    // Takes the shown request out without an answer and does not bring up the next one: of the two
    // queued, the second stays and the box stays closed.
    Popup()->Exit();
    EXPECT_FALSE(Popup()->IsBoxOpen());
    EXPECT_EQ(1u, Popup()->GetQueue().size());
    EXPECT_EQ(alive + 1, RecordingSlot::sAlive);  // the dropped request's callback is gone
    Settle();
    EXPECT_FALSE(Box()->mVisible);
    EXPECT_TRUE(mCalls.empty());

    // Adding a request starts the queue again from its front, and the request left over from
    // before the exit is there.
    Popup()->ShowMessage(Request(0, 0, -1, &c));  // b shows first
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    ASSERT_EQ(2u, mCalls.size());
    EXPECT_EQ(&b, mCalls[0].second);
    EXPECT_EQ(&c, mCalls[1].second);
    // Both answered requests have had their callbacks deleted, so the count is back where it
    // started.
    EXPECT_EQ(alive, RecordingSlot::sAlive);
}

TEST_F(MessageBoxTest, ShutDownDeletesTheCallbacksOfQueuedRequests) {
    const int alive = RecordingSlot::sAlive;
    Popup()->ShowMessage(Request(0, 0, -1));
    Popup()->ShowMessage(Request(0, 0, -1));
    Popup()->ShowMessage(Request(2, 0, 3));
    EXPECT_EQ(alive + 3, RecordingSlot::sAlive);
    delete PopupGUI::self;
    // Cleared so that nothing after this reaches the deleted instance.
    PopupGUI::self = nullptr;
    EXPECT_EQ(alive, RecordingSlot::sAlive);
    // The callbacks are deleted without being called: shutting down is no answer.
    EXPECT_TRUE(mCalls.empty());
}

// The logic's prompts are registered with the queue and reach whichever instance is current; with
// none, a request is dropped with its callbacks and nothing is open.
TEST_F(MessageBoxTest, TheLogicsPromptsReachTheQueueAndDropRequestsWithoutOne) {
    VeyGame::Prompts* prompts = VeyGame::Prompts::Get();
    ASSERT_NE(nullptr, prompts);
    const int alive = RecordingSlot::sAlive;
    prompts->ShowMessage(Request(0, 0, -1));
    // This form carries no recorder, so only the request above it shows in the count. It is also
    // the one still queued after the exit.
    prompts->ShowMessage(VeyGame::kMessageTypePopUpQu, {"second"}, VeyGame::kMessageButtonOk);
    Settle();
    EXPECT_TRUE(prompts->IsBoxOpen());
    EXPECT_EQ(2u, Popup()->GetQueue().size());
    prompts->Exit();
    EXPECT_FALSE(prompts->IsBoxOpen());
    EXPECT_EQ(alive, RecordingSlot::sAlive);
    prompts->ShowNetworkLoadWithOutStop("", 7, false);
    // A load notice is tracked by its id, and hiding the same id takes it off the list again.
    EXPECT_EQ(std::vector<unsigned>{7}, Popup()->GetRequestIds());
    prompts->HideNetworkLoad(7);
    EXPECT_TRUE(Popup()->GetRequestIds().empty());

    // Keeps the instance aside and clears the global pointer, which is what the prompts look at.
    // It has to be put back before the scene is torn down.
    PopupGUI* queue = PopupGUI::self;
    PopupGUI::self = nullptr;
    prompts->ShowMessage(Request(0, 0, -1));
    // With nobody to take the request, its callback is deleted at once instead of leaking.
    EXPECT_EQ(alive, RecordingSlot::sAlive);
    EXPECT_FALSE(prompts->IsBoxOpen());
    prompts->ShowNetworkLoad("", 8, true);
    prompts->Exit();
    PopupGUI::self = queue;
    EXPECT_TRUE(Popup()->GetRequestIds().empty());
    // The one left is the second prompt from before. Nothing sent while no instance was set has
    // been added, and id 8 is not tracked either.
    EXPECT_EQ(1u, Popup()->GetQueue().size());
    EXPECT_TRUE(mCalls.empty());
}

TEST_F(MessageBoxTest, ATypeWithoutPanelIsAnsweredAtOnceAsCancelled) {
    int data = 0;
    Popup()->ShowMessage(Request(24, 0, -1, &data));
    ASSERT_EQ(1u, mCalls.size());
    // Result 1 is the one the cancel button gives, so a requester needs no special case for a type
    // that cannot be shown.
    EXPECT_EQ(1, mCalls[0].first);
    EXPECT_EQ(&data, mCalls[0].second);
    EXPECT_TRUE(Popup()->GetQueue().empty());
    EXPECT_FALSE(Popup()->IsBoxOpen());

    // Behind a shown request it is answered when its turn comes, and the next one shows.
    Popup()->ShowMessage(Request(0, 0, -1));
    Popup()->ShowMessage(Request(99, 0, -1));
    Popup()->ShowMessage(Request(7, 9, 8));
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    // Three answers by now: type 24 from the start, the confirmed type 0, and type 99 cancelled as
    // soon as it reached the front. Type 7 then shows without a tap.
    ASSERT_EQ(3u, mCalls.size());
    EXPECT_EQ(1, mCalls[2].first);
    EXPECT_EQ(7, Box()->GetCurrentType());
    EXPECT_TRUE(Popup()->IsBoxOpen());
}

TEST_F(MessageBoxTest, APanelWithoutHideKeysReportsAtOnce) {
    // Empties the hide animation. The answer normally waits for that animation to end, and with no
    // keys the end would never come, so the press itself has to report.
    Box()->GetMessagePanel(2)->mAnimData[ZoGUIControl::kAnimHide] = ZoGUIActorKeyData();
    Popup()->ShowMessage(Request(2, 0, 3));
    Popup()->ShowMessage(Request(0, 0, -1));
    Settle();
    Tap(Child("btn_ConfirmQu", 2));
    // There is no Settle between the tap and this check, unlike in the tests with a hide
    // animation.
    ASSERT_EQ(1u, mCalls.size());
    EXPECT_EQ(0, mCalls[0].first);
    EXPECT_EQ(0, Box()->GetCurrentType());  // the queue moved on
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    Settle();
    EXPECT_EQ(2u, mCalls.size());
}

TEST_F(MessageBoxTest, TheStayOpenPanelConfirmsWithoutClosing) {
    Calls stay;
    MessageInfo info = Request(16, 0, -1);
    // A second recorder, so a confirm that leaves the box open can be told from an answer that
    // ends the request.
    info.stayOpenCallback = new RecordingSlot(&stay);
    Popup()->ShowMessage(info);
    Settle();
    Tap(Child("btn_ConfirmCon", 16));  // no player signed in: the confirm button stays
    Settle();
    // The press reaches the stay-open callback with the confirm result 0, while the ordinary
    // callback hears nothing and the request stays in the queue.
    ASSERT_EQ(1u, stay.size());
    EXPECT_EQ(0, stay[0].first);
    EXPECT_TRUE(mCalls.empty());
    EXPECT_TRUE(Box()->mVisible);
    EXPECT_TRUE(Popup()->IsBoxOpen());
    // Its own hide reports nothing: the page that asked closes it.
    Popup()->Exit();
    Settle();
    EXPECT_TRUE(mCalls.empty());
    EXPECT_FALSE(Box()->mVisible);

    // The confirm of the stay-open panel is no answer for the requests after it.
    int second = 2, third = 3;
    // A confirm remembered from the gift panel would be reported when this request is hidden. The
    // exit must therefore leave mCalls empty.
    Popup()->ShowMessage(Request(0, 0, -1, &second));
    Popup()->ShowMessage(Request(0, 0, -1, &third));
    Settle();
    Popup()->Exit();
    Settle();
    EXPECT_TRUE(mCalls.empty());
    EXPECT_EQ(1u, Popup()->GetQueue().size());
}

TEST_F(MessageBoxTest, ExitWhileAPressedBoxClosesAnswersNobody) {
    int first = 1, second = 2;
    Popup()->ShowMessage(Request(0, 0, -1, &first));
    Popup()->ShowMessage(Request(0, 0, -1, &second));
    Settle();
    Tap(Child("btn_ConfirmCon", 0));
    // One frame only: the press is taken and the hide animation runs, but the answer is not out
    // yet.
    Frame();
    Popup()->Exit();  // the first is dropped unanswered, as an exit does
    Settle();
    EXPECT_TRUE(mCalls.empty());
    // Only the pressed request is gone. The second waits for the next request, as after any other
    // exit.
    EXPECT_EQ(1u, Popup()->GetQueue().size());
}

// An entity component that records the game events it hears.
class EventEar : public Talum::Component {
public:
    explicit EventEar(std::vector<std::pair<int32_t, bool>>* heard) : mHeard(heard) {}
    // A clone writes into the same list, which the component does not own and which must outlive
    // it.
    Talum::Component* Clone() const override { return new EventEar(mHeard); }
    uint32_t GetFamily() const override { return 9; }
    void OnEvent(Talum::Event* event) override {
        // Only events of type 10 are kept; others pass unrecorded, so the test can count exactly.
        if (event->mType == 10) mHeard->push_back({event->mID, event->mFlag});
    }
    std::vector<std::pair<int32_t, bool>>* mHeard;
};

// The gift panel with a signed-in player and every box showing its variant's button and idle
// animation, as the activity page sets it up.
class GiftBoxTest : public MessageBoxTest {
protected:
    void SetUp() override {
        MessageBoxTest::SetUp();
        // The player makes the difference to the stay-open test above: with one signed in, the
        // gift panel hides its confirm button.
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    }
    void TearDown() override {
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
        MessageBoxTest::TearDown();
    }
    // The variant, 0 to 2, picks one of the three styles, and the same index is used for buttons
    // and animations throughout a box.
    void ShowGifts(int variant) {
        MessageInfo info = Request(16, 0, -1);
        info.texts = {"", "tip"};
        info.animCallback = new RecordingSlot(&mAnimStops);
        Popup()->ShowMessage(info);
        // Must come after ShowMessage, which hides every button and idle animation of the boxes;
        // shown earlier, they would be hidden again.
        for (VeyGame::GiftBoxControlInfo& box : Box()->GetGiftBoxes()) {
            box.buttons[size_t(variant)]->Show(false);
            box.idleAnims[size_t(variant)]->Show(false);
        }
        Settle();
    }
    VeyGame::GiftBoxControlInfo& Gift(int i) { return Box()->GetGiftBoxes()[size_t(i)]; }
    static bool Playing(const ZoGUIControl* c) { return c->mAnimKeyCtrl->WasPlay(); }
    Calls mAnimStops;
};

TEST_F(GiftBoxTest, ShowingTheGiftPanelHidesEveryBoxControlAndTheConfirmButton) {
    // Set beforehand so that the check for 0 below proves a reset and not just a starting value.
    Gift(1).opened = 1;
    MessageInfo info = Request(16, 0, -1);
    Popup()->ShowMessage(info);
    EXPECT_FALSE(Shown(Child("btn_ConfirmCon", 16)));
    for (int i = 0; i < 3; ++i) {
        for (ZoGUIButton* b : Gift(i).buttons) EXPECT_FALSE(Shown(b));
        for (ZoGUILabel* l : Gift(i).idleAnims) EXPECT_FALSE(Shown(l));
        for (ZoGUILabel* l : Gift(i).disappearAnims) EXPECT_FALSE(Shown(l));
        EXPECT_FALSE(Shown(Gift(i).gift));
        EXPECT_FALSE(Shown(Gift(i).otherNumber));
        EXPECT_TRUE(Shown(Gift(i).background));
        EXPECT_EQ(0, Gift(i).opened);
        // Each style's box is drawn as a gift box of its colour.
        const VeyGame::IconId kBoxes[] = {VeyGame::kIconGiftBoxBlueLarge, VeyGame::kIconGiftBoxGoldLarge,
                                          VeyGame::kIconGiftBoxRedLarge};
        for (std::size_t style = 0; style < 3; ++style) {
            ASSERT_EQ(1u, Gift(i).buttons[style]->mBackFrames.size());
            EXPECT_EQ(static_cast<std::uint32_t>(kBoxes[style]),
                      Gift(i).buttons[style]->mBackFrames[0].mFrame.mFrameID);
        }
    }
}

TEST_F(GiftBoxTest, APressOpensTheBoxAndTheOthersFollow) {
    Talum::EntityManager::Create();
    // Declared in the test because the component writes into it by pointer; it outlives the
    // manager, which is deleted further down.
    std::vector<std::pair<int32_t, bool>> heard;
    Talum::Entity* lobby = new Talum::Entity(1, "MainWindow", nullptr);
    lobby->AddComponent(new EventEar(&heard));
    ASSERT_TRUE(Talum::EntityManager::self->AddEntity(lobby));

    ShowGifts(1);
    Tap(Gift(2).buttons[1]);  // the right box, variant 1 ("btn_box2_normal")
    // The pressed box is remembered while its start animation plays, and goes back to -1 once that
    // has ended.
    EXPECT_EQ(2, Box()->GetPressedGiftBox());
    // The lobby hears the press (and plays the gift-box sound).
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(358, heard[0].first);
    EXPECT_TRUE(heard[0].second);
    // The event has been checked by now, so the rest of the animation runs without an entity
    // manager.
    delete Talum::EntityManager::self;
    Talum::EntityManager::self = nullptr;
    EXPECT_EQ(1, Gift(2).opened);
    EXPECT_EQ(0, Gift(0).opened);
    // Opening a gift does not close the message: all buttons are hidden, so no second box can be
    // pressed, but the panel stays.
    EXPECT_FALSE(Box()->IsClosing());
    for (int i = 0; i < 3; ++i) {
        for (ZoGUIButton* b : Gift(i).buttons) EXPECT_FALSE(Shown(b));
    }
    EXPECT_FALSE(Shown(Gift(2).idleAnims[1]));
    EXPECT_TRUE(Playing(Gift(2).startAnims[1]));
    // The boxes not pressed wait: their start animations begin only when the pressed one's has
    // ended.
    EXPECT_FALSE(Playing(Gift(0).startAnims[1]));

    Settle();  // the pressed box's start ends: it bursts, the others start
    EXPECT_EQ(-1, Box()->GetPressedGiftBox());
    EXPECT_TRUE(Shown(Gift(2).bombAnims[1]));
    EXPECT_TRUE(Shown(Gift(2).bombEffectAnims[1]));
    EXPECT_FALSE(Shown(Gift(0).idleAnims[1]));
    EXPECT_TRUE(Shown(Gift(0).startAnims[1]));
    EXPECT_TRUE(Shown(Gift(1).startAnims[1]));
    Settle();  // theirs end: they disappear; a bomb's end starts nothing
    EXPECT_TRUE(Shown(Gift(0).disappearAnims[1]));
    EXPECT_TRUE(Shown(Gift(1).disappearAnims[1]));
    EXPECT_FALSE(Shown(Gift(2).disappearAnims[1]));
    // Every animation end reached the requester.
    EXPECT_FALSE(mAnimStops.empty());
    // The ends of animations go to animCallback. The request's own callback gets nothing, as no
    // answer has been given.
    EXPECT_TRUE(mCalls.empty());
}

TEST_F(GiftBoxTest, StepsIgnoreBoxesAndVariantsOutOfRange) {
    ShowGifts(0);
    EXPECT_EQ(-1, Box()->IsPressGiftBtn(nullptr));
    EXPECT_EQ(-1, Box()->IsPressGiftBtn(Gift(0).idleAnims[0]));
    EXPECT_EQ(1, Box()->IsPressGiftBtn(Gift(1).buttons[2]));
    // Returns the box whose start animation of this variant the control is, here 2. The bomb
    // animation of the same box gives -1, which is why its end sets off no further step.
    EXPECT_EQ(2, Box()->IsGiftAnimStop(0, Gift(2).startAnims[0]));
    EXPECT_EQ(-1, Box()->IsGiftAnimStop(0, Gift(2).bombAnims[0]));
    // One index at a time is out of range, on either side: box 3 and -1, then variant 3 and -1.
    // Each list has three entries, so these calls must return before touching one.
    Box()->PlayGiftAnimStep1(3, 0);
    Box()->PlayGiftAnimStep2(-1, 0);
    Box()->PlayGiftAnimStep3(0, 3);
    Box()->PlayGiftAnimStep5(0, -1);
    // The first box still looks as ShowGifts left it, so none of the calls had an effect.
    EXPECT_TRUE(Shown(Gift(0).buttons[0]));
    EXPECT_FALSE(Playing(Gift(0).bombAnims[0]));
}

// What the player sees: the dimmed screen and the box in the middle.
TEST_F(MessageBoxTest, AShownBoxIsDrawn) {
    Popup()->ShowMessage(Request(0, 0, 3));
    Settle();
    Frame();
    SaveViewForPeople("message_box_untitled");
    // The panel's place on the screen. The points inside the box are offsets from it, so they
    // follow the panel if the layout moves it.
    const ZoVector2 at = Box()->GetDerivedPanel()->GetRenderRealPTAbs();
    // The box's own colour near its corner, clear of labels and buttons.
    const ZoTestPixel inside = mGL.ReadPixel2D(int32_t(at.x) + 6, int32_t(at.y) + 80);
    EXPECT_TRUE(inside.Near(ZoTestPixel{41, 66, 133, 255}, 12))
        << int(inside.r) << "," << int(inside.g) << "," << int(inside.b);
    // A box without a title shows no empty title band: its face reaches up to its frame.
    const ZoTestPixel untitled = mGL.ReadPixel2D(int32_t(at.x) + 10, int32_t(at.y) + 10);
    EXPECT_TRUE(untitled.Near(inside, 12)) << int(untitled.r) << "," << int(untitled.g) << "," << int(untitled.b);

    // With a title, the band stands behind it.
    MessageInfo titled;
    titled.texts = {"hello", "Hello"};
    titled.kind1 = 0;
    titled.kind2 = 3;
    // Given to the box directly, so it replaces the shown content at once and adds nothing to the
    // queue. The exit below still ends the first request.
    Box()->ShowMessage(titled);
    Settle();
    Frame();
    SaveViewForPeople("message_box");
    // The box's frame at its very edge, and its title's band, darker than its face.
    const ZoTestPixel frame = mGL.ReadPixel2D(int32_t(at.x) + 1, int32_t(at.y) + 200);
    EXPECT_GT(frame.r, 150) << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);
    EXPECT_GT(frame.r, frame.b + 60);
    const ZoTestPixel band = mGL.ReadPixel2D(int32_t(at.x) + 10, int32_t(at.y) + 10);
    // Compares the sums of the three channels. A face of 41 + 66 + 133 = 240 asks for a band below
    // 180.
    EXPECT_LT(int(band.r) + band.g + band.b, int(inside.r) + inside.g + inside.b - 60)
        << int(band.r) << "," << int(band.g) << "," << int(band.b);
    // The green face of the confirm button (the theme's confirm role), left of its caption.
    const ZoGUIControl* confirm = Child("btn_ConfirmQu", 0);
    const ZoVector2 button = confirm->GetRenderRealPTAbs();
    const ZoTestPixel face = mGL.ReadPixel2D(int32_t(button.x) + 24, int32_t(button.y) + 32);
    EXPECT_GT(face.g, 90) << int(face.r) << "," << int(face.g) << "," << int(face.b);
    // Green has to lead red and blue by more than 40, so a grey or white face does not pass even
    // if it is bright enough.
    EXPECT_GT(face.g, face.r + 40);
    EXPECT_GT(face.g, face.b + 40);
    // Outside the box the screen stays dark.
    const ZoTestPixel outside = mGL.ReadPixel2D(20, 20);
    EXPECT_LT(outside.r + outside.g + outside.b, 30);

    Popup()->Exit();
    Settle();
    Frame();
    // The same point that showed the box's face before; now it has to be dark.
    const ZoTestPixel after = mGL.ReadPixel2D(int32_t(at.x) + 6, int32_t(at.y) + 80);
    EXPECT_LT(after.r + after.g + after.b, 30);
}

// A page that comes forward after the box opened (a scene switch building its pages) would hide the
// question; at the next frame the box stands in front of it again. A page outside the registry and a
// hidden one leave the order alone.
TEST_F(MessageBoxTest, AnOpenBoxStepsBackInFrontOfPagesBroughtForward) {
    ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_About, true);
    ASSERT_NE(nullptr, page);
    Popup()->ShowMessage(Request(0, 0, 3));
    Settle();
    // Loaded straight onto the desktop, so the panel registry does not know it.
    ZoGUIWindow* stranger = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SampleModal.zoLayout");
    ASSERT_NE(nullptr, stranger);
    stranger->mModal = false;
    stranger->mAlwaysTop = true;  // in the pages' layer, as a top window would be
    page->mVisible = true;
    page->BringToFront();
    // Makes sure that the page really covers the box before the frame runs; the front of the child
    // list is the topmost window.
    ASSERT_EQ(page, ZoGUIDesktop::sInstance->mChildren.front());
    Frame();
    EXPECT_EQ(Box(), ZoGUIDesktop::sInstance->mChildren.front());

    // Now a hidden registered page stands in front, with a visible unregistered window behind it.
    // Neither is a reason for the box to move, so after the frame the order is still page,
    // stranger, box.
    page->mVisible = false;
    stranger->BringToFront();
    page->BringToFront();
    Frame();
    EXPECT_EQ(page, ZoGUIDesktop::sInstance->mChildren.front());
    EXPECT_EQ(stranger, *std::next(ZoGUIDesktop::sInstance->mChildren.begin()));
}

}  // namespace
