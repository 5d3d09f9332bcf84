// The special-achievement show in the whole game: opened from the lobby's more-menu, its list of
// specials (achieved first, then locked), the variants of special 12 by the player's sex, the
// progress texts, the icon choices and lock states, the first-show guide and its record file, the
// big pictures kept in the texture cache, and its photo mode: taking, composing, saving, sharing.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementSpecialShowImpl.h"
#include "CameraSettings.h"
#include "CameraUtilsWrapper.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEventRecorder.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PhotoAlbum.h"
#include "PhotoCreator.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "SpecialShowBinder.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUISwiper.h"
#include "ZoStringUtil.h"

namespace LobbyTest {
namespace SpecialShow {
namespace {

using namespace VeyGame;
using Special = AchievementSpecialShowImpl;

// The platform these tests set when they need the camera button and the btn_Cp share buttons. The
// IM service test below sets 0 and 2 instead and expects btn_CpFriendShare to be hidden there.
constexpr std::int32_t kSpecialPlatformChat = 1;
constexpr std::int32_t kSpecialEventBackSound = 297;
constexpr std::int32_t kSpecialEventShutterSound = 312;

// One row of the special list reduced to what the tests compare: the special's clientType and its
// lock. The equality operator lets whole vectors be compared, so a wrong order fails as well as a
// wrong lock.
struct Entry {
    std::int32_t type;
    bool locked;
    bool operator==(const Entry& o) const { return type == o.type && locked == o.locked; }
};

// GoogleTest finds this printer when a comparison fails, so a mismatch reads as 3 for an achieved
// special 3 and 7L for a locked special 7, not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << e.type << (e.locked ? "L" : ""); }

// The shared fixture. A test calls EnterAs, then OpenShow, then reads the page through Show for
// its state and ShowUi for its controls. The page is looked up afresh by each of these, so no
// pointer to it is kept from one opening to the next.
class SpecialShowTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // A fatal assertion in the base set-up leaves just that function, so it has to be asked
        // about here before the singletons below are used.
        if (HasFatalFailure()) return;
        // The platform lives in a singleton that outlasts the test, and many tests overwrite it.
        // It is read before any of them can, and TearDown writes it back.
        keptPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
        // Tests start with both cameras present and small 64 by 48 frames. The test without
        // cameras overrides this after the page is open.
        CameraSettings::Get()->setCameras(true, true);
        CameraSettings::Get()->setFrameSize(64, 48);
        CameraSettings::Get()->setPhotoPick("");
    }
    void TearDown() override {
        // The manager may not exist when a test stopped early, hence the check. The camera is
        // reset before its settings are, and both before the lobby is torn down.
        if (ZoGUICameraManager::sInstance != nullptr) ZoGUICameraManager::sInstance->ResetCamera();
        CameraSettings::Get()->reset();
        CvPlatformUtil::GetIns()->mAuthData.platform = keptPlatform;
        LobbyScene::TearDown();
    }
    // Signs in and enters the lobby; the player's sex and best score as given.
    void EnterAs(std::int32_t sex, std::uint32_t best = 5000) {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        // These must be set before the page opens, because its list depends on them: sex 0 lists
        // special 12 twice, and a best score of 150000 puts special 0 among the achieved ones,
        // while the default 5000 leaves it locked.
        VeyGame::SignedInPlayer()->GetMyRankInfo().detail = sex;
        VeyGame::SignedInPlayer()->GetMyRankInfo().scores[0].score = best;
        // The first-show guide was dismissed for good on an earlier day; the guide's tests remove it.
        std::ofstream(Special::SPConfigPath(Sample().openId), std::ios::binary) << Sample().openId << " 4\n";
    }
    // The page opened as the player opens it: the more-menu, then its special-achievement button.
    void OpenShow() {
        ASSERT_TRUE(Press("btn_more"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press("btn_Speical"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageShown(PanelType_SpecialShow));
        ASSERT_EQ(mLobby, Show().mMainWindowComp);
        // Clicks count from the second frame after the opening.
        Frames(2);
    }
    // The page must have been built already, by OpenShow or through the lobby's mSpecialShow,
    // since the result is dereferenced at once.
    static Special& Show() { return *Page<AchievementSpecialShowImpl>(PanelType_SpecialShow); }
    // What the show shows, read through a binder of its own.
    static VeyGame::SpecialShowBinder ShowUi() {
        VeyGame::SpecialShowBinder shown;
        // A failed binding is reported without stopping, because the fatal macros cannot be used
        // in a function that returns a value. That is why tests assert the binding themselves
        // before they follow the binder's pointers.
        EXPECT_TRUE(PageTest::Binds(shown, &Show()));
        return shown;
    }
    // Keeps the order of mSpecials, so a position in the result is also the index that Choose,
    // GetShareType and the swiper pages take.
    static std::vector<Entry> Listed() {
        std::vector<Entry> out;
        for (const auto& e : Show().mSpecials) out.push_back({e.clientType, e.locked});
        return out;
    }
    // A control's own flag is not enough: one inside a hidden panel keeps mVisible set though
    // nothing of it is drawn. The walk goes up to the root and stops at the first hidden ancestor.
    static bool Visible(const ZoGUIControl* control) {
        for (; control != nullptr; control = control->mParent) {
            if (!control->mVisible) return false;
        }
        return true;
    }
    // Page n is the swiper's child n, counted from 0 by walking the children. An index below 0 or
    // past the last page matches no child and gives nullptr.
    static ZoGUIControl* SwiperPage(ZoGUISwiper* swiper, int index) {
        int i = 0;
        for (ZoGUIControl* page : swiper->mChildren) {
            if (i++ == index) return page;
        }
        return nullptr;
    }
    // The picture shown in a swiper page: its one visible picture's name.
    static std::string PageShows(ZoGUISwiper* swiper, int index) {
        // The two bracketed results keep the failures apart: the swiper has no such page, or the
        // page exists but shows no picture. Just the page's direct children are looked at, and the
        // first visible picture wins.
        ZoGUIControl* page = SwiperPage(swiper, index);
        if (page == nullptr) return "<no page>";
        for (ZoGUIControl* child : page->mChildren) {
            if (child->mVisible && ZoDynamicCast<ZoGUIPicture>(child) != nullptr) return child->mName;
        }
        return "<none>";
    }
    static std::string ShownTitle() {
        // Returns the first title whose own flag is set, in number order; hidden ancestors are not
        // considered here.
        const VeyGame::SpecialShowBinder ui = ShowUi();
        for (ZoGUIPicture* title :
             {ui.pic_title0, ui.pic_title1, ui.pic_title2, ui.pic_title3, ui.pic_title4, ui.pic_title5, ui.pic_title6,
              ui.pic_title7, ui.pic_title8, ui.pic_title9, ui.pic_title10, ui.pic_title11, ui.pic_title12,
              ui.pic_title13, ui.pic_title14, ui.pic_title15, ui.pic_title16, ui.pic_title17}) {
            if (title->mVisible) return title->mName;
        }
        return "<none>";
    }
    static std::string Progress() {
        ZoGUIRichText* text = ShowUi().richt_porgress;
        // Visibility is tested with the ancestors, so a progress text inside a hidden panel counts
        // as hidden too. For a shown one, rich text elements 1 and 2 joined give the figure, such
        // as 120/300; element 0 is not part of it.
        if (!Visible(text)) return "<hidden>";
        return ZoStringUtil::UnicodeToUTF8(text->mRichElemList.at(1).mText) +
               ZoStringUtil::UnicodeToUTF8(text->mRichElemList.at(2).mText);
    }
    void Choose(int index) {
        ZoGUIListBoxRow* icons = ShowUi().LBR_iconSelect;
        // The row is scrolled by 110 for each cell, so index 3 asks for 330, and the value is
        // capped at the row's maximum because the last cells cannot reach the left edge. One frame
        // passes before the cell is fetched and tapped, and one more after the tap for the choice
        // to take effect.
        icons->SetHScrollValue(std::min<long>(static_cast<long>(index) * 110, icons->mHMaxScrollValue));
        Frames(1);
        ZoGUIListBoxAdvItem* cell = ShowUi().LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
        ASSERT_NE(nullptr, cell);
        PageTest::Tap(cell);
        Frames(1);
    }
    static std::string ReadFile(const std::string& path) {
        // Binary mode keeps line ends as they are, so a test can compare the whole record byte for
        // byte. A file that is missing reads as no text.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::size_t AlbumPictures() {
        const std::filesystem::path folder(PhotoAlbum::Folder());
        std::error_code ignored;
        // The folder may not exist before the first photo is saved; that counts as 0 pictures.
        // Otherwise all entries of the folder count, so tests compare the number before and after
        // a step and don't expect a fixed one.
        if (!std::filesystem::is_directory(folder, ignored)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    // Hands the click straight to the page's handler, with no touch and no frame run, so a test
    // decides at exactly which frame the click arrives. Press, in contrast, works by the button's
    // name.
    void Click(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        Show().OnEventButtonClick(args);
    }
    std::int32_t keptPlatform = 0;
};

// ---- The list ----

TEST_F(SpecialShowTest, AchievedSpecialsComeFirstAndTwelveIsDoubledOnlyWithoutASex) {
    // The sample's records: special 1 above its threshold, 3 and 12 at it, 2 and 7 below; 4 none.
    const std::vector<Entry> locked = {{0, true},  {2, true},  {5, true},  {6, true},  {7, true},  {8, true}, {9, true},
                                       {10, true}, {11, true}, {13, true}, {14, true}, {15, true}, {16, true}};
    // Special 12 has a male and a female variant. Sex 0 gets both, at positions 2 and 3; sex 1 or
    // 2 gets its own at position 2, and position 3 is then the first locked special, 0, with the
    // plain picture.
    struct Case {
        std::int32_t sex;
        std::vector<Entry> head;
        std::vector<std::string> bigPictures;  // pages 2 and 3
        std::vector<std::uint32_t> medals;     // their medals' frames, drawn at the swiper's size
        // The list position of the second special 12, or -1 when there is just one. For sex 2 it
        // is -1 as well: the female variant then stands at position 2 as the sole entry, not as a
        // copy.
        int femaleCopy;
    } cases[] = {
        {0, {{1, false}, {3, false}, {12, false}, {12, false}}, {"pic_bigpicMan", "pic_bigpicFe"}, {12, 13}, 3},
        {1, {{1, false}, {3, false}, {12, false}}, {"pic_bigpicMan", "pic_bigpic"}, {12, 0}, -1},
        {2, {{1, false}, {3, false}, {12, false}}, {"pic_bigpicFe", "pic_bigpic"}, {13, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex);
        EnterAs(c.sex);
        OpenShow();
        // The 13 locked specials follow the head, which makes 17 entries for sex 0 and 16 for the
        // others. Both swipers have one page an entry, and the icon row one cell more: 18 or 17.
        // Special 4 has no record in this sample and is not listed at all.
        std::vector<Entry> expected = c.head;
        expected.insert(expected.end(), locked.begin(), locked.end());
        EXPECT_EQ(expected, Listed());
        EXPECT_EQ(c.femaleCopy, Show().mFemaleCopyIndex);
        ASSERT_TRUE(
            PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
        EXPECT_EQ(static_cast<long>(expected.size()), ShowUi().swip_bigpicSelect->GetPageCount());
        EXPECT_EQ(static_cast<long>(expected.size()), ShowUi().swip_FrameSelect->GetPageCount());
        EXPECT_EQ(expected.size() + 1, ShowUi().LBR_iconSelect->GetItemCount()) << "one spare cell";
        EXPECT_EQ(c.bigPictures[0], PageShows(ShowUi().swip_bigpicSelect, 2));
        EXPECT_EQ(c.bigPictures[1], PageShows(ShowUi().swip_bigpicSelect, 3));
        // The case arrays start at page 2, so page 2 reads element 0 and page 3 element 1.
        for (int page : {2, 3}) {
            EXPECT_TRUE(PageTest::ShowsIcon(
                FindControl<ZoGUIPicture>(SwiperPage(ShowUi().swip_bigpicSelect, page), c.bigPictures[page - 2]),
                c.medals[page - 2]));
        }
        EXPECT_EQ(c.sex == 2 ? 16 : 15, Show().GetShareType(2)) << "special 12 shares by its variant";
        EXPECT_EQ(kUIStatusSpecialShow, mLobby->TopUIStatus());
        EXPECT_FALSE(Lobby().mVisible);
        ASSERT_TRUE(Snapshot("special_show_sex" + std::to_string(c.sex)));
        // The three cases share one fixture, so each leaves the lobby for the next one to sign in
        // and open the page anew with another sex.
        LeaveLobby();
    }
}

TEST_F(SpecialShowTest, EachSpecialShowsItsTitleDescriptionAndProgress) {
    // Added before the sign-in, so the player already has the record on entering. It is what
    // brings special 4 into the list, at position 3.
    Sample().ownAchievements.push_back({14, 2});  // special 4: its two wins
    EnterAs(0, 150000);
    OpenShow();
    const std::vector<Entry> listed = Listed();
    // Guards the begin() + 6 below, which would run past the end of a shorter list.
    ASSERT_LE(6u, listed.size());
    ASSERT_EQ((std::vector<Entry>{{0, false}, {1, false}, {3, false}, {4, false}, {12, false}, {12, false}}),
              std::vector<Entry>(listed.begin(), listed.begin() + 6));
    // Position, special and title number differ. With six achieved entries in front, position 6 is
    // special 2. The female copy of 12 uses title 13, so later specials use one number more than
    // their own: position 14 is special 13 and shows pic_title14.
    struct Case {
        int index;
        const char* title;
        std::string description;
        std::string progress;
        std::string name;
        int share;
    } cases[] = {
        {0, "pic_title0", "Scored 150000 points in one round", "<hidden>", "High Flyer", 6},
        {1, "pic_title1", "Collect 620 gems", "<hidden>", "Gem Hoarder", 17},
        {2, "pic_title3", "Clear 200 chains", "<hidden>", "Chain Master", 19},  // at the threshold
        {3, "pic_title4", "Win the weekly crown 2 times", "0/2", "Double Crown", 7},
        {4, "pic_title12", "Send 30 hearts", "<hidden>", "Sweet Heart", 15},
        {5, "pic_title13", "She sent 30 hearts", "<hidden>", "Sweet Heart (her)", 16},
        {6, "pic_title2", "Make 300 combos", "120/300", "Combo Star", 18},  // below it
        {14, "pic_title14", "Hit seven 7 times", "0/7", "Lucky Seven", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(
            PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
        // A tap on the special already chosen changes nothing, so it is left out; the next line
        // makes sure the page stands where the expectations need it.
        if (c.index != Show().mCurrentIndex) Choose(c.index);
        ASSERT_EQ(c.index, Show().mCurrentIndex);
        EXPECT_EQ(c.title, ShownTitle());
        // The title is drawn at the size it is shown: special n's title is frame 18 + n.
        const int special = std::stoi(std::string(c.title).substr(std::string("pic_title").size()));
        EXPECT_TRUE(
            PageTest::ShowsIcon(FindControl<ZoGUIControl>(&Show(), c.title), static_cast<std::uint32_t>(18 + special)));
        EXPECT_EQ(c.description, ShowUi().lab_Des->GetTextA());
        EXPECT_EQ(c.progress, Progress());
        EXPECT_EQ(c.name, ShowUi().lab_AchName->GetTextA());
        EXPECT_EQ(c.share, Show().GetShareType(c.index));
    }
    // The gem counter belongs to the big picture of special 1, at position 1 here because special
    // 0 is achieved and comes first. Page 0 must have no such label.
    auto* count = FindControl<ZoGUILabel>(SwiperPage(ShowUi().swip_bigpicSelect, 1), "lab_gotnum");
    ASSERT_NE(nullptr, count);
    EXPECT_EQ("x620", count->GetTextA()) << "the big picture of special 1 counts its gems";
    EXPECT_EQ(nullptr, FindControl<ZoGUILabel>(SwiperPage(ShowUi().swip_bigpicSelect, 0), "lab_gotnum"));
}

TEST_F(SpecialShowTest, ADescriptionIsDataThatTakesItsOneNumberOnly) {
    EnterAs(1);
    OpenShow();
    // Special 2 (list position 4, below its threshold) with other descriptions of the table.
    ASSERT_EQ(2, Show().mSpecials.at(4).clientType);
    // The table hands out a const record. The cast lets the test change the very record the page
    // reads, so GetDescStr sees each text at once without the page being opened again.
    auto* record =
        const_cast<AchievementSpecial*>(ConfigCenter::self->GetAchievementSpConfig()->GetAchievementSpecial(2));
    const std::int32_t kept = record->values[2];
    struct Case {
        std::int32_t text;
        std::string shown;
    } cases[] = {
        {560022, "Make 300 combos"},
        // More conversions than the one number: the text stands as it is.
        {100170, Text(100170)},
        // No "%s": nothing is filled, "%d" included.
        {530341, Text(530341)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Element 2 of the record's values holds the id of the description text, so changing it
        // swaps the text while the special and its number stay the same.
        record->values[2] = c.text;
        EXPECT_EQ(c.shown, Show().GetDescStr(4));
    }
    // The table belongs to the ConfigCenter singleton and would carry the changed id into later
    // tests. The loop above uses expectations that don't return, so a mismatch there still reaches
    // this line.
    record->values[2] = kept;
    // The nearest positions outside the list on either side, -1 and the list's size, must be
    // answered without reading an entry.
    EXPECT_EQ("", Show().GetDescStr(-1));
    EXPECT_EQ("", Show().GetDescStr(static_cast<int>(Show().mSpecials.size())));
}

TEST_F(SpecialShowTest, ChoosingASpecialMovesTheSwipersAndTheLockButNeverToTheSameOrTheSpare) {
    EnterAs(1);
    CvPlatformUtil::GetIns()->mAuthData.platform = kSpecialPlatformChat;
    VeyGame::SignedInPlayer()->mLumeoShareState = 0;
    OpenShow();
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    // The row has one cell more than there are specials, so its last index belongs to no special.
    // With 16 specials here there are 17 cells and the spare is index 16.
    const int spare = static_cast<int>(ShowUi().LBR_iconSelect->GetItemCount()) - 1;
    // The order of the taps matters, as each starts from the choice before it. Position 3 is
    // locked special 0; the second tap on it and the tap on the spare must both leave 3 chosen;
    // positions 1 and 0 are achieved specials 3 and 1, which take the lock off.
    struct Case {
        int tapped;
        int chosen;
        bool locked;
    } cases[] = {{3, 3, true}, {3, 3, true}, {spare, 3, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        Choose(c.tapped);
        EXPECT_EQ(c.chosen, Show().mCurrentIndex);
        EXPECT_EQ(c.chosen, ShowUi().swip_bigpicSelect->mCurrPage);
        EXPECT_EQ(c.chosen, ShowUi().swip_FrameSelect->mCurrPage);
        EXPECT_EQ(c.locked, ShowUi().pic_bigpicLocked->mVisible);
        // The buttons are of different control types, and a braced list in a range loop needs one
        // element type, hence the casts to the base.
        for (ZoGUIControl* button :
             {static_cast<ZoGUIControl*>(ShowUi().pan_ShareUP_btn_Camera),
              static_cast<ZoGUIControl*>(ShowUi().btn_CpFriendShare),
              static_cast<ZoGUIControl*>(ShowUi().btn_CpZoneShare), static_cast<ZoGUIControl*>(ShowUi().btn_PressCa)}) {
            EXPECT_EQ(!c.locked, button->mEnable) << button->mName;
        }
        EXPECT_EQ(!c.locked, ShowUi().pic_AniCamera->mVisible) << "the camera's shine follows its button";
        // The chosen icon is highlighted when its cell shows again.
        ShowUi().LBR_iconSelect->SetHScrollValue(static_cast<long>(c.chosen) * 110);
        Frames(1);
        ZoGUIListBoxAdvItem* cell = ShowUi().LBR_iconSelect->GetItem(static_cast<unsigned long>(c.chosen));
        ASSERT_NE(nullptr, cell);
        const std::int32_t type = Show().mSpecials.at(static_cast<std::size_t>(c.chosen)).clientType;
        // A cell holds a panel for each type, named by the type and not by the list position:
        // position 3 is looked up as pan_icon0. The loop below checks that the cell's other
        // children are hidden.
        ZoGUIControl* icon = cell->RecChildByName("pan_icon" + std::to_string(type));
        ASSERT_NE(nullptr, icon);
        EXPECT_TRUE(Visible(icon->RecChildByName("pic_higtlight")));
        EXPECT_EQ(c.locked, Visible(icon->RecChildByName("pic_Locked")));
        for (ZoGUIControl* other : cell->mChildren) {
            if (other != icon) {
                EXPECT_FALSE(other->mVisible) << other->mName;
            }
        }
    }
    // A positive social-space share status keeps its share off even for an achieved special.
    VeyGame::SignedInPlayer()->mLumeoShareState = 1;
    // The loop ended at position 0, so this is a real change of choice and the button states are
    // worked out again with the new share status. The friend share staying enabled shows that the
    // status affects just the one button.
    Choose(1);
    EXPECT_TRUE(ShowUi().btn_CpFriendShare->mEnable);
    EXPECT_FALSE(ShowUi().btn_LumeoShare->mEnable);
}

TEST_F(SpecialShowTest, OnlyTheChosenBigPictureIsInTheTextureCache) {
    EnterAs(1);
    OpenShow();
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    ASSERT_NE(nullptr, cache);
    // Tells whether the big picture of special n is loaded. An entry can stay known by name after
    // its texture is gone, so the answer is whether mTexture is set, not whether the name is
    // found. The argument is the special's type, not its position: choosing position 1 loads
    // picture 3.
    const auto loaded = [cache](int n) {
        const auto it = cache->mNameMap.find("UI/Texture/Special/special_big_" + std::to_string(n));
        if (it == cache->mNameMap.end()) {
            // The palette may key its names otherwise: look the entry up without loading it.
            for (std::uint32_t i = 0; i < cache->GetCapacity(); ++i) {
                if (cache->GetFileName(i) == "special_big_" + std::to_string(n))
                    return cache->GetEntry(i)->mTexture != nullptr;
            }
            return false;
        }
        return cache->GetEntry(it->second)->mTexture != nullptr;
    };
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    Choose(1);  // special 3
    EXPECT_TRUE(loaded(3));
    EXPECT_FALSE(loaded(1));
    Choose(0);  // special 1
    EXPECT_TRUE(loaded(1));
    EXPECT_FALSE(loaded(3)) << "the former choice's picture went";
    ASSERT_TRUE(Press("btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(loaded(1)) << "a hidden page keeps none";
}

TEST_F(SpecialShowTest, WithoutSpecialRecordsThePageOpensLockedWithNothingToShare) {
    EnterAs(1);
    AchievementSpConfig* config = ConfigCenter::self->GetAchievementSpConfig();
    // A file that does not exist leaves the table without records. It has to be loaded before the
    // page opens, as the list is built from the table then.
    config->LoadConfig("GenedBin/client/NoSuchSpecials.bin");
    OpenShow();
    EXPECT_TRUE(Show().mSpecials.empty());
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    EXPECT_EQ(1u, ShowUi().LBR_iconSelect->GetItemCount()) << "the spare cell only";
    EXPECT_TRUE(ShowUi().pic_bigpicLocked->mVisible);
    EXPECT_FALSE(ShowUi().pan_ShareUP_btn_Camera->mEnable);
    EXPECT_FALSE(ShowUi().btn_CpFriendShare->mEnable);
    EXPECT_FALSE(ShowUi().pic_AniCamera->mVisible);
    // With no entries even index 0 is out of range, and the share type must fall back to 0.
    EXPECT_EQ(0, Show().GetShareType(0));
    // The table is shared through ConfigCenter, so the real records are loaded again for the tests
    // that follow.
    config->LoadConfig("GenedBin/client/AchievementSpecialConfig.bin");
}

// ---- Leaving ----

TEST_F(SpecialShowTest, TheBackButtonWaitsTwoFramesThenReturnsToTheLobby) {
    EnterAs(1);
    OpenShow();
    const std::size_t depth = Stack(*mLobby).size();
    // OpenShow has already let the two waiting frames pass. Setting the count back to 0 puts the
    // page into its first frame again, where a click on the back button must be ignored.
    Show().mFrameCount = 0;
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    Click(ShowUi().btn_Back);
    EXPECT_TRUE(PageShown(PanelType_SpecialShow)) << "the first frames take no click";
    Frames(2);
    // Drops what was heard so far, so the comparison at the end counts the sounds of the accepted
    // click alone: exactly one.
    ClearEvents();
    Click(ShowUi().btn_Back);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_SpecialShow));
    EXPECT_TRUE(Lobby().mVisible);
    EXPECT_EQ(depth - 1, Stack(*mLobby).size()) << "the show's state left the back stack";
    EXPECT_NE(kUIStatusSpecialShow, mLobby->TopUIStatus());
    EXPECT_EQ(std::vector<std::int32_t>{kSpecialEventBackSound}, HeardOf({kSpecialEventBackSound}));
}

// ---- The first-show guide ----

TEST_F(SpecialShowTest, TheGuideShowsAtThreeOpeningsEndedByATapAndNeverAfterItsCamera) {
    EnterAs(1);
    CvPlatformUtil::GetIns()->mAuthData.platform = kSpecialPlatformChat;
    // The page is built at its first use; the lobby's pointer to it builds it.
    ASSERT_NE(nullptr, mLobby->mSpecialShow.get());
    const std::string path = Special::SPConfigPath(Sample().openId);
    ASSERT_FALSE(path.empty());
    // EnterAs wrote a record with count 4, which keeps the guide away. Without the file the player
    // counts as one who has not seen it yet.
    std::filesystem::remove(path);
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(mLobby->mSpecialShow.get()));
    // One whole visit: open the page, tap the guide's background if the guide shows, and go back.
    // It returns whether the guide was shown, so its own check is a non-fatal one.
    const auto openAndTap = [this] {
        OpenShow();
        const bool shown = ShowUi().pan_NewGuide->mVisible;
        if (shown) {
            ZoGUIControl* back = ShowUi().pan_NewGuide->RecChildByName("pic_GuideBG");
            ZoGUIEventArgs args(back, 0, 0);
            Show().OnEventMouseClick(args);
        }
        Frames(2);
        Click(ShowUi().btn_Back);
        EXPECT_TRUE(Settle());
        return shown;
    };
    // Each opening that shows the guide raises the count in the file by one. At the fourth, the
    // count of 3 is already reached: no guide shows and the file stays at 3.
    struct Case {
        bool guide;
        const char* file;
    } cases[] = {{true, " 1\n"}, {true, " 2\n"}, {true, " 3\n"}, {false, " 3\n"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.guide, openAndTap());
        EXPECT_EQ(Sample().openId + c.file, ReadFile(path));
    }
    // A fresh record: the guide's camera button ends it for good.
    std::filesystem::remove(path);
    OpenShow();
    ASSERT_TRUE(ShowUi().pan_NewGuide->mVisible);
    Frames(2);
    Click(ShowUi().pan_NewGuide_btn_Camera);
    EXPECT_FALSE(ShowUi().pan_NewGuide->mVisible);
    EXPECT_EQ(Special::kShowSourceChoice, Show().mShowState) << "it opens the source choice";
    // The camera button writes 4 at once instead of counting on from 1. That is past the limit of
    // 3, so the guide does not return.
    EXPECT_EQ(Sample().openId + " 4\n", ReadFile(path));
}

TEST_F(SpecialShowTest, TheRecordFileIsReadSafely) {
    EnterAs(1);
    CvPlatformUtil::GetIns()->mAuthData.platform = kSpecialPlatformChat;
    // The page is built at its first use; the lobby's pointer to it builds it.
    ASSERT_NE(nullptr, mLobby->mSpecialShow.get());
    const std::string path = Special::SPConfigPath(Sample().openId);
    // The record is an id followed by a count, and the guide shows while the count is below 3. In
    // the last case 2 is read before the token x stops the reading, so the guide still shows; a
    // count of 9 under another id hides it.
    struct Case {
        const char* what;
        std::string text;
        bool guide;
    } cases[] = {
        {"another id's count stays", "SOMEONE 9\n", false},
        {"a count past the 32-bit range saturates", Sample().openId + " 99999999999\n", false},
        {"a word that is no number ends the reading", Sample().openId + " many\n", true},
        {"the last count read before an unreadable token", "A 2 " + Sample().openId + " x\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block closes the stream, and so writes the text to the disk, before
            // CheckFirstSP opens the same file.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.text;
        }
        EXPECT_EQ(c.guide ? 1 : 0, Show().CheckFirstSP());
    }
    // An open id from outside names its record only through the safe-name helper.
    for (const char* id : {"../../etc/passwd", "a/b", "..", "x\ny"}) {
        const std::string named = Special::SPConfigPath(id);
        ASSERT_FALSE(named.empty()) << id;
        // The part after the last slash must start with the fixed prefix, and the folder must
        // equal that of a normal id. Together these show that a slash or two dots in the id can
        // neither add a folder nor climb out of one.
        const std::string file = named.substr(named.rfind('/') + 1);
        EXPECT_EQ(0u, file.rfind("SPCfg_", 0)) << named;
        EXPECT_EQ(std::string::npos, file.find("..")) << named;
        EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(named).parent_path());
    }
    EXPECT_TRUE(Special::SPConfigPath("").empty());
}

// ---- The photo mode ----

class SpecialPhotoTest : public SpecialShowTest {
protected:
    void SetUp() override {
        SpecialShowTest::SetUp();
        if (HasFatalFailure()) return;
        // The sample's special at position 0 is achieved. That matters because a locked special
        // disables the camera button all photo tests start from.
        EnterAs(1);
        CvPlatformUtil::GetIns()->mAuthData.platform = kSpecialPlatformChat;
        // The lobby's entity hears the shutter.
        mShutterEar = new PageTest::EventRecorder();
        // The recorder has to sit on the lobby's entity before the first shot. The pointer is kept
        // so that Shutters can read what it has heard.
        ASSERT_TRUE(mLobby->GetEntity()->AddComponent(mShutterEar));
        OpenShow();
        ASSERT_FALSE(ShowUi().pan_NewGuide->mVisible);
        ASSERT_FALSE(Show().mSpecials.at(0).locked);
    }
    // The bars of the state are shown, every other state's hidden.
    ::testing::AssertionResult AtState(std::int32_t state) {
        if (Show().mShowState != state) return ::testing::AssertionFailure() << "at state " << Show().mShowState;
        // Both maps are keyed by state. A panel must be visible exactly when its key is the asked
        // state, and a state without a panel on one side is allowed. The failure names the first
        // panel that disagrees.
        for (const auto* bars : {&Show().mTopPanels, &Show().mBottomPanels}) {
            for (const auto& [key, panel] : *bars) {
                if (key == Special::kShowSourceChoice) continue;  // over the share bars
                if (panel != nullptr && panel->mVisible != (key == state))
                    return ::testing::AssertionFailure() << panel->mName << " shown " << panel->mVisible;
            }
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult NextCameraFrame() {
        // Waits until the camera has delivered a picture, then runs one game frame so that the
        // page can take it up. Without the wait a snapshot could be drawn before there is any live
        // image.
        if (gCameraUtilsWrapper == nullptr || !gCameraUtilsWrapper->WaitForFrame())
            return ::testing::AssertionFailure() << "no camera frame";
        Frames(1);
        return ::testing::AssertionSuccess();
    }
    static ZoGUICameraManager& Cameras() { return *ZoGUICameraManager::sInstance; }
    std::size_t Shutters() const {
        std::size_t n = 0;
        // Counts by event id, so whatever else the entity hears does not disturb the number of
        // shots.
        for (const PageTest::Seen& seen : mShutterEar->mSeen) n += seen.id == kSpecialEventShutterSound ? 1 : 0;
        return n;
    }
    PageTest::EventRecorder* mShutterEar = nullptr;
};

TEST_F(SpecialPhotoTest, AShotIsPreviewedUsedAndKeptInTheAlbum) {
    ASSERT_TRUE(Press("btn_Camera"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Special::kShowSourceChoice, Show().mShowState);
    EXPECT_TRUE(Shown("pan_Select"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    EXPECT_TRUE(ShowUi().btn_photoDown->mEnable);
    EXPECT_EQ(0, Show().mCameraSource);

    ASSERT_TRUE(Press("btn_photoDown"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(AtState(Special::kShowPhoto));
    EXPECT_FALSE(Shown("pan_Select"));
    EXPECT_TRUE(Shown("pic_PhotoExtent"));
    EXPECT_TRUE(Shown("swip_FrameSelect"));
    EXPECT_FALSE(Shown("swip_bigpicSelect"));
    EXPECT_EQ(ZoGUICameraManager::kEnvFront, Cameras().mCameraEnv);
    ASSERT_TRUE(NextCameraFrame());
    ASSERT_TRUE(Snapshot("special_show_camera"));

    // A baseline, so that the single sound counted after the press can come from nothing but that
    // press.
    ASSERT_EQ(0u, Shutters());
    ASSERT_TRUE(Press("btn_PressCa"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(AtState(Special::kShowPreview));
    EXPECT_EQ(1u, Shutters()) << "one shutter sound a press";
    EXPECT_TRUE(Cameras().mKeepImage);
    // A preview reached by a shot offers to take the photo again; the button for choosing another
    // picture belongs to a preview reached from the album.
    EXPECT_TRUE(Shown("btn_ReCap"));
    EXPECT_FALSE(Shown("btn_ReChoose"));

    const std::size_t before = AlbumPictures();
    ASSERT_TRUE(Press("btn_Use"));
    // Checked without settling first: the saved tip shows for a short time, and it is gone after
    // the Settle further down.
    ASSERT_TRUE(AtState(Special::kShowShare));
    EXPECT_TRUE(ShowUi().lab_SaveTips->mVisible) << "the saved tip";
    EXPECT_EQ(before + 1, AlbumPictures()) << "the composed photo is in the album";
    EXPECT_FALSE(ShowUi().pan_Photo->mVisible) << "the frame shows only while the photo is taken";
    ZoGUIControl* block = ShowUi().lab_Des->mParent;
    EXPECT_EQ(0, static_cast<int>(block->mRenderPT.ToReal(block->mAcceptPTLS).y)) << "the block is back in place";
    EXPECT_TRUE(Visible(ShowUi().LBR_iconSelect));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ShowUi().lab_SaveTips->mVisible);
    EXPECT_FALSE(ShowUi().pic_AniCaremeShine->mVisible) << "the flash went";
    ASSERT_TRUE(Snapshot("special_show_used"));
}

TEST_F(SpecialPhotoTest, AnEmptyCaptureSavesNothingAndShowsNoTip) {
    // A photo frame of no size leaves nothing to capture.
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    ZoGUIPanel* frame = ShowUi().pan_Photo;
    // The size is kept in units relative to the accepted size, so zero is converted by ToUnit.
    // Writing it alone is not enough: the changed-size event below makes the panel work out its
    // real size again.
    frame->mRenderSZ.ToUnit(frame->mAcceptSZLS, ZoVector2(0.0f, 0.0f));
    ZoGUIEventArgs sized(frame, 0, 0);
    frame->OnRenderSZChanged(sized);
    const std::size_t before = AlbumPictures();
    Show().Save2Album();
    EXPECT_EQ(0, PhotoCreator::sInstance->GetPhoto().GetLength());
    EXPECT_EQ(before, AlbumPictures());
    EXPECT_FALSE(ShowUi().lab_SaveTips->mVisible);
}

TEST_F(SpecialPhotoTest, TheStatesFollowTheButtons) {
    // Each button and the state it must lead to, pressed in this order on one page. The walk
    // covers cancelling the source choice, cancelling the live camera, retaking a shot, and going
    // from the live camera to the picture choice.
    struct Step {
        const char* button;
        std::int32_t state;
    } steps[] = {
        {"btn_Camera", Special::kShowSourceChoice}, {"btn_cancel", Special::kShowShare},
        {"btn_Camera", Special::kShowSourceChoice}, {"btn_photoDown", Special::kShowPhoto},
        {"btn_CancelCa", Special::kShowShare},      {"btn_Camera", Special::kShowSourceChoice},
        {"btn_photoDown", Special::kShowPhoto},     {"btn_PressCa", Special::kShowPreview},
        {"btn_ReCap", Special::kShowPhoto},         {"btn_choose", Special::kShowPreview},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(Press(s.button));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(s.state, Show().mShowState);
        // The source choice lies over the share bars, which stay visible under it, so the check
        // that all other states' bars are hidden would fail there.
        if (s.state != Special::kShowSourceChoice) {
            EXPECT_TRUE(AtState(s.state));
        }
    }
    // Nothing to pick: the cancelled pick returns to the live camera the source choice opened.
    Frames(3);
    EXPECT_TRUE(AtState(Special::kShowPhoto));
    // A picture chosen from the source choice goes back to the share mode.
    ASSERT_TRUE(Press("btn_CancelCa"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_Camera"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_picDown"));
    ASSERT_TRUE(Settle());
    Frames(3);
    // The same cancelled pick ends differently by where it began: from the live camera it goes
    // back to the camera, from the source choice to the share mode, because no camera was opened.
    EXPECT_TRUE(AtState(Special::kShowShare));
    EXPECT_TRUE(Shown("swip_bigpicSelect"));
}

TEST_F(SpecialPhotoTest, TheCamerasBarHidesFourSecondsAfterTheFingerLiftsAndTheAlbumButtonBringsItBack) {
    ASSERT_TRUE(Press("btn_Camera"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_photoDown"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(NextCameraFrame());
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    ZoGUIEventArgs finger(ShowUi().pic_PhotoExtent, 0, 0);
    Show().OnEventMouseDown(finger);
    // 24 steps of 250 ms are 6 seconds, well past the four after which the bar would hide, so a
    // bar still visible shows that the held finger stops the countdown.
    for (int i = 0; i < 24; ++i) Advance(250);
    EXPECT_TRUE(ShowUi().pan_DownAni->mVisible) << "a finger on the screen keeps the bar";
    Show().OnEventMouseRise(finger);
    // The countdown starts when the finger lifts: 15 steps of 250 ms and one of 150 make 3.9
    // seconds, just before the limit. The 200 ms after that lead to 4.1, just past it, and Settle
    // lets the hiding movement end.
    for (int i = 0; i < 15; ++i) Advance(250);
    Advance(150);
    EXPECT_TRUE(ShowUi().pan_DownAni->mVisible) << "3.9 s after the finger lifted";
    Advance(200);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ShowUi().pan_DownAni->mVisible);
    EXPECT_TRUE(Shown("btn_Album"));
    ASSERT_TRUE(Press("btn_Album"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShowUi().pan_DownAni->mVisible);
    // The bar moves as well as being shown and hidden, so its vertical offset, converted from
    // units to real size, must be back at 0.
    EXPECT_EQ(0, static_cast<int>(ShowUi().pan_DownAni->mRenderPT.ToReal(ShowUi().pan_DownAni->mAcceptPTLS).y));
    EXPECT_FALSE(Shown("btn_Album"));
}

TEST_F(SpecialPhotoTest, WithoutCamerasOnlyTheAlbumIsOffered) {
    // Set after the page has opened: the cameras are asked about when the source choice opens, not
    // when the page does.
    CameraSettings::Get()->setCameras(false, false);
    ASSERT_TRUE(Press("btn_Camera"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    EXPECT_FALSE(ShowUi().btn_photoDown->mEnable);
    EXPECT_TRUE(ShowUi().btn_picDown->mEnable);
    EXPECT_EQ(0, Show().mCameraSource);
}

TEST_F(SpecialPhotoTest, TheFeedShareWaitsForItsResult) {
    ASSERT_TRUE(Press("btn_CpZoneShare"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
    EXPECT_FALSE(ShowUi().btn_CpZoneShare->mEnable);
    EXPECT_GT(PhotoCreator::sInstance->GetPhoto().GetLength(), 0) << "the feed gets the composed photo";
    ASSERT_TRUE(Settle());
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    EXPECT_FALSE(ShowUi().btn_CpZoneShare->mEnable);
    for (KestrelCtrlMsg result : {KestrelCtrlMsg_ShareSucceeded, KestrelCtrlMsg_ShareFailed}) {
        // Switched off again in each round, since the result of the round before has enabled the
        // button and the next one could not be seen to do anything.
        SetControlActive(ShowUi().btn_CpZoneShare, false);
        // A message that is neither of the two share results must leave the button waiting.
        // Success and failure both enable it again, so that a failed share can be repeated.
        Show().Notify(static_cast<KestrelCtrlMsg>(7), nullptr);
        EXPECT_FALSE(ShowUi().btn_CpZoneShare->mEnable);
        Show().Notify(result, nullptr);
        EXPECT_TRUE(ShowUi().btn_CpZoneShare->mEnable);
    }
}

TEST_F(SpecialPhotoTest, TheImServiceGetsAPhotoOnlyWhereThePlatformSendsPhotos) {
    // A reference to the creator's own buffer, so each length read below is that of the latest
    // photo without fetching it again.
    const DataContainer& photo = PhotoCreator::sInstance->GetPhoto();
    struct Case {
        std::int32_t platform;
        bool photographed;
        bool camera;
    } cases[] = {{0, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        CvPlatformUtil::GetIns()->mAuthData.platform = c.platform;
        // The page is already open under another platform. Loading the configuration again makes
        // it choose its buttons by the new one, and two frames later they can be checked.
        Show().LoadAchievementConfig();
        Frames(2);
        EXPECT_FALSE(Shown("btn_CpFriendShare"));
        EXPECT_TRUE(Shown("btn_KoFriendShare"));
        ASSERT_TRUE(
            PageTest::Binds<VeyGame::SpecialShowBinder>(Page<AchievementSpecialShowImpl>(PanelType_SpecialShow)));
        EXPECT_EQ(c.camera, ShowUi().pan_ShareUP_btn_Camera->mVisible);
        PhotoCreator::sInstance->Begin();
        // Ending on a rectangle of no size leaves a photo of length 0. This clears what an earlier
        // round composed, so a length above 0 after the press can come from that press alone.
        PhotoCreator::sInstance->End(ZoRect(0, 0, 0, 0));
        ASSERT_EQ(0, photo.GetLength());
        ASSERT_TRUE(Press("btn_KoFriendShare"));
        EXPECT_EQ(c.photographed, photo.GetLength() > 0);
        ASSERT_TRUE(Settle());
        while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    }
}

}  // namespace
}  // namespace SpecialShow
}  // namespace LobbyTest
