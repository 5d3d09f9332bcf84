// The profile page in the whole game: opened from the friends' rank list of the lobby (the
// player's own row or a friend's), its header, medals, detail panels, hide toggle, pet block,
// avatars and the back stack after it and the pages it opens close.
//
// The sample's profiles (tools/fakeserver/sample): the player (man, a pet; the tests that need it
// hide his achievement 8),
// Fenna (FRIEND0032: woman, super member, achievement 7 hidden, a pet with two skills), Jana
// (FRIEND0036: man, landlord, no status words, no records 0 to 3, a head picture that fails) and
// Emil (FRIEND0031: sex not given, member, hides his pet).

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementImpl.h"
#include "ControlLookup.h"
#include "HttpClientMgr.h"
#include "IconId.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "MasterListBinder.h"
#include "MasterWindowImpl.h"
#include "MonsterMapImpl.h"
#include "PageTouch.h"
#include "PlayerInfoBinder.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIToggle.h"

namespace LobbyTest {
namespace Profile {
namespace {

using namespace VeyGame;

constexpr unsigned kProfileCmdSetAttr = 705;
constexpr const char* kFenna = "FRIEND0032";
constexpr const char* kJana = "FRIEND0036";
constexpr const char* kEmil = "FRIEND0031";
constexpr const char* kMarkup = "FRIEND0040";
// The medal row's height and the pet block's, in design pixels (the layout's).
constexpr float kMedalRowHeight = 125.0f;

class ProfilePageTest : public LobbyScene {
protected:
    void SetUp() override {
        // The avatar pool outlives the game between the tests of this program, and a download an
        // earlier test left running keeps its client lent for good: start from a fresh pool.
        delete HttpClientMgr::self;
        HttpClientMgr::self = nullptr;
        LobbyScene::SetUp();
    }
    // The lobby with the heart and invite tutorials behind the player.
    void Open() {
        Sample().newPlayerFlags = {12, 13, 14, 21, 22};
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    AchievementImpl& Page() const { return *LobbyScene::Page<AchievementImpl>(PanelType_Achievement); }
    // What the profile page shows, read through binders of its own: the page's and its info row's.
    // OpenProfileOf asserts that both bind, so that a missing control stops a test by its name
    // before any check reads it.
    VeyGame::PlayerInfoBinder ProfileUi() const {
        VeyGame::PlayerInfoBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Page()));
        return shown;
    }
    static ZoGUIControl* InfoItem(const VeyGame::PlayerInfoBinder& page) {
        return page.listbox_infolist != nullptr ? page.listbox_infolist->GetItem(0ul) : nullptr;
    }
    VeyGame::PlayerInfoRowBinder InfoRow() const {
        VeyGame::PlayerInfoRowBinder row;
        ZoGUIControl* item = InfoItem(ProfileUi());
        EXPECT_NE(nullptr, item) << "the info list's row";
        if (item != nullptr) {
            EXPECT_TRUE(PageTest::Binds(row, item));
        }
        return row;
    }
    // The lobby's rank row of a player brought on screen; null when his page is not the one shown.
    ZoGUIListBoxAdvItem* RankRow(const std::string& openId) {
        ZoGUIListBoxCol& list = *LobbyShown(Lobby()).ChallengeList;
        for (unsigned i = 0; i < list.GetItemCount(); ++i) {
            list.SetVScrollValue(static_cast<long>(i) * 98);
            Frames(1);
            ZoGUIListBoxAdvItem* row = list.GetItem(static_cast<unsigned long>(i));
            if (row != nullptr && row->mUserText == openId) return row;
        }
        return nullptr;
    }
    // A finger on the row's profile button, then frames until the profile stands.
    void OpenProfileOf(const std::string& openId) {
        ZoGUIListBoxAdvItem* row = RankRow(openId);
        ASSERT_NE(nullptr, row) << openId;
        ZoGUIControl* button = FindControl<ZoGUIControl>(row, "btn_Achievement1");
        ASSERT_NE(nullptr, button);
        PageTest::Tap(button);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Page().mVisible) << openId;
        ASSERT_EQ(openId, Page().mOpenId);
        VeyGame::PlayerInfoBinder page;
        ASSERT_TRUE(PageTest::Binds(page, &Page()));
        ZoGUIControl* item = InfoItem(page);
        ASSERT_NE(nullptr, item) << "the info list's row";
        VeyGame::PlayerInfoRowBinder infoRow;
        ASSERT_TRUE(PageTest::Binds(infoRow, item));
    }
    void CloseProfile() {
        ASSERT_TRUE(PressOnPage("btn_close"));
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Page().mVisible);
    }
    // The slot of listed medal index (0 the fourth slot of the first row), brought on screen.
    ZoGUIControl* MedalSlot(int index) {
        const int position = index + AchievementImpl::kCrowns;
        return SlotAt(position / AchievementImpl::kSlots, position % AchievementImpl::kSlots + 1);
    }
    ZoGUIControl* SlotAt(int row, int slot) {
        ProfileUi().listbox_infolist->SetVScrollValue(ProfileUi().listbox_infolist->mVMaxScrollValue);
        InfoRow().list_medal->SetVScrollValue(static_cast<long>(row * kMedalRowHeight));
        Frames(1);
        ZoGUIListBoxAdvItem* item = InfoRow().list_medal->GetItem(static_cast<unsigned long>(row));
        return PageTest::ControlOrFail<ZoGUIPanel>(item, "pan_medal" + std::to_string(slot));
    }
    void TapMedal(int index) {
        ZoGUIControl* slot = MedalSlot(index);
        ASSERT_NE(nullptr, slot) << index;
        PageTest::Tap(slot);
        ASSERT_TRUE(Settle());
    }
    static std::string TextIn(const ZoGUIControl* root, const char* name) {
        auto* label = FindControl<ZoGUILabel>(root, name);
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    static bool VisibleIn(const ZoGUIControl* root, const char* name) {
        const ZoGUIControl* control = FindControl<ZoGUIControl>(root, name);
        return control != nullptr && control->mVisible;
    }
    static unsigned long FrameIn(const ZoGUIControl* root, const std::string& name) {
        auto* picture = FindControl<ZoGUIPictureCondition>(root, name);
        return picture != nullptr ? picture->mIndex : 999;
    }
    static std::string LabelOf(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "<none>"; }
    std::string Tr(std::int32_t id) const { return PageHarness::Text(id); }
    float Height(const ZoGUIControl* control) const { return control->mRenderSZ.ToReal(control->mAcceptSZLS).y; }
    float Top(const ZoGUIControl* control) const { return control->mRenderPT.ToReal(control->mAcceptPTLS).y; }
    // Frames until done holds: the head pictures travel on loopback, so each frame yields a moment
    // to the download's thread. False after most frames.
    bool FramesUntil(const std::function<bool()>& done, int most = 600) {
        for (int frame = 0; frame < most; ++frame) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    // Frames while head requests may still be answered (for a picture that must not come).
    void HeadsSettle() {
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ::testing::AssertionResult PressOnPage(const std::string& name) { return Press(PanelType_Achievement, name); }
};

TEST(ProfileMedalRows, TheFirstRowHoldsTheCrownsAndGradesReadTheirFlags) {
    const int rows[][2] = {{0, 1}, {1, 1}, {5, 2}, {6, 3}, {9, 3}, {10, 4}};
    for (const auto& row : rows) EXPECT_EQ(row[1], AchievementImpl::MedalRows(row[0])) << row[0];
    PkgCS::achievementdata record{};
    EXPECT_EQ(0, AchievementImpl::CurrentGrade(record));
    record.valuesCount = 5;
    record.values[0] = record.values[2] = 1;
    EXPECT_EQ(3, AchievementImpl::CurrentGrade(record));
    // Flags past the record's count are not read.
    record.valuesCount = 2;
    EXPECT_EQ(1, AchievementImpl::CurrentGrade(record));
    record.valuesCount = 99;
    record.values[4] = 1;
    EXPECT_EQ(5, AchievementImpl::CurrentGrade(record));
    // Only a flag of 1 is a reached grade.
    record.values[4] = 2;
    EXPECT_EQ(3, AchievementImpl::CurrentGrade(record));
}

TEST_F(ProfilePageTest, TheOwnRowOpensThePlayersProfileAndTheCloseButtonLeadsBack) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    EXPECT_EQ(kUIStatusFriendRank, mLobby->TopUIStatus());
    EXPECT_TRUE(Page().mIsSelf);
    EXPECT_EQ(Sample().name, LabelOf(InfoRow().lab_playername));
    EXPECT_EQ(std::to_string(Sample().level), LabelOf(InfoRow().lab_level));
    EXPECT_TRUE(Shown("btn_PVE"));
    EXPECT_TRUE(InfoRow().ProgressBar_level->mVisible);
    EXPECT_EQ("65,500", LabelOf(InfoRow().lab_bestscore));
    EXPECT_FALSE(InfoRow().lab_NoResult->mVisible);
    EXPECT_FALSE(InfoRow().lab_scorerank->mVisible);
    EXPECT_TRUE(InfoRow().PicCon_Sex->mVisible);
    EXPECT_EQ(0ul, InfoRow().PicCon_Sex->mIndex);
    EXPECT_FALSE(InfoRow().picc_KoVIPIcon->mVisible);
    EXPECT_FALSE(InfoRow().pic_RichIcon->mVisible);
    EXPECT_EQ(0ul, InfoRow().picc_bordercover->mIndex);
    EXPECT_FALSE(Shown("btn_OpeningKoVIP"));
    EXPECT_FALSE(Shown("btn_RenewalsKoVIP"));
    // The crowns: achievements 0 to 2 in the first row's first three slots.
    for (int k = 0; k < 3; ++k) {
        ZoGUIControl* slot = SlotAt(0, k + 1);
        EXPECT_TRUE(VisibleIn(slot, "pan_crown"));
        EXPECT_EQ(static_cast<unsigned long>(k), FrameIn(slot, "picc_crown"));
        EXPECT_FALSE(VisibleIn(slot, ("picc_icon" + std::to_string(k + 1)).c_str()));
    }
    EXPECT_EQ("2", TextIn(SlotAt(0, 1), "lab_copper"));
    EXPECT_EQ("9", TextIn(SlotAt(0, 3), "lab_copper"));
    EXPECT_TRUE(FramesUntil([this] { return InfoRow().pic_User->mVisible; })) << "the player's own head";
    EXPECT_FALSE(InfoRow().pic_Defaule->mVisible);
    EXPECT_TRUE(Snapshot("profile-own"));

    CloseProfile();
    EXPECT_EQ(kUIStatusMain, mLobby->TopUIStatus());
    EXPECT_TRUE(Lobby().mVisible);
}

// Each friend's header as his rank row says: membership, sex, landlord, best score, level bar.
TEST_F(ProfilePageTest, FriendsHeadersShowTheirMarksAndAnotherPlayersRecordsReplaceTheLast) {
    struct Case {
        const char* openId;
        const char* name;
        long vipFrame;  // -1 hidden
        long sexFrame;  // -1 hidden
        bool landlord;
        const char* best;  // empty: none
        const char* crown0;
    };
    // Fenna first: Jana lacks records 0 to 3 and must not show Fenna's. A best score is never
    // below the week's score the row lists: Jana's (no record) and Emil's (a record of 4,500).
    const Case cases[] = {
        {kFenna, "Fenna", 1, 1, false, "123,456", "3"},
        {kJana, "Jana", -1, 0, true, "64,000", "0"},
        {kEmil, "Emil", 0, -1, false, "69,000", "0"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openId);
        ASSERT_NO_FATAL_FAILURE(OpenProfileOf(c.openId));
        EXPECT_FALSE(Page().mIsSelf);
        EXPECT_EQ(c.name, LabelOf(InfoRow().lab_playername));
        EXPECT_FALSE(Shown("btn_PVE"));
        EXPECT_FALSE(InfoRow().pan_levelprogress->mVisible);
        EXPECT_EQ(c.vipFrame >= 0, InfoRow().picc_KoVIPIcon->mVisible);
        // The marks are drawn at the 36 pixels of the header.
        if (c.vipFrame >= 0) {
            EXPECT_EQ(static_cast<unsigned long>(c.vipFrame), InfoRow().picc_KoVIPIcon->mIndex);
            EXPECT_TRUE(PageTest::ShowsListedIcon(InfoRow().picc_KoVIPIcon, c.vipFrame == 0
                                                                                ? VeyGame::kIconProfileMember
                                                                                : VeyGame::kIconProfileSuperMember));
        }
        EXPECT_EQ(c.sexFrame >= 0, InfoRow().PicCon_Sex->mVisible);
        if (c.sexFrame >= 0) {
            EXPECT_EQ(static_cast<unsigned long>(c.sexFrame), InfoRow().PicCon_Sex->mIndex);
            EXPECT_TRUE(PageTest::ShowsListedIcon(
                InfoRow().PicCon_Sex, c.sexFrame == 0 ? VeyGame::kIconProfileSexMan : VeyGame::kIconProfileSexWoman));
        }
        EXPECT_EQ(c.landlord, InfoRow().pic_RichIcon->mVisible);
        if (c.landlord) EXPECT_TRUE(PageTest::ShowsIcon(InfoRow().pic_RichIcon, VeyGame::kIconBalanceGold));
        EXPECT_EQ(c.landlord ? 1ul : 0ul, InfoRow().picc_bordercover->mIndex);
        const bool best = c.best[0] != '\0';
        EXPECT_EQ(best, InfoRow().lab_bestscore->mVisible);
        EXPECT_EQ(!best, InfoRow().lab_NoResult->mVisible);
        EXPECT_EQ(best ? std::string(c.best) : std::string("0"), LabelOf(InfoRow().lab_bestscore));
        EXPECT_EQ(c.crown0, TextIn(SlotAt(0, 1), "lab_copper"));
        if (c.openId == std::string(kFenna)) {
            EXPECT_TRUE(Snapshot("profile-friend"));
        }
        CloseProfile();
        EXPECT_EQ(kUIStatusMain, mLobby->TopUIStatus());
    }
}

TEST_F(ProfilePageTest, NamesAndPetNamesShowAsTyped) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kMarkup));
    EXPECT_EQ("%s <b>Bold</b>", LabelOf(InfoRow().lab_playername));
    CloseProfile();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kFenna));
    EXPECT_EQ("Nell %n <i>", LabelOf(InfoRow().lab_PetName));
}

// The own level bar: experience over what the level needs, in whole percent; a level the table
// does not know needs 0 and shows 0.
TEST_F(ProfilePageTest, TheLevelBarShowsWholePercentAndALevelNeedingNothingShowsZero) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    EXPECT_EQ("0%", LabelOf(InfoRow().ProgressBar_level)) << "level 12 is past the sample's level table";
    EXPECT_FLOAT_EQ(0.0f, InfoRow().ProgressBar_level->mProgress);
    const struct {
        std::uint32_t level;
        std::uint32_t exp;
        const char* text;
        float value;
    } cases[] = {{3, 101, "25%", 0.25f}, {1, 99, "99%", 0.99f}, {12, 500, "0%", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LocalPlayerInfo entry = *VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(Sample().openId);
        entry.attrs[2].leveldata.level = c.level;
        entry.attrs[2].leveldata.levelExp = c.exp;
        Page().RefreshData(entry);
        EXPECT_EQ(std::to_string(c.level), LabelOf(InfoRow().lab_level));
        EXPECT_EQ(c.text, LabelOf(InfoRow().ProgressBar_level));
        EXPECT_FLOAT_EQ(c.value, InfoRow().ProgressBar_level->mProgress);
    }
}

// Which achievements become medals: the own profile lists every row with listing 0 or 1; another
// player's only single-grade ones and graded ones of the shown kind with grade 1 reached.
TEST_F(ProfilePageTest, ListedMedalsTheirValuesIconsAndHiddenOnes) {
    Sample().ownProfile.hideMask = 1u << 8;
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    EXPECT_EQ((std::vector<std::int32_t>{4, 5, 7, 8, 9, 10, 15, 16}), Page().mMedalIds);
    EXPECT_EQ(3ul, InfoRow().list_medal->GetItemCount());
    // Achievement 8 with its value and grade (the player sees his own even when hidden).
    EXPECT_EQ("30", TextIn(MedalSlot(3), "lab_medalnum3"));
    EXPECT_EQ(5ul * 8 + 2 - 32, FrameIn(MedalSlot(3), "picc_icon3"));
    EXPECT_EQ("12.0", TextIn(MedalSlot(6), "lab_medalnum2")) << "achievement 15 in thousands";
    EXPECT_EQ(0ul, FrameIn(MedalSlot(0), "picc_icon4")) << "single-grade achievement 4";
    EXPECT_FALSE(MedalSlot(8)->mVisible) << "the last row's empty slot";
    CloseProfile();

    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kFenna));
    // 6: never listed; 9: grade 1 not reached; 16: a kind not shown to others; 20: past 16.
    EXPECT_EQ((std::vector<std::int32_t>{4, 5, 7, 8, 15}), Page().mMedalIds);
    EXPECT_EQ(2ul, InfoRow().list_medal->GetItemCount());
    EXPECT_EQ(Tr(kTextHidden), TextIn(MedalSlot(2), "lab_medalnum2")) << "7 is hidden";
    EXPECT_EQ(5ul * 7 - 32, FrameIn(MedalSlot(2), "picc_icon2")) << "the grade-0 look";
    EXPECT_EQ("40", TextIn(MedalSlot(3), "lab_medalnum3"));
    CloseProfile();

    // Without status words the mask is 1: only achievement 0 counts as hidden.
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kJana));
    EXPECT_EQ(1u, Page().mHideMask);
    EXPECT_EQ((std::vector<std::int32_t>{4, 10, 11}), Page().mMedalIds);
    EXPECT_EQ("5", TextIn(MedalSlot(0), "lab_medalnum4"));
}

// The list's rows and visible height for numbers of listed medals (the own profile lists any).
TEST_F(ProfilePageTest, MedalRowsAndListHeightFollowTheListedCount) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    const std::int32_t listable[] = {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const struct {
        int listed;
        unsigned long rows;
    } cases[] = {{0, 1}, {1, 1}, {5, 2}, {6, 3}, {9, 3}, {10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        LocalPlayerInfo entry = *VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(Sample().openId);
        entry.achievements.clear();
        for (int i = 0; i < c.listed; ++i) {
            PkgCS::achievementdata record{};
            record.achievementId = static_cast<std::uint32_t>(listable[i]);
            record.value1 = 1;
            entry.achievements[listable[i]] = record;
        }
        Page().RefreshData(entry);
        Page().Hide(false);
        Page().ShowAnim();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(c.rows, InfoRow().list_medal->GetItemCount());
        const float client = InfoRow().list_medal->mClientSZ.ToReal(InfoRow().list_medal->mAcceptSZLS).y;
        const float row = Height(InfoRow().list_medal->mItemTemplateCtrl);
        EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(row)) * static_cast<float>(std::min(c.rows, 3ul)), client);
        EXPECT_EQ(c.listed == 0, !SlotAt(0, 4)->mVisible);
    }
}

TEST_F(ProfilePageTest, DetailPanelsOfTheOwnAchievements) {
    Sample().ownProfile.hideMask = 1u << 8;
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    AchievementImpl& page = Page();
    // Listed index, panel, title (0 hidden), current line, next line (empty: hidden), icon frame,
    // toggle (-1 hidden, 0 unchecked, 1 checked); the indexes of achievements 4, 5, 7, 8, 9, 10, 16.
    const std::vector<std::tuple<int, ZoGUIPanel*, std::int32_t, std::string, std::string, unsigned long, int>> cases =
        {
            {0, ProfileUi().pan_unlock, kTextSingleTitle, "Logged in 20 days", "", 0, 1},
            {1, ProfileUi().pan_unlock, kTextSingleTitle, "Sent 8 hearts", "", 1, -1},
            {2, ProfileUi().pan_unlock, kTextNoMaster + 3, "Broke 1,200 gems", "Next: 1,000 gems", 6, 1},
            {3, ProfileUi().pan_unlock, kTextNoMaster + 2, "Set off 30 bombs", "Next: 100 bombs", 10, 0},
            {4, ProfileUi().pan_unlock, kTextNoMaster + 1, "Super mode 2 times", "Next: 5 times", 14, -1},
            {5, ProfileUi().pan_lock, 0, "", "Win 1 challenges", 18, 1},
            {7, ProfileUi().pan_unlock, kTextNoMaster + 5, "Played on 400 days", "", 53, 1},
        };
    for (const auto& [index, panel, title, now, next, icon, toggle] : cases) {
        SCOPED_TRACE(index);
        TapMedal(index);
        ASSERT_TRUE(ProfileUi().pan_medalmore->mVisible);
        EXPECT_TRUE(ProfileUi().pic_medalmoreBG->mVisible);
        EXPECT_EQ(index, page.mSelectedIndex);
        EXPECT_TRUE(panel->mVisible);
        EXPECT_FALSE(ProfileUi().pan_other->mVisible);
        EXPECT_EQ(panel == ProfileUi().pan_lock, !ProfileUi().pan_unlock->mVisible);
        EXPECT_EQ(title != 0, VisibleIn(panel, "lab_title"));
        if (title != 0) {
            EXPECT_EQ(Tr(title), TextIn(panel, "lab_title"));
        }
        EXPECT_EQ(panel == ProfileUi().pan_lock ? Tr(kTextNotReached) : now, TextIn(panel, "lab_medalnow"));
        EXPECT_EQ(!next.empty(), VisibleIn(panel, "lab_medalnext"));
        if (!next.empty()) {
            EXPECT_EQ(next, TextIn(panel, "lab_medalnext"));
        }
        EXPECT_EQ(icon, FrameIn(panel, "picc_icon"));
        EXPECT_TRUE(PageTest::ShowsListedIcon(FindControl<ZoGUIPictureCondition>(panel, "picc_icon"),
                                              static_cast<std::uint32_t>(icon)))
            << "the medal is drawn at the detail's size";
        EXPECT_EQ(toggle >= 0, ProfileUi().cb_heartshare->mVisible);
        EXPECT_EQ(toggle >= 0, ProfileUi().lab_text->mVisible);
        if (toggle >= 0) {
            EXPECT_EQ(toggle == 1, ProfileUi().cb_heartshare->mChecked);
        }
        if (index == 2) {
            EXPECT_TRUE(Snapshot("profile-detail-own"));
        }
        ClearEvents();
        ASSERT_TRUE(PressOnPage("btn_CancelQu"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(ProfileUi().pan_medalmore->mVisible);
        EXPECT_FALSE(ProfileUi().pic_medalmoreBG->mVisible);
        EXPECT_EQ(-1, page.mSelectedIndex);
        EXPECT_EQ(1u, HeardOf({297}).size());
    }
    // A crown has no detail.
    PageTest::Tap(SlotAt(0, 2));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ProfileUi().pan_medalmore->mVisible);
    EXPECT_EQ(-1, page.mSelectedIndex);
}

TEST_F(ProfilePageTest, DetailPanelsOfAFriendsAchievements) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kFenna));
    const std::vector<std::tuple<int, std::int32_t, std::string, std::string, std::string, unsigned long>> cases = {
        // index, title (0 hidden), lab_iconnum, lab_medalnum (empty: hidden), lab_medalnow (empty: hidden), icon
        {0, kTextSingleTitle, "30", "Logged in 30 days", "", 0},
        {2, 0, Tr(kTextHidden), "", Tr(kTextHidden), 5 * 7 - 32},
        {3, kTextNoMaster + 2, "40", "", "Set off 40 bombs", 5 * 8 + 2 - 32},
    };
    for (const auto& [index, title, iconnum, medalnum, medalnow, icon] : cases) {
        SCOPED_TRACE(index);
        TapMedal(index);
        ZoGUIPanel* other = ProfileUi().pan_other;
        ASSERT_TRUE(other->mVisible);
        EXPECT_FALSE(ProfileUi().pan_unlock->mVisible);
        EXPECT_FALSE(ProfileUi().pan_lock->mVisible);
        EXPECT_EQ(title != 0, VisibleIn(other, "lab_title"));
        if (title != 0) {
            EXPECT_EQ(Tr(title), TextIn(other, "lab_title"));
        }
        EXPECT_EQ(iconnum, TextIn(other, "lab_iconnum"));
        EXPECT_EQ(!medalnum.empty(), VisibleIn(other, "lab_medalnum"));
        if (!medalnum.empty()) {
            EXPECT_EQ(medalnum, TextIn(other, "lab_medalnum"));
        }
        EXPECT_EQ(!medalnow.empty(), VisibleIn(other, "lab_medalnow"));
        if (!medalnow.empty()) {
            EXPECT_EQ(medalnow, TextIn(other, "lab_medalnow"));
        }
        EXPECT_FALSE(VisibleIn(other, "lab_nosee"));
        EXPECT_EQ(icon, FrameIn(other, "picc_icon"));
        ASSERT_TRUE(PressOnPage("btn_CancelQu"));
        ASSERT_TRUE(Settle());
    }
}

// The own profile's toggle flips the achievement's bit at once and sends the whole mask; the
// player's word 3 follows the server's answer.
class ProfileToggleTest : public ProfilePageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProfileToggleTest, TheToggleSendsTheMaskWithTheBitFlippedAndWord3FollowsTheReply) {
    const std::string answer = GetParam();
    Sample().hideAchievement = answer;
    Sample().ownProfile.hideMask = 1u << 8;
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    ASSERT_EQ(256u, Page().mHideMask);
    TapMedal(2);  // achievement 7, public
    ASSERT_TRUE(ProfileUi().cb_heartshare->mChecked);
    PageTest::Tap(ProfileUi().cb_heartshare);
    EXPECT_EQ(256u | 128u, Page().mHideMask) << "flipped at once";
    EXPECT_FALSE(ProfileUi().cb_heartshare->mChecked);
    Frames(4);
    const auto sent = Sent(kProfileCmdSetAttr);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3u, sent[0]->body.CSSetAttrByKeywordReq.subKey);
    EXPECT_EQ(384u, sent[0]->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[3]);
    EXPECT_EQ(answer == "accept" ? 384u : 256u, VeyGame::SignedInPlayer()->GetStatusMarkFlag(Sample().openId, 3));
    EXPECT_EQ(384u, Page().mHideMask) << "the page keeps its flipped mask";
    // A second tap flips the bit back.
    PageTest::Tap(ProfileUi().cb_heartshare);
    Frames(4);
    EXPECT_EQ(256u, Page().mHideMask);
    EXPECT_EQ(2u, Sent(kProfileCmdSetAttr).size());
    EXPECT_EQ(256u, VeyGame::SignedInPlayer()->GetStatusMarkFlag(Sample().openId, 3));
}

INSTANTIATE_TEST_SUITE_P(Answers, ProfileToggleTest, ::testing::Values("accept", "refuse"));

// An index past the medal list (an empty slot, or a toggle after a shorter refresh) opens and
// flips nothing.
TEST_F(ProfilePageTest, AnIndexPastTheMedalsOpensAndFlipsNothing) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    AchievementImpl& page = Page();
    TapMedal(7);  // achievement 16, the last listed
    ASSERT_EQ(7, page.mSelectedIndex);
    // The player's entry is refreshed to Emil's one listed medal while the detail stays.
    page.RefreshData(*VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kEmil));
    page.mIsSelf = true;
    const std::uint32_t mask = page.mHideMask;
    ZoGUIEventArgs click(ProfileUi().cb_heartshare, 0, 0);
    page.OnEventMouseClick(click);
    Frames(2);
    EXPECT_EQ(mask, page.mHideMask);
    EXPECT_TRUE(Sent(kProfileCmdSetAttr).empty());
    page.mSelectedIndex = -1;
    HideControl(ProfileUi().pan_medalmore);
    page.ShowAchievementDetail(1, 0);  // index 4 of a list of one
    EXPECT_EQ(-1, page.mSelectedIndex);
    EXPECT_FALSE(ProfileUi().pan_medalmore->mVisible);
}

// The lobby's close order (GameEvent_ProfileClose) closes a shown profile; a hidden one has no entry of
// its own on the back stack, so nothing is popped.
TEST_F(ProfilePageTest, TheLobbysCloseOrderPopsOnlyAShownProfilesEntry) {
    Open();
    mLobby->PushUIStatus(kUIStatusCallBack);
    Post(171);
    Frames(2);
    EXPECT_EQ(kUIStatusCallBack, mLobby->TopUIStatus());
    mLobby->PopUIStatus();
    const std::vector<UIStatus> lobbyStack = Stack(*mLobby);
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    Post(171);
    Post(171);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page().mVisible);
    EXPECT_EQ(lobbyStack, Stack(*mLobby));
    EXPECT_TRUE(Lobby().mVisible);
}

TEST_F(ProfilePageTest, MonsterMapAndMasterListLeaveAndComeBackToTheProfile) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    const std::vector<UIStatus> profileStack = Stack(*mLobby);
    ASSERT_TRUE(PressOnPage("btn_PVE"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page().mVisible);
    EXPECT_EQ(kUIStatusMonsterMap, mLobby->TopUIStatus());
    ASSERT_NE(nullptr, mLobby->mMonsterMap);
    EXPECT_TRUE(mLobby->mMonsterMap->mVisible);
    // The map's back: the lobby pops 19 and shows the profile under it.
    Post(450);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(profileStack, Stack(*mLobby));
    EXPECT_TRUE(Page().mVisible);

    ASSERT_TRUE(PressOnPage("btn_MasterList"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page().mVisible);
    EXPECT_EQ(kUIStatusMasterFromProfile, mLobby->TopUIStatus());
    ASSERT_NE(nullptr, mLobby->mMasterWindow);
    EXPECT_TRUE(mLobby->mMasterWindow->mVisible);
    MasterListBinder master;
    ASSERT_TRUE(PageTest::Binds(master, mLobby->mMasterWindow));
    EXPECT_EQ(10ul, master.ListCol_Mail->GetItemCount());
    ASSERT_TRUE(Press(PanelType_MasterWindow, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(profileStack, Stack(*mLobby));
    EXPECT_TRUE(Page().mVisible);
    EXPECT_FALSE(mLobby->mMasterWindow->mVisible);

    CloseProfile();
    EXPECT_EQ(kUIStatusMain, mLobby->TopUIStatus());
    EXPECT_TRUE(Lobby().mVisible);
}

TEST_F(ProfilePageTest, TheAvatarEnlargesAndLateOrFailedHeadsLandNowhere) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kFenna));
    EXPECT_TRUE(FramesUntil([this] { return InfoRow().pic_User->mVisible; }));
    ASSERT_TRUE(PressOnPage("btn_clickimage"));
    EXPECT_TRUE(ProfileUi().pan_bigFace->mVisible);
    EXPECT_EQ(kFenna, ProfileUi().pan_bigFace->mUserText);
    EXPECT_TRUE(FramesUntil([this] { return ProfileUi().Remote_bigFace->mVisible; }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ProfileUi().pic_AniLoading->mVisible);
    EXPECT_FALSE(ProfileUi().pic_Default->mVisible);
    EXPECT_TRUE(Snapshot("profile-big-avatar"));
    // Grown, the avatar asks for the high-resolution picture; one for another player lands nowhere.
    EXPECT_TRUE(FramesUntil([] { return UserImageMgr::self->GetHDTextureByUinFlag(kFenna, 0) != nullptr; }))
        << "the high-resolution picture is asked for once the avatar has grown";
    AchievementImpl::BigImageCallBack(kJana, 0);
    EXPECT_TRUE(ProfileUi().Remote_bigFace->mVisible);
    // A tap anywhere on the enlarged avatar puts it away.
    ASSERT_TRUE(PressOnPage("pan_bigFace"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ProfileUi().pan_bigFace->mVisible);
    CloseProfile();

    // Jana's head fails: the placeholder stays; Fenna's answer arriving late lands nowhere.
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kJana));
    HeadsSettle();
    EXPECT_FALSE(InfoRow().pic_User->mVisible);
    EXPECT_TRUE(InfoRow().pic_Defaule->mVisible);
    AchievementImpl::ImageCallBack(kFenna, 0);
    EXPECT_FALSE(InfoRow().pic_User->mVisible);
    EXPECT_TRUE(InfoRow().pic_Defaule->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(InfoRow().pic_Defaule, VeyGame::kIconDefaultHead120));
    // A late small picture for another key does not fill the enlarged avatar.
    ASSERT_TRUE(PressOnPage("btn_clickimage"));
    AchievementImpl::SmallImageCallBack(kFenna, 0);
    EXPECT_FALSE(ProfileUi().Remote_bigFace->mVisible);
}

// The pet block: unfolded for a player with a pet, folded for none or for a friend hiding his pets;
// the medal panel and its list give back and take the block's height, once.
TEST_F(ProfilePageTest, ThePetBlockFoldsAndUnfoldsOnceEachWay) {
    // The player hides his pets from others; his own profile still shows them.
    Sample().ownProfile.hidesPets = true;
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    AchievementImpl& page = Page();
    ASSERT_NE(nullptr, InfoRow().pan_middle);
    const float petHeight = Height(InfoRow().pan_middle);
    const float listHeight = Height(InfoRow().list_medal);
    const float bottomTop = Top(InfoRow().pan_bottom);
    const float buttonTop = Top(InfoRow().btn_MasterList);
    EXPECT_TRUE(InfoRow().pan_middle->mVisible);
    EXPECT_EQ("Sparky", LabelOf(page.mPetTemplate.lab_PetName));
    EXPECT_FALSE(VisibleIn(InfoRow().pan_middle, "btn_PetNameChange"));
    CloseProfile();
    // The same player again: nothing moves.
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
    EXPECT_FLOAT_EQ(bottomTop, Top(InfoRow().pan_bottom));
    EXPECT_FLOAT_EQ(listHeight, Height(InfoRow().list_medal));
    CloseProfile();

    const struct {
        const char* openId;
        bool unfolded;
    } cases[] = {{kJana, false}, {kJana, false}, {kEmil, false}, {kFenna, true}, {kEmil, false}, {kFenna, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openId);
        ASSERT_NO_FATAL_FAILURE(OpenProfileOf(c.openId));
        EXPECT_EQ(c.unfolded, InfoRow().pan_middle->mVisible);
        const float shift = c.unfolded ? 0.0f : petHeight;
        EXPECT_FLOAT_EQ(bottomTop - shift, Top(InfoRow().pan_bottom));
        EXPECT_FLOAT_EQ(buttonTop - shift, Top(InfoRow().btn_MasterList));
        EXPECT_FLOAT_EQ(listHeight + shift, Height(InfoRow().list_medal));
        if (c.openId == std::string(kEmil)) {
            EXPECT_TRUE(Snapshot("profile-pets-hidden"));
        }
        if (c.openId == std::string(kFenna)) {
            EXPECT_TRUE(page.mPetTemplate.picc_Skill[0]->mVisible);
            EXPECT_TRUE(page.mPetTemplate.picc_Skill[1]->mVisible);
            EXPECT_FALSE(page.mPetTemplate.picc_Skill[2]->mVisible);
            // Her pet's skills 1 and 2 drawn as what they are, by the pictures the player's own give them.
            EXPECT_TRUE(PageTest::ShowsIcon(page.mPetTemplate.picc_Skill[0], VeyGame::kIconSkillRowSecondWind));
            EXPECT_TRUE(PageTest::ShowsIcon(page.mPetTemplate.picc_Skill[1], VeyGame::kIconSkillRowGoldRush));
        }
        CloseProfile();
    }
}

// Where the closed profile goes by the back-stack state it was opened over: over state 8 (the
// nearby players' message list) back to the nearby pages, the nearby rank page shown and the
// message page hidden; over the nearby rank page back to that page; over the master list or a
// match that state goes too and the lobby comes back; over the lobby it leaves the nearby pages as
// they were.
TEST_F(ProfilePageTest, TheClosedProfileGoesBackByTheStateItWasOpenedOver) {
    Open();
    const struct {
        const char* what;
        int under;        // the state pushed before opening, -1 none
        bool stays;       // whether that state is still on the stack after the close
        bool nearbyRank;  // whether the nearby rank page shows after the close
    } cases[] = {
        {"over the lobby", -1, false, false},
        {"over state 8", 8, true, true},
        {"over the nearby rank page", kUIStatusLBSRank, true, true},
        {"over the master list", kUIStatusMasterFromProfile, false, false},
        {"over a match", kUIStatusMatch, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<UIStatus> lobbyStack = Stack(*mLobby);
        if (c.under >= 0) mLobby->PushUIStatus(static_cast<UIStatus>(c.under));
        ASSERT_NO_FATAL_FAILURE(OpenProfileOf(Sample().openId));
        CloseProfile();
        EXPECT_EQ(c.nearbyRank, PageShown(PanelType_LBSRank));
        if (c.under == 8) {
            EXPECT_FALSE(PageShown(PanelType_LBSCallYou));
        }
        std::vector<UIStatus> expected = lobbyStack;
        if (c.stays) expected.push_back(static_cast<UIStatus>(c.under));
        EXPECT_EQ(expected, Stack(*mLobby));
        // Back to the lobby alone for the next case.
        while (Stack(*mLobby).size() > lobbyStack.size()) mLobby->PopUIStatus();
        HideControl(PanelCenter::self->GetPanel(PanelType_LBSRank, false));
        HideControl(PanelCenter::self->GetPanel(PanelType_LBSCallYou, false));
        Lobby().Show(true);
        ASSERT_TRUE(Settle());
    }
}

// While the page's body animates, buttons and taps wait: a close or a medal tap during the show
// does nothing. A friend without a head picture shows no loading mark and asks for nothing;
// records past the kept ids are dropped, and without a best-score record no score shows.
TEST_F(ProfilePageTest, ButtonsAndTapsWaitForTheAnimationsAndAMissingHeadAsksNothing) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(kFenna));
    AchievementImpl& page = Page();
    const std::vector<UIStatus> stack = Stack(*mLobby);
    page.Hide(false);
    page.ShowAnim();
    ASSERT_TRUE(ProfileUi().pan_background->mAnimKeyCtrl != nullptr && ProfileUi().pan_background->mAnimKeyCtrl->mPlay)
        << "the body plays its show";
    ZoGUIEventArgs close(ProfileUi().btn_close, 0, 0);
    page.OnEventButtonClick(close);
    ZoGUIControl* medal = MedalSlot(0);
    ASSERT_NE(nullptr, medal);
    ZoGUIEventArgs tap(medal, 0, 0);
    page.OnEventMouseClick(tap);
    EXPECT_EQ(-1, page.mSelectedIndex) << "no detail while the body animates";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page.mVisible) << "the close waited";
    EXPECT_EQ(stack, Stack(*mLobby));

    // Without a head picture: the placeholder without a loading mark, and no picture is asked for.
    ProfileUi().listbox_infolist->SetVScrollValue(0);
    Frames(1);
    ZoGUIPanel* bigFace = ProfileUi().pan_bigFace;
    VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kFenna)->headUrl.clear();
    bigFace->mUserText.clear();
    ASSERT_TRUE(PressOnPage("btn_clickimage"));
    EXPECT_TRUE(bigFace->mVisible);
    EXPECT_TRUE(ProfileUi().pic_Default->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(ProfileUi().pic_Default, 1)) << "the enlarged face at its 400 pixels";
    EXPECT_FALSE(ProfileUi().pic_AniLoading->mVisible);
    EXPECT_EQ("", bigFace->mUserText);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PressOnPage("pan_bigFace"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(bigFace->mVisible) << "a tap puts the avatar away";

    // Records under ids the page keeps no place for are dropped, the listed ones stay.
    LocalPlayerInfo entry = *VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kFenna);
    const std::vector<std::int32_t> listed = page.mMedalIds;
    PkgCS::achievementdata record{};
    record.value1 = 77;
    entry.achievements[-1] = record;
    entry.achievements[AchievementImpl::kAchievements] = record;
    entry.achievements[AchievementImpl::kAchievements + 9] = record;
    page.RefreshData(entry);
    EXPECT_EQ(listed, page.mMedalIds);
    // Without the best-score record: the no-result text in place of a score of 0.
    entry.achievements.erase(AchievementImpl::kBestScoreAchievement);
    page.RefreshData(entry);
    EXPECT_FALSE(InfoRow().lab_bestscore->mVisible);
    EXPECT_TRUE(InfoRow().lab_NoResult->mVisible);
}

}  // namespace
}  // namespace Profile
}  // namespace LobbyTest
