#include <iterator>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "LevelMap1Binder.h"
#include "NetworkLoadGUIImpl.h"
#include "PanelCenter.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePages.h"
#include "ZoGUIDesktop.h"

namespace {

using VeyGame::KestrelCtrlMsg;
using VeyGame::PanelCenter;

// A page that records the notices it hears.
class NoticedPage : public VeyGame::KestrelWindow {
public:
    void Notify(KestrelCtrlMsg msg, void* data) override { mHeard.push_back({msg, data}); }
    std::vector<std::pair<KestrelCtrlMsg, void*>> mHeard;
};

// The registry with pages placed by the test.
class PlacedPanels : public PanelCenter {
public:
    void Place(VeyGame::PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
};

class PanelCenterTest : public PhoneScene {
protected:
    static PanelCenter* Panels() { return PanelCenter::self; }
};

TEST_F(PanelCenterTest, TypesWithoutAPageClassBuildNothingAndStoreNothing) {
    // 33, 39 and 166 never have a page; 0 and 181 lie outside the table; a numbered level map
    // whose layout the resources lack (157, map 100) answers the same way.
    for (int type : {33, 39, 166, 0, 181, -1, 157}) {
        EXPECT_EQ(nullptr, Panels()->GetPanel(VeyGame::PanelType(type), true)) << type;
    }
    EXPECT_TRUE(Panels()->GetPanels().empty());
}

TEST_F(PanelCenterTest, LevelMapPagesNameTheirLayoutByMapNumber) {
    // The level maps are the level mode's pages, registered as the app registers them.
    VeyGame::RegisterPuzzlePages();
    EXPECT_EQ("UI/Layout/LevelMode/LevelMap1.zoLayout", PanelCenter::LevelMapLayoutPath(VeyGame::LevelMapPanelType(1)));
    EXPECT_EQ("UI/Layout/LevelMode/LevelMap43.zoLayout",
              PanelCenter::LevelMapLayoutPath(VeyGame::LevelMapPanelType(43)));
    EXPECT_EQ("UI/Layout/LevelMode/LevelMap100.zoLayout",
              PanelCenter::LevelMapLayoutPath(VeyGame::LevelMapPanelType(100)));
    // The sample's first small map has its layout: a level map page of the normal world.
    auto* map1 = ZoDynamicCast<VeyGame::PuzzleMonsterMapImpl>(Panels()->GetPanel(VeyGame::LevelMapPanelType(1), true));
    ASSERT_NE(nullptr, map1);
    EXPECT_FALSE(map1->mIsActivityMap);
    VeyGame::LevelMap1Binder shown;
    EXPECT_TRUE(shown.Bind(map1)) << "with its own layout's switch buttons";
}

TEST_F(PanelCenterTest, APageIsBuiltOnceHiddenWithItsTexturesHeldOff) {
    EXPECT_EQ(nullptr, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, false));
    for (bool ban : {false, true}) {
        ZoConfig::mTexLoadFobbiden = ban;
        const size_t windows = ZoGUIDesktop::sInstance->mChildren.size();
        ZoGUIControl* page = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(ban, ZoConfig::mTexLoadFobbiden);  // the earlier ban, whatever it was
        EXPECT_NE(nullptr, ZoDynamicCast<VeyGame::NetworkLoadGUIImpl>(page));
        EXPECT_FALSE(page->mVisible);
        EXPECT_EQ(page, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, false));
        EXPECT_EQ(page, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true));
        EXPECT_EQ(windows + 1, ZoGUIDesktop::sInstance->mChildren.size());  // loaded once
        Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
        Frame();
    }
    ZoConfig::mTexLoadFobbiden = false;
}

TEST_F(PanelCenterTest, DelPanelDestroysThePageAtTheNextDesktopUpdate) {
    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);  // never built: nothing happens
    ZoGUIControl* first = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
    ASSERT_NE(nullptr, first);
    const size_t windows = ZoGUIDesktop::sInstance->mChildren.size();
    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
    EXPECT_EQ(nullptr, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, false));
    EXPECT_EQ(windows, ZoGUIDesktop::sInstance->mChildren.size());
    Frame();
    EXPECT_EQ(windows - 1, ZoGUIDesktop::sInstance->mChildren.size());
    ZoGUIControl* second = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(windows, ZoGUIDesktop::sInstance->mChildren.size());
}

// A page whose place is held is built into that place by whoever asks for it first; a built page
// stands for itself; forgetting the type drops its holder.
TEST_F(PanelCenterTest, APageBuiltAfterItsPlaceWasHeldTakesThatPlace) {
    const auto& windows = ZoGUIDesktop::sInstance->mChildren;
    ZoGUIControl* other = Panels()->GetPanel(VeyGame::PanelType_BoardCast, true);
    ASSERT_NE(nullptr, other);
    ZoGUIControl* holder = Panels()->HoldPlace(VeyGame::PanelType_NetworkLoad);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, Panels()->HoldPlace(VeyGame::PanelType_NetworkLoad)) << "one holder per type";
    EXPECT_EQ(nullptr, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, false)) << "nothing built";
    holder->BringToFront();
    other->BringToFront();
    ASSERT_EQ(holder, *std::next(windows.begin()));

    ZoGUIControl* page = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(other, windows.front());
    EXPECT_EQ(page, *std::next(windows.begin())) << "in the held place, not at the back";
    EXPECT_FALSE(Panels()->HoldsPlace(VeyGame::PanelType_NetworkLoad));
    EXPECT_FALSE(ZoGUIDesktop::sInstance->IsPlaceHolder(holder));
    EXPECT_EQ(page, Panels()->HoldPlace(VeyGame::PanelType_NetworkLoad)) << "a built page stands for itself";

    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
    Frame();
    const size_t count = windows.size();
    holder = Panels()->HoldPlace(VeyGame::PanelType_NetworkLoad);
    EXPECT_EQ(count + 1, windows.size());
    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
    EXPECT_FALSE(Panels()->HoldsPlace(VeyGame::PanelType_NetworkLoad));
    EXPECT_EQ(count, windows.size()) << "the holder went with the type";
}

// A creation hook sees each page of its type that GetPanel builds, right after it is stored, and
// no page that was there already; a later hook replaces the earlier one; an owner forgetting its
// hooks leaves the others'.
TEST_F(PanelCenterTest, CreationHooksSeeEachBuildOfTheirTypeUntilTheirOwnerForgetsThem) {
    const int first = 0;
    const int second = 0;
    std::vector<std::pair<const int*, ZoGUIControl*>> seen;
    auto hook = [&seen](const int* owner) {
        return [&seen, owner](ZoGUIControl* page) {
            EXPECT_EQ(page, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, false)) << "stored before the hook";
            seen.emplace_back(owner, page);
        };
    };
    Panels()->SetCreationHook(VeyGame::PanelType_NetworkLoad, &first, hook(&first));
    Panels()->SetCreationHook(VeyGame::PanelType_Logo, &first, hook(&first));
    ZoGUIControl* built = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
    ASSERT_NE(nullptr, built);
    EXPECT_EQ(built, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true));
    ASSERT_EQ(1u, seen.size()) << "once per build";
    EXPECT_EQ(&first, seen[0].first);
    EXPECT_EQ(built, seen[0].second);

    // The type's next hook replaces the first; the first owner's forgetting leaves it.
    Panels()->SetCreationHook(VeyGame::PanelType_NetworkLoad, &second, hook(&second));
    Panels()->ForgetCreationHooks(&first);
    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
    Frame();
    built = Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true);
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(&second, seen[1].first);
    EXPECT_EQ(built, seen[1].second);

    Panels()->ForgetCreationHooks(&second);
    Panels()->DelPanel(VeyGame::PanelType_NetworkLoad);
    Frame();
    EXPECT_NE(nullptr, Panels()->GetPanel(VeyGame::PanelType_NetworkLoad, true));
    EXPECT_EQ(2u, seen.size()) << "no hook is left";
}

TEST_F(PanelCenterTest, NotifyReachesTheVisiblePagesOnlyAndHideAllHidesEveryPage) {
    PlacedPanels panels;
    NoticedPage* shown = new NoticedPage();
    NoticedPage* hidden = new NoticedPage();
    hidden->mVisible = false;
    ZoGUIDesktop::sInstance->AddChild(shown, true);
    ZoGUIDesktop::sInstance->AddChild(hidden, true);
    panels.Place(VeyGame::PanelType_Achievement, shown);
    panels.Place(VeyGame::PanelType_DebugRecord, hidden);
    panels.Notify(VeyGame::KestrelCtrlMsg_ShareFailed, nullptr);
    ASSERT_EQ(1u, shown->mHeard.size());
    EXPECT_EQ(VeyGame::KestrelCtrlMsg_ShareFailed, shown->mHeard[0].first);
    EXPECT_TRUE(hidden->mHeard.empty());

    panels.HideAll();
    EXPECT_FALSE(shown->mVisible);
    panels.Notify(VeyGame::KestrelCtrlMsg_ShareSucceeded, nullptr);
    EXPECT_EQ(1u, shown->mHeard.size());
}

}  // namespace
