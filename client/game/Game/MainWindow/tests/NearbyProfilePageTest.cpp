// The nearby player's profile in the whole game: opened from a row of the nearby rank page or from a
// received message, its header, medals, detail and pet block, and its message board against the
// fake server (the message request 200, its outcomes, the history and the typed text).

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementImplLBS.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "HistroyMessageBox.h"
#include "IconId.h"
#include "LBSPlayerInfoBinder.h"
#include "LBSRankCallYouImp.h"
#include "LBSSystem.h"
#include "LobbyTestSupport.h"
#include "MailUserDataBlock.h"
#include "MainWindowLBSRank.h"
#include "MasterWindowImpl.h"
#include "PageTouch.h"
#include "PetInfoDesignTemplate.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "VeyGameConfig.h"
#include "Zo2DSFrame.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIEvent.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace LobbyTest {
namespace NearbyProfile {
namespace {

using namespace VeyGame;

constexpr unsigned kCmdNearbyMessage = 200;
constexpr PanelType kNearbyProfile = PanelType_AchievementLBS;
// The sample's nearby rows in rank order: Lena (records, mask, landlord, pet), Marco (one record,
// no mask attribute, no pet). Both left a message, so their boards answer them.
constexpr unsigned kRowLena = 0;
constexpr unsigned kRowMarco = 1;

class NearbyProfileTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        SetLocation("12.5,41.9");
    }
    MainWindowLBSRank& Rank() const { return *mLobby->mLBSRank; }
    AchievementImplLBS& Profile() const { return *Page<AchievementImplLBS>(kNearbyProfile); }
    // What the nearby profile shows, read through binders of its own: the page's and its info row's.
    // OpenFromRow asserts that both bind, so that a missing control stops a test by its name before
    // any check reads it.
    VeyGame::LBSPlayerInfoBinder ProfileUi() const {
        VeyGame::LBSPlayerInfoBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Profile()));
        return shown;
    }
    static ZoGUIControl* InfoItem(const VeyGame::LBSPlayerInfoBinder& page) {
        return page.listbox_infolist != nullptr ? page.listbox_infolist->GetItem(0ul) : nullptr;
    }
    VeyGame::LBSInfoRowBinder InfoRow() const {
        VeyGame::LBSInfoRowBinder row;
        ZoGUIControl* item = InfoItem(ProfileUi());
        EXPECT_NE(nullptr, item) << "the info list's row";
        if (item != nullptr) {
            EXPECT_TRUE(PageTest::Binds(row, item));
        }
        return row;
    }

    // Signed in, in the lobby, the nearby rank page open with its list loaded.
    void OpenRank() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        std::ofstream(MainWindowComp::LBSConfigPath(), std::ios::trunc) << Sample().openId << "\n";
        mLobby->EnterLBS();
        for (int i = 0; i < 60 && !Rank().mListLoaded; ++i) Frames(1);
        ASSERT_TRUE(Rank().mListLoaded);
        ASSERT_TRUE(Settle());
    }
    // A row's profile button, as the player presses it; the profile shows once the list has hidden.
    void OpenFromRow(unsigned i) {
        ASSERT_TRUE(NearbyBinds());
        NearbyShown().ChallengeList->SetVScrollValue(static_cast<long>(i) * 100);
        Frames(1);
        ZoGUIListBoxAdvItem* row = NearbyShown().ChallengeList->GetItem(static_cast<unsigned long>(i));
        ASSERT_NE(nullptr, row);
        ZoGUIEventArgs args(FindControl<ZoGUIControl>(row, "btn_Achievement1"), 0, 0);
        Rank().OnEventButtonClick(args);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Profile().mVisible);
        VeyGame::LBSPlayerInfoBinder page;
        ASSERT_TRUE(PageTest::Binds(page, &Profile()));
        ZoGUIControl* item = InfoItem(page);
        ASSERT_NE(nullptr, item) << "the info list's row";
        VeyGame::LBSInfoRowBinder infoRow;
        ASSERT_TRUE(PageTest::Binds(infoRow, item));
    }
    // The page's close button, then back on the nearby rank page.
    void CloseProfile() {
        ASSERT_TRUE(Press(kNearbyProfile, "btn_close"));
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Profile().mVisible);
    }
    void OpenBoard() {
        ASSERT_TRUE(Press(kNearbyProfile, "btn_Message"));
        ASSERT_TRUE(Settle());
    }
    void Type(const std::string& text) {
        ASSERT_NE(nullptr, InfoRow().edit_Text);
        InfoRow().edit_Text->SetTextA(text);
    }
    std::string Input() const { return InfoRow().edit_Text->GetTextA(); }
    static bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
    HistroyMessageBox& Board() const { return VeyGame::SignedInPlayer()->GetLBSSystem().GetMessageBox(); }
    // A message in the history with a nearby player, from him or from the player.
    void Said(const std::string& peer, bool own, const std::string& text, std::uint64_t id) {
        const std::string from = own ? CvPlatformUtil::GetIns()->mAuthData.openId : peer;
        Board().AddHistroyMsg(id, peer, from, own ? "Me" : "Peer", text, 1800000000 + id);
    }
    std::string Preset(int id) const { return ConfigCenter::self->GetVeyGameConfig()->GetSendMessage(id); }
    // The text and preset id of the last message request.
    std::string SentText(std::int32_t* preset = nullptr) const {
        const auto sent = Sent(kCmdNearbyMessage);
        if (sent.empty()) return "<none>";
        const PkgCS::CSMailSendReq& req = sent.back()->body.CSMailSendReq;
        PkgCS::MailUserData data;
        if (PkgCS::MailUserDataBlock::unpack(req.userData, req.userDataLength, &data) != 0) return "<bad>";
        const PkgCS::MailMessageData& message = data.content.MailMessageData;
        if (preset != nullptr) *preset = static_cast<std::int32_t>(message.value1);
        return std::string(reinterpret_cast<const char*>(message.data), message.dataLength);
    }
    ZoGUIListBoxAdvItem* MedalRow(unsigned long r) const { return InfoRow().list_medal->GetItem(r); }
    void ClickSlot(unsigned long r, int slot) {
        ZoGUIListBoxAdvItem* row = MedalRow(r);
        ASSERT_NE(nullptr, row);
        ZoGUIEventArgs args(FindControl<ZoGUIControl>(row, "pan_medal" + std::to_string(slot)), 0, 0);
        Profile().OnEventMouseClick(args);
    }
    static std::string TextIn(const ZoGUIControl* root, const std::string& name) {
        auto* label = FindControl<ZoGUILabel>(root, name);
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
};

TEST_F(NearbyProfileTest, ARowOpensTheProfileWithHeaderMedalsAndPet) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    AchievementImplLBS& page = Profile();
    EXPECT_EQ(kUIStatusNearby, mLobby->TopUIStatus());
    EXPECT_EQ("Lena", InfoRow().lab_playername->GetTextA());
    EXPECT_EQ("8", InfoRow().lab_level->GetTextA());
    EXPECT_TRUE(Visible(InfoRow().PicCon_Sex));
    EXPECT_FALSE(Visible(InfoRow().pan_levelprogress)) << "another player's experience is not shown";
    EXPECT_EQ("42,000", InfoRow().lab_bestscore->GetTextA());
    EXPECT_FALSE(Visible(InfoRow().lab_NoResult));
    EXPECT_TRUE(Visible(InfoRow().pic_RichIcon)) << "a landlord";
    // Achievement 8 is hidden by its owner and 10 has no grade: neither is listed; 0 to 3, the crowns
    // and the best score, never are.
    EXPECT_EQ((std::vector<std::int32_t>{4, 5, 7}), page.mMedalIds);
    EXPECT_EQ(2ul, InfoRow().list_medal->GetItemCount());
    EXPECT_EQ("5", TextIn(MedalRow(0), "lab_copper")) << "the first crown is achievement 0";
    EXPECT_EQ("12", TextIn(MedalRow(0), "lab_medalnum4"));
    // The pet block: Lena's pet under its name.
    EXPECT_TRUE(Visible(InfoRow().pan_middle));
    EXPECT_EQ("Nibbles", page.mPetTemplate.lab_PetName->GetTextA());
    EXPECT_FALSE(PageTest::ShowsIcon(InfoRow().pic_pethead, VeyGame::kIconPetUnknown100)) << "his own picture";
    // The profile view.
    EXPECT_TRUE(Visible(InfoRow().pan_Begin));
    EXPECT_FALSE(Visible(InfoRow().pan_Edit));
    EXPECT_TRUE(Snapshot("nearby-profile"));

    // A crown opens nothing; a medal opens its detail, whose button closes it.
    ClickSlot(0, 1);
    EXPECT_EQ(-1, page.mSelectedIndex);
    EXPECT_FALSE(Visible(ProfileUi().pan_medalmore));
    ClickSlot(1, 3);
    EXPECT_EQ(-1, page.mSelectedIndex) << "a slot past the listed medals";
    ClickSlot(1, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(2, page.mSelectedIndex);
    EXPECT_TRUE(Visible(ProfileUi().pan_medalmore));
    auto* icon = FindControl<ZoGUIPictureCondition>(ProfileUi().pan_other, "picc_icon");
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(5u * 7u + 2u - 32u, icon->mIndex) << "achievement 7 at grade 2";
    EXPECT_TRUE(PageTest::ShowsListedIcon(icon, 5u * 7u + 2u - 32u)) << "drawn at the detail's size";
    EXPECT_TRUE(Visible(FindControl<ZoGUIControl>(ProfileUi().pan_other, "lab_title")));
    EXPECT_EQ("120", TextIn(ProfileUi().pan_other, "lab_iconnum"));
    EXPECT_TRUE(Snapshot("nearby-profile-detail"));
    ClearEvents();
    ASSERT_TRUE(Press(kNearbyProfile, "btn_CancelQu"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(-1, page.mSelectedIndex);
    EXPECT_FALSE(Visible(ProfileUi().pan_medalmore));
    EXPECT_EQ(std::vector<std::int32_t>{297}, HeardOf({296, 297}));

    // Closing goes back to the nearby rank page.
    CloseProfile();
    EXPECT_EQ(kUIStatusLBSRank, mLobby->TopUIStatus());
    EXPECT_TRUE(Rank().mVisible);
}

// A pet of no known kind, shown after a known one: its name over the unknown pet's silhouette, and none of
// the known pet's picture, bonuses or attack.
TEST_F(NearbyProfileTest, APetOfNoKnownKindShowsTheUnknownPetsSilhouetteAndNoneOfTheLastPet) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    const PetInfoDesignTemplate& pet = Profile().mPetTemplate;
    ASSERT_FALSE(PageTest::ShowsIcon(InfoRow().pic_pethead, VeyGame::kIconPetUnknown100));
    ASSERT_NE("", pet.lab_ScoreUP->GetTextA());
    ASSERT_NE("", pet.lab_Attack->GetTextA());
    CloseProfile();

    LocalPlayerInfo* lena = VeyGame::SignedInPlayer()->GetLBSSystem().GetPlayerBaseInfoByUin("NEAR0001");
    ASSERT_NE(nullptr, lena);
    ASSERT_FALSE(lena->rankPets.empty());
    PkgCS::RankPetInfo& unknown = lena->rankPets.front();
    unknown.petType = 0x7fff;
    std::fill(std::begin(unknown.name), std::end(unknown.name), '\0');
    std::copy_n("Pip", 3, unknown.name);
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    EXPECT_TRUE(Visible(InfoRow().pan_middle));
    EXPECT_TRUE(PageTest::ShowsIcon(InfoRow().pic_pethead, VeyGame::kIconPetUnknown100)) << "not the last pet";
    EXPECT_EQ("Pip", pet.lab_PetName->GetTextA());
    for (const ZoGUILabel* label : {pet.lab_ScoreUP, pet.lab_MoneyUP, pet.lab_Attack}) {
        EXPECT_EQ("", label->GetTextA()) << label->mName;
    }
    EXPECT_FALSE(Visible(pet.lab_MaxLV));
}

// The images that the shown picture conditions under a control draw, image by image: a frame may
// hold several. (A slot's pictures are all conditions; its colour is the writer's backdrop.)
std::size_t NearbyDrawnImages(const ZoGUIControl* control) {
    if (control == nullptr || !control->mVisible) return 0;
    std::size_t images = 0;
    if (auto* condition = ZoDynamicCast<ZoGUIPictureCondition>(const_cast<ZoGUIControl*>(control))) {
        if (condition->mIndex < condition->mRenderDataList.size()) {
            const Zo2DSFrame* frame = condition->mRenderDataList[condition->mIndex].mFrame.GetFrame();
            images += frame != nullptr ? frame->mImageRefs.size() : 0;
        }
    }
    for (const ZoGUIControl* child : control->mChildren) images += NearbyDrawnImages(child);
    return images;
}

float NearbyTop(const ZoGUIControl* control) { return control->GetRenderRealPTAbs().y; }
float NearbyBottom(const ZoGUIControl* control) {
    return NearbyTop(control) + control->mRenderSZ.ToReal(control->mAcceptSZLS).y;
}

// The medal rows stack with room between them, and each slot draws the one picture its medal sets:
// the crowns and the listed medals; a slot past them draws none.
TEST_F(NearbyProfileTest, MedalRowsStandApartAndEachSlotDrawsOnePicture) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    AchievementImplLBS& page = Profile();
    ASSERT_EQ((std::vector<std::int32_t>{4, 5, 7}), page.mMedalIds);
    ASSERT_NE(nullptr, MedalRow(0));
    ASSERT_NE(nullptr, MedalRow(1));
    for (int s = 1; s <= 3; ++s) {
        const auto* first = FindControl<ZoGUIControl>(MedalRow(0), "pan_medal" + std::to_string(s));
        const auto* second = FindControl<ZoGUIControl>(MedalRow(1), "pan_medal" + std::to_string(s));
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        EXPECT_GT(NearbyTop(second), NearbyBottom(first)) << "slot " << s << " of the second row";
    }
    EXPECT_GE(NearbyTop(MedalRow(1)), NearbyBottom(MedalRow(0)));
    struct Slot {
        unsigned long row;
        int slot;
        std::size_t images;
    };
    const Slot kSlots[] = {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {1, 1, 1}, {1, 2, 1}, {1, 3, 0}};
    for (const Slot& c : kSlots) {
        const auto* slot = FindControl<ZoGUIControl>(MedalRow(c.row), "pan_medal" + std::to_string(c.slot));
        EXPECT_EQ(c.images, NearbyDrawnImages(slot)) << "row " << c.row << " slot " << c.slot;
    }
    // A recycled row keeps no icon of the medal it showed before: achievement 5's is frame 1.
    auto* icon = FindControl<ZoGUIPictureCondition>(MedalRow(1), "picc_icon1");
    ASSERT_NE(nullptr, icon);
    icon->SetIndex(5);
    ZoGUIEventArgs again(InfoRow().list_medal, 1, reinterpret_cast<std::uintptr_t>(MedalRow(1)));
    page.OnEventListBoxItemShow(again);
    EXPECT_EQ(1u, icon->mIndex);
}

// A player without records 0 to 3 after one with them: no crown or best score of the first (his
// best is the score he is listed with); and a late avatar of the first never lands on the second.
TEST_F(NearbyProfileTest, TheNextPlayerShowsNoneOfTheLastOnesRecordsOrAvatar) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    CloseProfile();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    AchievementImplLBS& page = Profile();
    EXPECT_EQ("Marco", InfoRow().lab_playername->GetTextA());
    EXPECT_EQ("0", TextIn(MedalRow(0), "lab_copper"));
    // His own best, the score he is listed with, not the first one's.
    EXPECT_TRUE(Visible(InfoRow().lab_bestscore));
    EXPECT_EQ("8,000", InfoRow().lab_bestscore->GetTextA());
    EXPECT_FALSE(Visible(InfoRow().lab_NoResult));
    EXPECT_EQ(1u, page.mHideMask) << "no status mark: achievement 0 counts as hidden";
    EXPECT_EQ(std::vector<std::int32_t>{7}, page.mMedalIds);
    EXPECT_FALSE(Visible(InfoRow().pan_middle)) << "no pet: the block folds";
    EXPECT_FALSE(Visible(InfoRow().pic_RichIcon));
    // Lena's picture answers late (as if it were cached now): Marco's placeholder stays.
    AchievementImplLBS::ImageCallBack("NEAR0001", 0);
    EXPECT_FALSE(Visible(InfoRow().pic_User));
    EXPECT_TRUE(Visible(InfoRow().pic_Defaule));
    EXPECT_TRUE(PageTest::ShowsIcon(InfoRow().pic_Defaule, VeyGame::kIconPassedFace));
}

TEST_F(NearbyProfileTest, AMessageRowOpensTheBoardWithTheHistory) {
    OpenRank();
    // The message page, its first sender (Lena, whose newest message is hers).
    ASSERT_TRUE(NearbyBinds());
    ZoGUIEventArgs check(NearbyShown().btn_check, 0, 0);
    Rank().OnEventButtonClick(check);
    for (int i = 0; i < 30 && !mLobby->mLBSCallYou->mVisible; ++i) Frames(1);
    ASSERT_TRUE(Settle());
    LBSRankCallYouImp& messages = *mLobby->mLBSCallYou;
    VeyGame::LBSMessageBinder shown;
    ASSERT_TRUE(PageTest::Binds(shown, &messages));
    shown.ChallengeList->SetVScrollValue(0);
    Frames(1);
    ZoGUIEventArgs open(FindControl<ZoGUIControl>(shown.ChallengeList->GetItem(0ul), "btn_LBSMessage"), 0, 0);
    messages.OnEventButtonClick(open);
    for (int i = 0; i < 60 && !Profile().mVisible; ++i) Frames(1);
    ASSERT_TRUE(Settle());
    AchievementImplLBS& page = Profile();
    ASSERT_TRUE(page.mVisible);
    EXPECT_EQ(kUIStatusNearby, mLobby->TopUIStatus());
    EXPECT_EQ("NEAR0001", page.mOpenId);
    // The message view: the newest first, each behind the peer's prefix; the answer button.
    EXPECT_TRUE(Visible(InfoRow().pan_Edit));
    EXPECT_TRUE(Visible(InfoRow().pan_Contend));
    EXPECT_EQ(Text(510004) + "Again!", InfoRow().lab_contend1->GetTextA());
    EXPECT_EQ(Text(510004) + "Hi there!", InfoRow().lab_contend2->GetTextA());
    EXPECT_EQ("", InfoRow().lab_contend3->GetTextA());
    EXPECT_TRUE(Visible(InfoRow().btn_Reply));
    EXPECT_FALSE(Visible(InfoRow().btn_Send));
    EXPECT_EQ("", Input());
    EXPECT_FALSE(InfoRow().btn_Reply->mEnable) << "an empty input sends nothing";
    EXPECT_TRUE(Snapshot("nearby-profile-board"));
    // Closing from the message view goes back to the message page; the next opening starts in the
    // profile view.
    CloseProfile();
    EXPECT_EQ(kUIStatusLBSMessage, mLobby->TopUIStatus());
    EXPECT_TRUE(messages.mVisible);
    page.RefreshData(VeyGame::SignedInPlayer()->GetLBSSystem().GetLBSRankList()[0]);
    EXPECT_TRUE(Visible(InfoRow().pan_Begin));
    EXPECT_FALSE(Visible(InfoRow().pan_Edit));
    EXPECT_FALSE(Visible(InfoRow().pan_Contend));
}

// The board's prefill by the history with the peer and the text typed for him.
TEST_F(NearbyProfileTest, TheBoardPrefillsByHistoryAndTypedText) {
    struct Case {
        const char* what;
        std::vector<bool> history;  // newest first: true own
        bool typedBefore;
        bool reply;        // the answer button in place of the send button
        bool preset;       // the input holds a preset greeting
        bool keepsTyping;  // the input holds the text typed before
    };
    const Case kCases[] = {
        {"no history", {}, false, false, true, false},
        {"no history, typed before", {}, true, false, false, true},
        {"newest from the peer", {false, true}, false, true, false, false},
        {"newest from the peer, typed before", {false}, true, true, false, true},
        {"newest own, the peer wrote before", {true, false}, false, false, false, false},
        {"only own messages", {true}, false, false, true, false},
    };
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    AchievementImplLBS& page = Profile();
    std::uint64_t id = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Board().RemoveAll();
        page.ClearUnsentMessage();
        for (auto own = c.history.rbegin(); own != c.history.rend(); ++own) {
            ++id;
            Said("NEAR0002", *own, "m" + std::to_string(id), id);
        }
        if (c.typedBefore) {
            OpenBoard();
            Type("typed before");
            CloseProfile();
            ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
        }
        OpenBoard();
        EXPECT_EQ(c.reply, Visible(InfoRow().btn_Reply));
        EXPECT_EQ(!c.reply, Visible(InfoRow().btn_Send));
        if (c.preset) {
            EXPECT_EQ(Preset(page.mPresetId), Input());
            EXPECT_FALSE(Input().empty());
        } else if (c.keepsTyping) {
            EXPECT_EQ("typed before", Input());
        } else {
            EXPECT_EQ("", Input());
        }
        // The keyboard opens at once only without a history.
        EXPECT_EQ(c.history.empty(), ZoGUIDesktop::sInstance->GetFocusCtrl() == InfoRow().edit_Text);
        const std::size_t left = InfoRow().edit_Text->mMaxLength - Input().size();
        EXPECT_EQ(std::to_string(left), InfoRow().lab_lefttips->GetTextA());
        CloseProfile();
        ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    }
}

TEST_F(NearbyProfileTest, TypedTextBelongsToItsPeerAndTheCounterStaysAtZero) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    AchievementImplLBS& page = Profile();
    OpenBoard();
    Type("");
    EXPECT_FALSE(InfoRow().btn_Send->mEnable);
    EXPECT_FALSE(InfoRow().btn_Reply->mEnable) << "an empty input sends nothing";
    Type("For Lena only");
    EXPECT_TRUE(InfoRow().btn_Reply->mEnable);
    EXPECT_EQ("NEAR0001", page.mTypedOpenId);
    // What is typed stands out from the box it is typed in.
    EXPECT_GE(PageTest::TypedTextContrast(*InfoRow().edit_Text), 4.5);
    Frames(2);
    EXPECT_TRUE(Snapshot("nearby-typed-message"));
    // Longer than the box allows: the counter shows 0, never less.
    Type(std::string(InfoRow().edit_Text->mMaxLength + 5, 'x'));
    EXPECT_EQ("0", InfoRow().lab_lefttips->GetTextA());
    Type("For Lena only");
    CloseProfile();
    // Marco's board does not offer it; Lena's does again.
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    OpenBoard();
    EXPECT_EQ("", Input());
    CloseProfile();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    OpenBoard();
    EXPECT_EQ("For Lena only", Input());
}

// Names and messages are shown as they were typed: no format or mark-up is read in them.
TEST_F(NearbyProfileTest, NamesAndMessagesShowAsTyped) {
    Sample().nearby[kRowLena].name = "%s%n<b>x</b>";
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    EXPECT_EQ("%s%n<b>x</b>", InfoRow().lab_playername->GetTextA());
    Said("NEAR0001", false, "50%s %n <i>off</i>", 7);
    OpenBoard();
    EXPECT_EQ(Text(510004) + "50%s %n <i>off</i>", InfoRow().lab_contend1->GetTextA());
    Type("%n%s<u>");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    Frames(4);
    EXPECT_EQ("%n%s<u>", SentText());
}

TEST_F(NearbyProfileTest, ASentMessageJoinsTheHistoryAndTheBoardReturnsToTheProfileView) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    AchievementImplLBS& page = Profile();
    ClearEvents();
    OpenBoard();
    Type("Hello Marco");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    EXPECT_TRUE(Visible(InfoRow().pan_Loading));
    EXPECT_TRUE(Board().IsWaiting());
    EXPECT_EQ((std::vector<std::int32_t>{296, 296}), HeardOf({296, 297})) << "the board opened, the message sent";
    for (int i = 0; i < 30 && HeardOf({243}).empty(); ++i) Frames(1);
    std::int32_t preset = -1;
    EXPECT_EQ("Hello Marco", SentText(&preset));
    EXPECT_EQ(page.mPresetId, preset);
    EXPECT_STREQ("NEAR0002", Sent(kCmdNearbyMessage).back()->body.CSMailSendReq.receiverOpenId);
    ASSERT_EQ(std::vector<std::int32_t>{243}, HeardOf({243, 244, 245}));
    ASSERT_TRUE(Settle());
    // The input hid, the history holds the message, the fly-away played, back in the profile view.
    EXPECT_FALSE(Visible(InfoRow().pan_Loading));
    std::vector<std::string> lines;
    for (ZoGUILabel* line : {InfoRow().lab_contend1, InfoRow().lab_contend2, InfoRow().lab_contend3})
        lines.push_back(line->GetTextA());
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), Text(510003) + "Hello Marco"));
    EXPECT_TRUE(Visible(InfoRow().pan_Begin));
    EXPECT_FALSE(Visible(InfoRow().pan_Edit));
    EXPECT_FALSE(Visible(InfoRow().pan_Fly));
    EXPECT_EQ("", page.mTypedText);
    const auto* history = Board().GetHistroyMsg("NEAR0002");
    ASSERT_NE(nullptr, history);
    EXPECT_EQ(2u, history->size());
}

TEST_F(NearbyProfileTest, AMessageSentUnderAnotherLogInIsListedAsThePlayersOwn) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    // A later log-in whose open id the own rank row does not carry (a guest's, say).
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    const std::string before = platform->mAuthData.openId;
    platform->mAuthData.openId = "GUEST0001";
    OpenBoard();
    Type("Hello again");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    for (int i = 0; i < 30 && HeardOf({243}).empty(); ++i) Frames(1);
    ASSERT_EQ(std::vector<std::int32_t>{243}, HeardOf({243, 244, 245}));
    EXPECT_EQ("Hello again", SentText()) << "what the server received";
    ASSERT_TRUE(Settle());
    std::vector<std::string> lines;
    for (ZoGUILabel* line : {InfoRow().lab_contend1, InfoRow().lab_contend2, InfoRow().lab_contend3})
        lines.push_back(line->GetTextA());
    platform->mAuthData.openId = before;
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), Text(510003) + "Hello again"));
    EXPECT_EQ(lines.end(), std::find(lines.begin(), lines.end(), Text(510004) + "Hello again"));
}

class NearbyProfileRefusalTest : public NearbyProfileTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(NearbyProfileRefusalTest, ARefusalShowsItsTextAndKeepsTheInput) {
    Sample().nearbySendResult = GetParam().first;
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    OpenBoard();
    Type("Refused text");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    for (int i = 0; i < 30 && Boxes().empty(); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(GetParam().second), Boxes().front().texts.at(0));
    EXPECT_EQ(std::vector<std::int32_t>{244}, HeardOf({243, 244, 245}));
    EXPECT_FALSE(Visible(InfoRow().pan_Loading));
    EXPECT_TRUE(Visible(InfoRow().pan_Edit));
    EXPECT_EQ("Refused text", Input());
    const auto* history = Board().GetHistroyMsg("NEAR0002");
    ASSERT_NE(nullptr, history);
    EXPECT_EQ("Nice score", history->front().text3) << "the waiting text is dropped";
    EXPECT_FALSE(Board().IsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Codes, NearbyProfileRefusalTest,
                         ::testing::Values(std::make_pair(-3, 510008), std::make_pair(-2, 510002),
                                           std::make_pair(-1, 510007), std::make_pair(5, 510009)));

TEST_F(NearbyProfileTest, NoAnswerEndsAfterTheSessionTimeOutWithTheTextKept) {
    Sample().nearbySendSilent = true;
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    OpenBoard();
    Type("Anybody there?");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    Frames(3);
    EXPECT_TRUE(Visible(InfoRow().pan_Loading));
    for (int i = 0; i < 90 && HeardOf({245}).empty(); ++i) Advance(1000);
    ASSERT_EQ(std::vector<std::int32_t>{245}, HeardOf({243, 244, 245}));
    Frames(2);
    EXPECT_FALSE(Visible(InfoRow().pan_Loading));
    EXPECT_TRUE(Visible(InfoRow().pan_Edit));
    EXPECT_EQ("Anybody there?", Input());
}

TEST_F(NearbyProfileTest, AnOutcomeAfterThePageClosedLeavesItClosedAndInTheProfileView) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    AchievementImplLBS& page = Profile();
    OpenBoard();
    Type("Bye");
    ASSERT_TRUE(Press(kNearbyProfile, "btn_Reply"));
    // Closed at once, before the reply.
    ZoGUIEventArgs close(ProfileUi().btn_close, 0, 0);
    page.OnEventButtonClick(close);
    for (int i = 0; i < 30 && HeardOf({243}).empty(); ++i) Frames(1);
    ASSERT_EQ(std::vector<std::int32_t>{243}, HeardOf({243, 244, 245}));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page.mVisible);
    EXPECT_EQ(kUIStatusLBSRank, mLobby->TopUIStatus());
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    EXPECT_TRUE(Visible(InfoRow().pan_Begin));
    EXPECT_FALSE(Visible(InfoRow().pan_Edit));
    EXPECT_FALSE(Visible(InfoRow().pan_Loading));
}

// Lena's single-grade medal opens its one line under the single title; the avatar enlarges asking
// for her head picture and a tap puts it away; a peer without a head picture shows no loading mark and asks
// for nothing; an empty input sends nothing; buttons wait while the body animates; and the master
// list leaves the profile above the master-list state.
TEST_F(NearbyProfileTest, TheSingleGradeDetailTheEnlargedAvatarAnEmptyInputAndTheMasterList) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    AchievementImplLBS& page = Profile();
    ClickSlot(0, 4);  // achievement 4, single-grade
    ASSERT_TRUE(Settle());
    ZoGUIPanel* other = ProfileUi().pan_other;
    ASSERT_TRUE(Visible(other));
    EXPECT_EQ(Text(kTextSingleTitle), TextIn(other, "lab_title"));
    EXPECT_TRUE(Visible(FindControl<ZoGUIControl>(other, "lab_medalnum")));
    EXPECT_NE("", TextIn(other, "lab_medalnum"));
    EXPECT_NE(Text(kTextHidden), TextIn(other, "lab_medalnum"));
    EXPECT_FALSE(Visible(FindControl<ZoGUIControl>(other, "lab_medalnow")));
    auto* icon = FindControl<ZoGUIPictureCondition>(other, "picc_icon");
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(0ul, icon->mIndex) << "achievement 4's own frame";
    ASSERT_TRUE(Press(kNearbyProfile, "btn_CancelQu"));
    ASSERT_TRUE(Settle());

    // The enlarged avatar: Lena's head picture comes, a tap on it puts it away.
    ProfileUi().listbox_infolist->SetVScrollValue(0);
    Frames(1);
    ASSERT_TRUE(Press(kNearbyProfile, "btn_clickimage"));
    ZoGUIPanel* bigFace = ProfileUi().pan_bigFace;
    ASSERT_TRUE(Visible(bigFace));
    EXPECT_EQ("NEAR0001", bigFace->mUserText) << "her head picture is asked for";
    EXPECT_TRUE(Visible(ProfileUi().pic_Default));
    EXPECT_TRUE(PageTest::ShowsIcon(ProfileUi().pic_Default, 0)) << "the enlarged face at its 480 pixels";
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(kNearbyProfile, "pan_bigFace"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Visible(bigFace));
    // Without a head picture, in her nearby entry and as a stranger: no loading mark, nothing asked.
    VeyGame::LBSSystem& nearby = VeyGame::SignedInPlayer()->GetLBSSystem();
    if (LocalPlayerInfo* entry = nearby.FindPlayer("NEAR0001")) entry->headUrl.clear();
    if (LocalPlayerInfoLBS* stranger = nearby.GetStrangerInfo("NEAR0001")) stranger->headUrl.clear();
    bigFace->mUserText.clear();
    ASSERT_TRUE(Press(kNearbyProfile, "btn_clickimage"));
    EXPECT_TRUE(Visible(bigFace));
    EXPECT_FALSE(Visible(ProfileUi().pic_AniLoading));
    EXPECT_EQ("", bigFace->mUserText);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(kNearbyProfile, "pan_bigFace"));
    ASSERT_TRUE(Settle());

    // An emptied input sends nothing.
    OpenBoard();
    Type("");
    ClearEvents();
    ZoGUIEventArgs send(InfoRow().btn_Reply, 0, 0);
    page.OnEventButtonClick(send);
    Frames(2);
    EXPECT_TRUE(Sent(kCmdNearbyMessage).empty());
    EXPECT_FALSE(Visible(InfoRow().pan_Loading));
    CloseProfile();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));

    // While the body plays its show, the close waits.
    const std::vector<UIStatus> stack = Stack(*mLobby);
    page.ShowAnim();
    ZoGUIEventArgs close(ProfileUi().btn_close, 0, 0);
    page.OnEventButtonClick(close);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page.mVisible);
    EXPECT_EQ(stack, Stack(*mLobby));

    // The master list: the profile hides above the master-list state and the list shows.
    ASSERT_TRUE(Press(kNearbyProfile, "btn_MasterList"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page.mVisible);
    EXPECT_EQ(kUIStatusMasterFromProfile, mLobby->TopUIStatus());
    ASSERT_NE(nullptr, mLobby->mMasterWindow);
    EXPECT_TRUE(mLobby->mMasterWindow->mVisible);
}

// The header's sex mark and landlord frame follow the entry; an entry without an open id changes
// nothing; status words too few to hold the mask hide nothing; without the best-score record the
// no-result text shows; and a close over the settings state shows the nearby rank page again.
TEST_F(NearbyProfileTest, TheHeaderTheMaskAndTheBestScoreFollowTheEntry) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowLena));
    AchievementImplLBS& page = Profile();
    EXPECT_EQ(1ul, InfoRow().PicCon_Sex->mIndex) << "a woman";
    EXPECT_TRUE(PageTest::ShowsListedIcon(InfoRow().PicCon_Sex, VeyGame::kIconNearbySexWoman));
    EXPECT_EQ(1ul, InfoRow().picc_bordercover->mIndex) << "the landlord's frame";
    const std::vector<std::int32_t> listed = page.mMedalIds;
    page.RefreshData(LocalPlayerInfo{});
    EXPECT_EQ("Lena", InfoRow().lab_playername->GetTextA());
    EXPECT_EQ("NEAR0001", page.mOpenId);
    EXPECT_EQ(listed, page.mMedalIds);

    LocalPlayerInfo entry = VeyGame::SignedInPlayer()->GetLBSSystem().GetLBSRankList()[kRowLena];
    PkgCS::statusmark& words = entry.attrs[10].statusmark;
    words.statusWordsCount = 3;
    words.statusWords[3] = 0xffffffffu;
    page.RefreshData(entry);
    EXPECT_EQ(0u, page.mHideMask) << "no word 3: nothing is hidden";
    EXPECT_FALSE(page.mMedalIds.empty());
    entry.achievements.erase(3);
    page.RefreshData(entry);
    EXPECT_FALSE(Visible(InfoRow().lab_bestscore));
    EXPECT_TRUE(Visible(InfoRow().lab_NoResult));
    CloseProfile();

    // Marco, a man and no landlord, opened over the settings state: the close shows the nearby
    // rank page again.
    mLobby->PushUIStatus(kUIStatusSetting);
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    EXPECT_EQ(0ul, InfoRow().PicCon_Sex->mIndex) << "a man";
    EXPECT_TRUE(PageTest::ShowsListedIcon(InfoRow().PicCon_Sex, VeyGame::kIconNearbySexMan));
    EXPECT_EQ(0ul, InfoRow().picc_bordercover->mIndex);
    HideControl(&Rank());
    CloseProfile();
    EXPECT_TRUE(Rank().mVisible);
    EXPECT_EQ(kUIStatusSetting, mLobby->TopUIStatus());
}

// Text typed for a peer and emptied again is no text kept: the board offers the greeting again.
TEST_F(NearbyProfileTest, TextTypedAndEmptiedAgainLeavesTheGreeting) {
    OpenRank();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    AchievementImplLBS& page = Profile();
    Board().RemoveAll();
    OpenBoard();
    Type("not this");
    Type("");
    CloseProfile();
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(kRowMarco));
    OpenBoard();
    EXPECT_FALSE(Input().empty());
    EXPECT_EQ(Preset(page.mPresetId), Input());
}

}  // namespace
}  // namespace NearbyProfile
}  // namespace LobbyTest
