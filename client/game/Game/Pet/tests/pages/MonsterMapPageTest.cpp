// The pet monster map browsed in the whole game: opened from the pet overview's map button and
// from the lobby, with the player's boss progress (roads, standing bosses and silhouettes), the
// friends at the bosses with their pictures from the avatar peer, a boss's box and Back.
#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MonsterMapImpl.h"
#include "NewGUIActorRef.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "PetInfoDesignHelper.h"
#include "PetPagesTestSupport.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace PetPagesTest {
namespace {

using VeyGame::MonsterMapImpl;
using VeyGame::PanelType_MonsterMap;

// Shared ground of the map tests: two ways to open the map, and lookups that address a boss by its
// number from 1 to 31. The plain tests use it directly and the progress cases through a
// parameterised subclass. The helpers that return a pointer use EXPECT, since ASSERT needs a
// function returning void; they record a failure and carry on, so each test asserts that the map
// is not null before using it.
class MonsterMapBrowse : public PetPages {
protected:
    // Signs in, opens the overview from the lobby and presses its map button.
    MonsterMapImpl* OpenFromOverview() {
        EXPECT_TRUE(InLobby());
        // Event 420 opens the pet pages at the overview, which must have settled before its map
        // button can be pressed.
        Post(420);
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(Press(VeyGame::PanelType_PetOverview, "btn_petmap"));
        EXPECT_TRUE(Settle());
        return ShownMap();
    }
    // Signs in and lets the lobby show the map, as its monster-map entry does.
    MonsterMapImpl* OpenFromLobby() {
        EXPECT_TRUE(InLobby());
        auto* lobby = PageOf<VeyGame::MainWindow>(VeyGame::PanelType_MainWindow);
        // The controller is null both when the lobby page is missing and when the page has none,
        // so the one check below covers both cases and the caller gets null.
        VeyGame::MainWindowComp* comp = lobby != nullptr ? lobby->GetComponent() : nullptr;
        EXPECT_NE(nullptr, comp);
        if (comp == nullptr) return nullptr;
        comp->PushUIStatus(VeyGame::kUIStatusMonsterMap);
        comp->ShowMonsterWindow();
        EXPECT_TRUE(Settle());
        return ShownMap();
    }
    // A map that exists but is hidden is still returned, with a failure recorded; only a missing
    // page gives null.
    static MonsterMapImpl* ShownMap() {
        auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap);
        EXPECT_TRUE(map != nullptr && map->mVisible);
        return map;
    }
    // Gives the root panel of boss n's card, or null when the map has no card of that number.
    static ZoGUIPanel* Boss(const MonsterMapImpl& map, int n) {
        const auto found = map.mMonsterPanels.find(n);
        return found != map.mMonsterPanels.end() ? found->second->self : nullptr;
    }
    // The cards repeat the same control names, so the search starts at the boss's own panel rather
    // than at the map.
    template <class Control>
    static Control* InBoss(const MonsterMapImpl& map, int n, const std::string& name) {
        return VeyGame::FindControl<Control>(Boss(map, n), name);
    }
    // Counts the visible roads without looking at which ones they are.
    static int RoadsShown(const MonsterMapImpl& map) {
        return static_cast<int>(std::count_if(map.mRoadPictures.begin(), map.mRoadPictures.end(),
                                              [](const auto& road) { return road.second->mVisible; }));
    }
};

// ---- Progress ----

struct ProgressCase {
    // Also becomes the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* what;
    std::uint32_t progress;
    int roads;     // roads 1 to this shown
    int standing;  // bosses 1 to this stand, the others are silhouettes
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgressCase; failure output then reads "five beaten" instead of raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.what << " beaten"; }

// The base fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MonsterMapProgress : public MonsterMapBrowse, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MonsterMapProgress, ReachedBossesStandOnTheirRoadsAndTheOthersAreSilhouettes) {
    const ProgressCase c = GetParam();
    // Set before the map is opened, because opening signs the player in and builds the page from
    // the sample.
    Sample().bossMap.progress = c.progress;
    MonsterMapImpl* map = OpenFromOverview();
    ASSERT_NE(nullptr, map);
    // There is one road more than there are bosses: with all 31 beaten, road 32 shows although no
    // boss stands at its end.
    ASSERT_EQ(31u, map->mMonsterPanels.size());
    ASSERT_EQ(32u, map->mRoadPictures.size());
    // The page keeps the progress as it came, even past the last boss: 40 stays 40 while roads and
    // bosses stop at 32 and 31.
    EXPECT_EQ(static_cast<int>(c.progress), map->mCurMonster);
    EXPECT_EQ(c.roads, RoadsShown(*map));
    for (int n = 1; n <= 31; ++n) {
        SCOPED_TRACE(n);
        // The boss to be fought next stands as well, so progress 5 gives bosses 1 to 6 and
        // progress 0 still gives boss 1.
        const bool stands = n <= c.standing;
        auto* picture = InBoss<ZoGUIPicture>(*map, n, "Pet_Picture");
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(stands, picture->mVisible);
        EXPECT_EQ(!stands, InBoss<ZoGUIPicture>(*map, n, "Pet_Shadow_Picture")->mVisible);
        if (stands) {
            ASSERT_EQ(1u, picture->mFireAnimList.size()) << "the standing animation";
            auto* actor = ZoDynamicCast<VeyGame::NewGUIActorRef>(picture->mFireAnimList.front());
            ASSERT_NE(nullptr, actor);
            EXPECT_EQ(VeyGame::MonterAnimUtil::kBossLayer, actor->mLayer);
            // The frames repeat after 24 bosses: boss 24 uses frame 24, boss 25 frame 1 again and
            // boss 31 frame 7.
            EXPECT_EQ(MonsterMapImpl::GetNormalFrameId((n - 1) % 24 + 1), actor->mFrame);
        }
        // From here on the checks hold for standing bosses and silhouettes alike: floor, number,
        // name and button face do not depend on the progress.
        EXPECT_EQ(0u, InBoss<ZoGUIPictureCondition>(*map, n, "Floor_PictureCondition")->mIndex);
        EXPECT_EQ(std::to_string(n), InBoss<ZoGUILabel>(*map, n, "Number_Label")->GetTextA());
        EXPECT_EQ("Boss " + std::to_string(n), InBoss<ZoGUILabel>(*map, n, "Name_Label")->GetTextA());
        EXPECT_TRUE(PageTest::ShowsFace(InBoss<ZoGUIButton>(*map, n, "Pet_Button"), PageTest::kNoticePanels, "boss"));
    }
    // The roads zigzag from card to card: road n rises to boss n's side, the odd bosses' on the left;
    // road 1 comes from the map's foot, the bottom edge of its box that of the map.
    for (const auto& road : map->mRoadPictures) {
        // Road 1 is tested first because it is odd too and would otherwise be taken for a left
        // road.
        const char* face = road.first == 1       ? "pet_road_start"
                           : road.first % 2 == 1 ? "pet_road_left"
                                                 : "pet_road_right";
        EXPECT_TRUE(PageTest::ShowsFace(road.second, PageTest::kNoticePanels, face)) << "road " << road.first;
    }
    const auto* ground = VeyGame::FindControl<ZoGUIPicture>(map, "BG_Picture");
    ASSERT_NE(nullptr, ground);
    EXPECT_EQ(ground->GetOwnRealRTAbs().bottom, map->mRoadPictures.at(1)->GetOwnRealRTAbs().bottom)
        << "road 1 comes from the map's foot";
    // One picture of the page is enough, so only the case with both standing bosses and
    // silhouettes in number takes it.
    if (c.progress == 5) {
        Frames(3);
        ASSERT_TRUE(Snapshot("pet-monster-map"));
    }
}

// The cases cover both ends of the range, its middle and a progress beyond the last boss.
INSTANTIATE_TEST_SUITE_P(Bosses, MonsterMapProgress,
                         ::testing::Values(ProgressCase{"none", 0, 1, 1}, ProgressCase{"five", 5, 6, 6},
                                           ProgressCase{"all", 31, 32, 31}, ProgressCase{"beyond", 40, 32, 31}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) {
                             return std::string(info.param.what);
                         });

// ---- Friends ----

TEST_F(MonsterMapBrowse, FriendsStandAtReachedBossesWithTheirPicturesByOpenId) {
    MonsterMapImpl* map = OpenFromOverview();
    ASSERT_NE(nullptr, map);
    // The card's panel carries the friend's id as its user text, and an empty text where no friend
    // is, as at boss 2.
    EXPECT_EQ("FRIEND0001", Boss(*map, 1)->mUserText);
    EXPECT_EQ("FRIEND0002", Boss(*map, 3)->mUserText) << "the first friend at the boss";
    EXPECT_EQ("", Boss(*map, 2)->mUserText);
    // Boss 9 gets its friend's id although it is not reached; only its plate stays hidden, as
    // checked at the end.
    EXPECT_EQ("FRIEND0005", Boss(*map, 9)->mUserText);
    // The avatar peer's pictures arrive a few frames later: how many depends on the machine's load.
    auto arrived = [&] {
        for (int n : {1, 3, 5})
            if (!InBoss<ZoGUIRemotePicture>(*map, n, "pic_User")->mVisible) return false;
        return true;
    };
    // Stops as soon as all three pictures are there and gives up after 900 frames; the
    // expectations below then name the boss whose picture is missing.
    for (int frame = 0; frame < 900 && !arrived(); ++frame) Frames(1);
    for (int n : {1, 3, 5}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(On(InBoss<ZoGUIPanel>(*map, n, "pan_User")));
        EXPECT_TRUE(InBoss<ZoGUIRemotePicture>(*map, n, "pic_User")->mVisible);
        EXPECT_FALSE(InBoss<ZoGUIPicture>(*map, n, "pic_Defaule")->mVisible);
        EXPECT_TRUE(
            PageTest::ShowsFace(InBoss<ZoGUIPicture>(*map, n, "pic_UserFrame"), PageTest::kNoticePanels, "card"))
            << "the friend's plate";
    }
    // A reached boss without a friend shows the plate with the default picture.
    EXPECT_TRUE(InBoss<ZoGUIPanel>(*map, 2, "pan_User")->mVisible);
    EXPECT_FALSE(InBoss<ZoGUIRemotePicture>(*map, 2, "pic_User")->mVisible);
    EXPECT_TRUE(InBoss<ZoGUIPicture>(*map, 2, "pic_Defaule")->mVisible);
    EXPECT_FALSE(InBoss<ZoGUIPanel>(*map, 9, "pan_User")->mVisible) << "boss 9 is not reached";
    EXPECT_FALSE(InBoss<ZoGUIPicture>(*map, 1, "pic_RichIcon")->mVisible);
}

TEST_F(MonsterMapBrowse, BossNamesAreShownAsTyped) {
    // The first name belongs to boss 1. It holds a format specifier and markup tags, so it would
    // come out changed if the label's text were formatted or parsed on the way.
    Sample().bossMap.names = {"%s<b>Mud</b>"};
    MonsterMapImpl* map = OpenFromOverview();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("%s<b>Mud</b>", InBoss<ZoGUILabel>(*map, 1, "Name_Label")->GetTextA());
}

// ---- Buttons ----

TEST_F(MonsterMapBrowse, ABossButtonQueuesTheBossBox) {
    MonsterMapImpl* map = OpenFromOverview();
    ASSERT_NE(nullptr, map);
    auto* button = InBoss<ZoGUIControl>(*map, 2, "Pet_Button");
    ASSERT_TRUE(PageTest::Touchable(button, "Pet_Button"));
    PageTest::Tap(button);
    Frames(2);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(14u, Boxes().front().type);
    EXPECT_EQ(0, Boxes().front().kind1);
}

TEST_F(MonsterMapBrowse, BackInThePetAreaGoesBackToTheOverview) {
    MonsterMapImpl* map = OpenFromOverview();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(VeyGame::MonsterMapOwner::kPetPages, map->mOwnerKind);
    // Drops the events raised while opening, so that hearing 450 below can only come from the
    // press on Back.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_MonsterMap, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Heard(450));
    // Leaving hides the page without destroying it, so the pointer taken at opening is still good
    // here.
    EXPECT_FALSE(map->mVisible);
    EXPECT_TRUE(PageShown(VeyGame::PanelType_PetOverview));
}

TEST_F(MonsterMapBrowse, FromTheLobbyTheMapShowsTheProgressAndBackLeavesItThroughThePetPages) {
    MonsterMapImpl* map = OpenFromLobby();
    ASSERT_NE(nullptr, map);
    // The pet pages' controller starts after the lobby's in the lobby world: it owns the map.
    EXPECT_EQ(VeyGame::MonsterMapOwner::kPetPages, map->mOwnerKind);
    // The sample's own progress is five beaten bosses, which shows roads 1 to 6.
    EXPECT_EQ(6, RoadsShown(*map));
    EXPECT_EQ("FRIEND0001", Boss(*map, 1)->mUserText);
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_MonsterMap, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Heard(450));
    EXPECT_FALSE(map->mVisible) << "the lobby steps back from the map";
    // The same owner and the same event 450 as from the overview, but Back ends at the page the
    // map was opened from.
    EXPECT_TRUE(PageShown(VeyGame::PanelType_MainWindow));
}

TEST_F(MonsterMapBrowse, WithTheLobbyAsOwnerBackChangesNothingOnThePage) {
    MonsterMapImpl* map = OpenFromLobby();
    ASSERT_NE(nullptr, map);
    auto* lobby = PageOf<VeyGame::MainWindow>(VeyGame::PanelType_MainWindow);
    // Replaces the owner set during opening; without this the pet pages would still own the map
    // and Back would raise 450 as in the test above.
    map->SetOwner(lobby->GetComponent(), VeyGame::MonsterMapOwner::kLobby);
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_MonsterMap, "btn_Back"));
    Frames(2);
    EXPECT_FALSE(Heard(450));
    EXPECT_TRUE(map->mVisible);
}

}  // namespace
}  // namespace PetPagesTest
