/*
 * Drives the pet pages' controller through posted entity events and its own Enter calls, then
 * checks windows, back stack, tutorial steps and cells. The fixture signs a player in; each test
 * feeds the pet model with protocol records and adds the controller afterwards, because finalising
 * already builds cells from that model. Results are read from the panel centre, from binders laid
 * over the real pages, from the controller's stack and from the event ids a probe collects. The
 * panel centre, the entity manager, the tutorial and the signed-in player are global state, so
 * TearDown releases what SetUp made.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "BuyShopImpl.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameUITestSupport.h"
#include "HubTestSupport.h"
#include "LevelCommon_HeartBinder.h"
#include "LogicTestSupport.h"
#include "MonsterMapImpl.h"
#include "PVE_PetBinder.h"
#include "PetDetailInfoImpl.h"
#include "PetExtractBinder.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetInfoBinder.h"
#include "PetOverviewBinder.h"
#include "PetOverviewImpl.h"
#include "PetPages.h"
#include "PetRecords.h"
#include "PetSkillWindowImpl.h"
#include "PetSpeciesHandbookImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "Pet_ComBinder.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "ShieldDetailInfoImpl.h"
#include "SignedInPlayer.h"
#include "TalumTestSupport.h"
#include "VeyTutorial.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "buyBinder.h"

int RecordingSlot::sAlive = 0;

namespace {

using namespace VeyGame;

// Shared by AddController and RemoveController, and kept different from the probe entity's 900.
constexpr std::uint32_t kEntityId = 40;

// Whether the pet detail pop-up binds; a failure names the first control missing, so that a test
// asserting it stops by that name before it reads the control.
::testing::AssertionResult DetailBinds(PetDetailInfoImpl* page, PetInfoBinder& shown) {
    // Bind writes its complaint here, and that text becomes the message of the failed assertion.
    std::string problem;
    if (shown.Bind(page, &problem)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem;
}
// What the pet detail pop-up shows, read through a binder of its own.
PetInfoBinder DetailUi(PetDetailInfoImpl* page) {
    // EXPECT records a failed bind and carries on, since ASSERT_TRUE needs a function returning
    // void. A test that must stop on a failed bind asserts DetailBinds itself.
    PetInfoBinder shown;
    EXPECT_TRUE(DetailBinds(page, shown));
    return shown;
}

// One row of the species table that Species sends. Type and star level are narrowed to 16 bits
// there.
struct SpeciesRow {
    int type;
    int star;
    int attack;
};

// One pet of the list that Pack sends; its level is not given here because Pack puts each pet at
// level 1.
struct OwnedPet {
    int id;
    int type;
};

// The pet pages' controller on its entity, finalised over the real pages (headless, sample
// layouts) with a signed-in player whose pet model is fed protocol records. A probe entity hears
// what the controller posts to the entity manager.
class PetPagesTest : public PhoneScene {
protected:
    // Leaves the controller out on purpose: a test has to set up species, pack and queue before it
    // calls AddController. The fatal check on the player matters because Pets() follows that
    // pointer without testing it.
    void SetUp() override {
        PhoneScene::SetUp();
        // The pet pages come from the registry, as the app registers them.
        VeyGame::RegisterPetPages();
        mApp.CreateManagers();
        mApp.RegisterComponentPrototypes();
        VeyTutorial::Create();
        // Starts from no hub and no session, so the player found after the log-in is the one this
        // log-in made.
        HubTest::ReleaseHubAndSession();
        HubTest::LogIn("petkeeper01");
        ASSERT_NE(nullptr, SignedInPlayer());
        // The cell id counters are static and would run on from the test before; zeroing them
        // gives each test the same numbering.
        PetPackGrid::curPetPackGridID = 0;
        PetBattleGrid::curPetBattleGridID = 0;
        // Keeps the id alone, in order of arrival, so no event has to outlive its delivery.
        TalumTest::EventProbe::AddProbedEntity(900, [this](Talum::Event* event) { mHeard.push_back(event->mID); });
    }
    // The managers go first, while the tutorial and the player still exist. The tutorial pointer
    // is nulled after the delete so that the next test does not start with a dangling one.
    void TearDown() override {
        mApp.ReleaseManagers();
        delete VeyTutorial::self;
        VeyTutorial::self = nullptr;
        HubTest::ReleaseHubAndSession();
        PhoneScene::TearDown();
    }

    // Needs a signed-in player: the pointer is followed unchecked on each call, not cached.
    static PetSystem& Pets() { return *SignedInPlayer()->GetPetSystem(); }

    static void Species(const std::vector<SpeciesRow>& rows) {
        auto ntf = LogicTest::Make<PkgCS::CSPetConfigListNtf>();
        // Total and row count are the same number, so one record carries the whole table. A second
        // call stands for a new table, which may be shorter than the last.
        ntf->totalCount = ntf->typeCount = std::uint16_t(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ntf->types[i].petType = std::uint16_t(rows[i].type);
            ntf->types[i].starLevel = std::uint16_t(rows[i].star);
            ntf->types[i].attackPower = std::uint32_t(rows[i].attack);
            ntf->types[i].value4 = 10;
        }
        Pets().OnPetTypeListNtf(ntf.get());
    }
    // Capacity and number of pets are independent: the tests send 6 with three pets, 2 with one,
    // and even 0 with one.
    static void Pack(int capacity, const std::vector<OwnedPet>& pets) {
        auto ntf = LogicTest::Make<PkgCS::CSPetListNtf>();
        ntf->value1 = std::uint16_t(capacity);
        ntf->totalCount = ntf->petCount = std::uint16_t(pets.size());
        for (std::size_t i = 0; i < pets.size(); ++i) {
            ntf->pets[i].petId = std::uint32_t(pets[i].id);
            ntf->pets[i].petType = std::uint16_t(pets[i].type);
            ntf->pets[i].level = 1;
        }
        Pets().OnPetListNtf(ntf.get());
    }
    // Slots 0 .. n-1, open, slot i carrying petIds[i] (-1: none).
    static void Queue(const std::vector<int>& petIds) {
        // Two records describe the queue: one says which slots there are, the other what each of
        // them carries. Both are filled from the same list, so their counts and slot indexes
        // agree.
        auto conf = LogicTest::Make<PkgCS::CSPetColConfigNtf>();
        auto columns = LogicTest::Make<PkgCS::CSPetColumnNtf>();
        conf->slotCount = columns->columnCount = std::uint8_t(petIds.size());
        for (std::size_t i = 0; i < petIds.size(); ++i) {
            conf->slots[i].slotIndex = std::uint16_t(i);
            columns->columns[i].slotIndex = std::uint16_t(i);
            // Queue({11, -1}) makes slot 0 equipped with pet 11 and leaves slot 1 open.
            columns->columns[i].state = std::uint8_t(petIds[i] == -1 ? kSlotOpen : kSlotEquipped);
            // For an open slot the -1 wraps to the largest 32-bit value.
            columns->columns[i].petId = std::uint32_t(petIds[i]);
        }
        // The configuration goes in before the contents, so the slots are known by the time the
        // second record fills them.
        Pets().OnPetColumnConfNtf(conf.get());
        Pets().OnPetColumnNtf(columns.get());
    }
    // The pet tutorial's stage: the flag bits of the pet attribute record.
    static void TutorialStage(int stage) {
        PkgCS::petattr attr{};
        // Just the flag of the stage asked for is set, not those of the stages below: stage 3
        // gives 0x10 alone, stage 2 gives 0x8 alone, and stage 0 gives no flag.
        attr.value1 = stage >= 3 ? 0x10u : stage == 2 ? 0x8u : stage == 1 ? 0x1u : 0u;
        Pets().SetPetAttr(attr);
    }
    // Three species, pets 11 to 13 in a pack of 6, pet 11 in slot 0 of two.
    static void SamplePets() {
        Species({{1, 1, 10}, {2, 2, 20}, {3, 3, 30}});
        Pack(6, {{11, 1}, {12, 2}, {13, 3}});
        Queue({11, -1});
    }

    // Adds the "PetHomeWindow" entity with the controller; adding it finalises it.
    void AddController() {
        auto* entity = new Talum::Entity(kEntityId, "PetHomeWindow", nullptr);
        // Kept as a plain pointer next to the one handed to the entity, for the tests to call; it
        // is good until the entity is removed.
        mComp = new PetHomeWindowComp();
        ASSERT_TRUE(entity->AddComponent(mComp));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    }
    void RemoveController() {
        // An update of zero seconds follows the removal, so that work the manager leaves to its
        // next update is done before the test goes on. The pointer is nulled because the component
        // goes with its entity.
        Talum::EntityManager::self->RemoveEntity(kEntityId, true);
        Talum::EntityManager::self->Update(0.0f);
        mComp = nullptr;
    }
    // The event is a local and the data belongs to the caller, so tests can pass the address of
    // their own variables: delivery is over when OnEvent returns.
    static void Post(std::int32_t id, void* data = nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, id, data);
        Talum::EntityManager::self->OnEvent(&event);
    }
    static void PostValue(std::int32_t id, int value) { Post(id, reinterpret_cast<void*>(std::intptr_t(value))); }

    // Passing false looks a page up without building it, so a check cannot create what it is
    // looking for. Null means that the page is not built or is of another class.
    template <class T>
    static T* Held(PanelType type) {
        return ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, false));
    }
    // False for a page that was never built as well as for a hidden one; tests that must tell
    // these apart ask the panel centre themselves.
    static bool Shown(PanelType type) {
        ZoGUIControl* page = PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    // The detail pop-up closes by hiding its body only.
    static bool DetailShown() {
        auto* page = ZoDynamicCast<PetDetailInfoImpl>(PanelCenter::self->GetPanel(PanelType_PetDetailInfo, false));
        // Returns before the binder is used, since binding a missing page would be recorded as a
        // test failure rather than as a closed pop-up.
        if (page == nullptr || !page->mVisible) return false;
        const ZoGUIPanel* body = DetailUi(page).pan_PetInfo;
        return body != nullptr && body->mVisible;
    }
    // Lists the stack from its oldest window to its newest and drops the states; tests that care
    // about a state compare whole PetWndInfo entries.
    std::vector<WndType> StackTypes() const {
        std::vector<WndType> types;
        for (const PetWndInfo& entry : mComp->GetWndStack()) types.push_back(entry.type);
        return types;
    }
    // Counts since SetUp and is not reset within a test, so later checks expect running totals,
    // such as 1 after the first closing and 2 after the second.
    int Heard(std::int32_t id) const { return int(std::count(mHeard.begin(), mHeard.end(), id)); }

    Talum::App mApp;
    // Null before AddController and after RemoveController.
    PetHomeWindowComp* mComp = nullptr;
    std::vector<std::int32_t> mHeard;
};

// The pages the controller binds, as page type.
const PanelType kPetPages[] = {
    PanelType_PetOverview,        PanelType_PetHome,       PanelType_PetSynthesis,   PanelType_PetSummon,
    PanelType_PetSpeciesHandbook, PanelType_PetDetailInfo, PanelType_PetSkillWindow, PanelType_ShieldDetailInfo,
    PanelType_MonsterMap};

// Tries the page classes one after another, since each has its controller pointer as a member of
// its own. Null comes back both for a class not listed and for a page whose controller was
// cleared; the test of destroying relies on the second.
PetHomeWindowComp* ControllerOf(ZoGUIControl* page) {
    if (auto* p = ZoDynamicCast<PetOverviewImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetHomeWindowImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetSynthesisImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetSummonImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetSpeciesHandbookImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetDetailInfoImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<PetSkillWindowImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<ShieldDetailInfoImpl>(page)) return p->mController;
    if (auto* p = ZoDynamicCast<MonsterMapImpl>(page)) {
        // The map is asked for its owner of one particular kind. The cast holds as long as the
        // kPetPages owner is a PetHomeWindowComp.
        return static_cast<PetHomeWindowComp*>(p->OwnerOf(VeyGame::MonsterMapOwner::kPetPages));
    }
    return nullptr;
}

// ---- Binding and page lifetime ----

// Finalising keeps a window place for each pet page and the monster map the registry does not hold;
// each page is built at its first entry, bound then, and a page built by anyone lands in its kept
// place (the map, built by the lobby, bound and hidden too). Destroying lets go of every page.
TEST_F(PetPagesTest, FinalisingHoldsThePlacesAndEachPageIsBoundAtItsFirstBuildAndDestroyingLetsGoOfThem) {
    SamplePets();
    AddController();
    for (PanelType type : kPetPages) {
        SCOPED_TRACE(type);
        EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(type, false)) << "not built before its first entry";
        EXPECT_TRUE(PanelCenter::self->HoldsPlace(type));
    }
    // A default PetWndInfo is kWndNone with state -1, which is what the controller reports before
    // anything is entered.
    EXPECT_EQ(PetWndInfo{}, mComp->GetCurrentWnd());
    EXPECT_TRUE(mComp->GetWndStack().empty());

    // Event 420 opens the overview and the next call opens the home grid in state 0, pushed on the
    // stack. That is enough to have both pages built.
    Post(420);
    mComp->EnterPetMainHome(0, true);
    for (PanelType type : {PanelType_PetOverview, PanelType_PetHome}) {
        SCOPED_TRACE(type);
        ZoGUIControl* page = PanelCenter::self->GetPanel(type, false);
        ASSERT_NE(nullptr, page) << "built by its entry";
        EXPECT_EQ(mComp, ControllerOf(page));
        EXPECT_FALSE(PanelCenter::self->HoldsPlace(type));
    }
    EXPECT_TRUE(Shown(PanelType_PetHome));
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PetSkillWindow, false)) << "never entered";
    const auto& windows = ZoGUIDesktop::sInstance->mChildren;
    ZoGUIControl* holder = PanelCenter::self->HoldPlace(PanelType_ShieldDetailInfo);
    // The index is taken before the build, because building swaps the holder for the page among
    // the desktop's children. The page must then be found at this same index.
    const auto place = std::distance(windows.begin(), std::find(windows.begin(), windows.end(), holder));
    ZoGUIControl* shield = PanelCenter::self->GetPanel(PanelType_ShieldDetailInfo, true);
    ASSERT_NE(nullptr, shield);
    EXPECT_EQ(place, std::distance(windows.begin(), std::find(windows.begin(), windows.end(), shield)));
    ZoGUIControl* mapHolder = PanelCenter::self->HoldPlace(PanelType_MonsterMap);
    const auto mapPlace = std::distance(windows.begin(), std::find(windows.begin(), windows.end(), mapHolder));
    // Passing true builds the map directly, without any entry through the controller, as other
    // code may do.
    ZoGUIControl* map = PanelCenter::self->GetPanel(PanelType_MonsterMap, true);
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(mapPlace, std::distance(windows.begin(), std::find(windows.begin(), windows.end(), map)));
    EXPECT_EQ(mComp, ControllerOf(map)) << "the map built by another is bound to the pet pages";
    EXPECT_FALSE(map->mVisible);

    // A world switch deletes the home grid: the component must not reach it again.
    PanelCenter::self->DelPanel(PanelType_PetHome);
    // The frame lets the deletion take effect first, so the controller is destroyed when the home
    // grid is already gone.
    Frame();
    RemoveController();
    for (PanelType type : kPetPages) {
        // Pages that were not built, or were deleted above, have nothing to check and are passed
        // over.
        if (ZoGUIControl* page = PanelCenter::self->GetPanel(type, false)) {
            EXPECT_EQ(nullptr, ControllerOf(page)) << type;
        }
    }
}

// Here the controller outlives its pages: its stack still names the overview and the home grid
// while neither page exists, and going back must build and bind a new overview.
TEST_F(PetPagesTest, APageDeletedWhileThePetPagesAreOpenIsRebuiltByTheNextEntry) {
    SamplePets();
    AddController();
    Post(420);
    EXPECT_TRUE(Shown(PanelType_PetOverview));
    mComp->EnterPetMainHome(0, true);
    ASSERT_TRUE(Shown(PanelType_PetHome));

    // The world switch deletes both open pages while the controller lives on.
    PanelCenter::self->DelPanel(PanelType_PetHome);
    PanelCenter::self->DelPanel(PanelType_PetOverview);
    Frame();
    // Confirms the premise, that the page is really gone, before the behaviour is tested.
    ASSERT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PetHome, false));

    // Back leaves the (gone) home grid and re-enters the overview: a fresh page, bound and shown.
    Post(450);
    auto* overview = Held<PetOverviewImpl>(PanelType_PetOverview);
    ASSERT_NE(nullptr, overview);
    EXPECT_TRUE(overview->mVisible);
    EXPECT_EQ(mComp, overview->mController);
    PetOverviewBinder shown;
    ASSERT_TRUE(shown.Bind(overview));
    // No frame has run since Back, so the animation must still be playing at this point.
    EXPECT_TRUE(shown.pan_background->mAnimKeyCtrl->mPlay) << "the opening animation plays";
    mComp->EnterPetMainHome(0, true);
    auto* home = Held<PetHomeWindowImpl>(PanelType_PetHome);
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(home->mVisible);
    EXPECT_EQ(mComp, home->mController);
}

// ---- Windows and the back stack ----

TEST_F(PetPagesTest, TheDetailPopUpStaysOverTheGridAndTheNextWindowHidesBoth) {
    SamplePets();
    AddController();
    Post(420);
    mComp->EnterPetMainHome(0, true);
    EXPECT_FALSE(Shown(PanelType_PetOverview)) << "entering a window hides the one below";
    // The arguments are the cell of pet 12, button mode 3 and a push on the stack.
    mComp->EnterPetDetail(mComp->GetPetPackGridByPetIndentity(12), 3, true);
    EXPECT_TRUE(Shown(PanelType_PetHome)) << "the pop-up hides nothing";
    EXPECT_TRUE(DetailShown());
    auto* detail = Held<PetDetailInfoImpl>(PanelType_PetDetailInfo);
    PetInfoBinder bound;
    ASSERT_TRUE(DetailBinds(detail, bound));
    EXPECT_EQ(3, detail->mButtonMode);
    EXPECT_EQ(12, detail->mShownPetId);
    EXPECT_TRUE(DetailUi(detail).pan_PetInfo->mVisible) << "the body is shown";
    // Mode 3 offers the level-up and single-change buttons and hides btn_Change; the tutorial's
    // mode 5, tested further down, reverses btn_levelUP and btn_Change.
    EXPECT_TRUE(DetailUi(detail).btn_levelUP->mVisible);
    EXPECT_TRUE(DetailUi(detail).btn_SingleChang->mVisible);
    EXPECT_FALSE(DetailUi(detail).btn_Change->mVisible);

    mComp->EnterPetHandBook(true);
    EXPECT_FALSE(Shown(PanelType_PetHome));
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(Shown(PanelType_PetSpeciesHandbook));
    // The pop-up was pushed, so it has a stack entry of its own above the grid even though it left
    // the grid visible.
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndPetHome, kWndPetDetail, kWndHandBook}), StackTypes());

    // Back from the handbook brings the pop-up back over the grid, showing its last pet.
    DetailUi(detail).pan_PetInfo->Hide(false);
    // The body was hidden by hand just before, so seeing it after Back proves that the pop-up was
    // entered again and not merely left as it was.
    Post(450);
    EXPECT_FALSE(Shown(PanelType_PetSpeciesHandbook));
    EXPECT_TRUE(DetailShown());
    EXPECT_TRUE(DetailUi(detail).pan_PetInfo->mVisible) << "the body is shown again";
    EXPECT_EQ(12, detail->mShownPetId);
}

// The counterpart of the test above. The pop-up is entered with false as its last argument, so it
// appears without a stack entry: the stack goes from overview and home straight to the handbook,
// and Back returns to home in state 0.
TEST_F(PetPagesTest, AWindowEnteredWithoutPushIsClosedByTheNextEntryAndNotReopenedByBack) {
    SamplePets();
    AddController();
    Post(420);
    mComp->EnterPetMainHome(0, true);
    mComp->EnterPetDetail(mComp->GetPetPackGridByPetIndentity(12), 3, false);
    ASSERT_TRUE(DetailShown());
    mComp->EnterPetHandBook(true);
    EXPECT_FALSE(DetailShown());
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndPetHome, kWndHandBook}), StackTypes());

    Post(450);
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(Shown(PanelType_PetHome));
    EXPECT_EQ((PetWndInfo{kWndPetHome, 0}), mComp->GetCurrentWnd());
}

// Back on the last window empties the stack, hides the common head and posts the closing event.
// The second Back must leave the count at 1, which shows that closed pages ignore it.
TEST_F(PetPagesTest, BackWithOneWindowClosesThePetPages) {
    SamplePets();
    AddController();
    Post(420);
    auto* head = Held<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    EXPECT_TRUE(head->mVisible) << "the overview shows the common head";
    EXPECT_TRUE(head->mEnable);

    Post(450);
    EXPECT_FALSE(Shown(PanelType_PetOverview));
    EXPECT_FALSE(head->mVisible);
    EXPECT_EQ(1, Heard(GameEvent_PetPagesClosed));
    EXPECT_TRUE(mComp->GetWndStack().empty());
    // With the pages closed, Back is no longer the controller's.
    Post(450);
    EXPECT_EQ(1, Heard(GameEvent_PetPagesClosed));
}

TEST_F(PetPagesTest, BackReopensTutorialStatesInStateZeroOnceTheTutorialPassedStage2) {
    struct Case {
        const char* window;
        std::int32_t state;
        // The state expected after Back. Despite the name it also serves the last three rows,
        // which run at stage 1 and expect their state unchanged.
        std::int32_t afterStage3;
    };
    // Row one enters home in state 1, opens the handbook over it and goes back: at stage 3 the
    // home grid returns in state 0. Row seven does the same at stage 1 and gets state 1 again.
    const Case cases[] = {{"home", 1, 0},   {"home", 2, 0},      {"summon", 2, 0},
                          {"summon", 3, 0}, {"synthesis", 1, 0}, {"synthesis", 3, 0},
                          {"home", 1, 1},   {"summon", 2, 2},    {"synthesis", 3, 3}};
    SamplePets();
    AddController();
    // The row number picks the tutorial stage: rows 0 to 5 run at stage 3 and rows 6 to 8 at stage
    // 1. A new row must go into the right group, and the bound 6 must move with it.
    int row = 0;
    for (const Case& c : cases) {
        // The last three rows run before the tutorial passed.
        TutorialStage(row++ < 6 ? 3 : 1);
        Post(420);
        const std::string window = c.window;
        if (window == "home") {
            mComp->EnterPetMainHome(c.state, true);
        } else if (window == "summon") {
            mComp->EnterSummon(true, c.state, false);
        } else {
            mComp->EnterUpgrade(12, true, c.state);
        }
        // Remembered before the handbook covers the window, so the check after Back can tell that
        // the same window returned.
        const WndType type = mComp->GetCurrentWnd().type;
        mComp->EnterPetHandBook(true);
        Post(450);
        EXPECT_EQ((PetWndInfo{type, c.afterStage3}), mComp->GetCurrentWnd()) << window << " " << c.state;
        while (!mComp->GetWndStack().empty()) Post(450);
    }
    // Each row empties the stack once by repeated Back, so the nine rows give nine closings.
    EXPECT_EQ(int(std::size(cases)), Heard(GameEvent_PetPagesClosed));
}

// Events 425 and 426 each put two windows on the stack at once. One Back has to clear both instead
// of stopping at the overview, which the player did not open.
TEST_F(PetPagesTest, PagesOpenedFromTheLevelResultCloseWithOneBack) {
    SamplePets();
    AddController();
    Post(425);
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndPetHome}), StackTypes());
    EXPECT_FALSE(mComp->IsEnteredFromLobby());
    Post(450);
    EXPECT_EQ(1, Heard(GameEvent_PetPagesClosed));
    EXPECT_FALSE(Shown(PanelType_PetHome));
    EXPECT_FALSE(Shown(PanelType_PetOverview));

    Post(426);
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndUpgrade}), StackTypes());
    auto* synthesis = Held<PetSynthesisImpl>(PanelType_PetSynthesis);
    EXPECT_EQ(11, mComp->GetUpgradeInfo().mHostPetId) << "the pet of attack slot 0 is the host";
    Pet_ComBinder shown;
    ASSERT_TRUE(shown.Bind(synthesis));
    // The host is pet 11, and Pack gives each pet level 1.
    EXPECT_EQ("1", shown.lab_PetLv->GetTextA()) << "the page shows the host";
    Post(450);
    EXPECT_EQ(2, Heard(GameEvent_PetPagesClosed));
    EXPECT_FALSE(Shown(PanelType_PetSynthesis));
    // A later Back over the overview alone is an ordinary one.
    Post(424);
    // Event 424 opened the overview by itself, so the one-step closing must not linger from 426:
    // Back from home stops at the overview, and the count of closings stays at 2.
    mComp->EnterPetMainHome(0, true);
    Post(450);
    EXPECT_TRUE(Shown(PanelType_PetOverview));
    EXPECT_EQ(2, Heard(GameEvent_PetPagesClosed));
}

// The head and the shop are shared pages that keep their own pointer to the controller. The shop's
// tabs are separate window types, yet moving from one to another must leave a single shop entry on
// the stack.
TEST_F(PetPagesTest, TheLevelModeEntryBindsTheHeadAndShopWhoseTabsReplaceEachOther) {
    SamplePets();
    AddController();
    Post(424);
    auto* head = Held<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    auto* shop = Held<BuyShopImpl>(PanelType_BuyShop);
    ASSERT_NE(nullptr, head);
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(mComp, head->mPetHomeWindowComp);
    EXPECT_EQ(mComp, shop->mPetHomeWindowComp);
    EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
    EXPECT_TRUE(head->mVisible);

    // The head's diamond button, then its gold button: one shop entry, on the gold tab.
    LevelCommon_HeartBinder bar;
    ASSERT_TRUE(bar.Bind(head));
    TapControl(bar.btn_adddiamond);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
    // Calls the controller directly in place of a tap on the head's gold button. The gold entry
    // takes the place of the diamond one, so one Back would be enough to leave the shop.
    mComp->EnterPuzzleBuyShop(kWndShopGold, true);
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndShopGold}), StackTypes());
    EXPECT_FALSE(Shown(PanelType_PetOverview));

    // Closing the shop bound only to the controller goes back to the overview once the frame has
    // played its hide animation.
    Frames(15);
    buyBinder shown;
    ASSERT_TRUE(shown.Bind(shop));
    // The click is built by hand and given to the shop's handler, so no touch position or hit test
    // is involved.
    ZoGUIEventArgs close(shown.btn_cancel, 0, 0);
    shop->OnEventButtonClick(close);
    // The open tab is cleared by the click itself; the page's visibility is checked after the
    // frames that play the animation.
    EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
    Frames(15);
    EXPECT_FALSE(shop->mVisible);
    EXPECT_TRUE(Shown(PanelType_PetOverview));
    EXPECT_EQ((std::vector<WndType>{kWndOverview}), StackTypes());
}

// Back may carry a pointer to a window type as its target. With the overview as target the stack
// drops from three entries to one, where a plain Back would have stopped at the home grid.
TEST_F(PetPagesTest, BackToTheOverviewFromTheSynthesisTakesOneStep) {
    SamplePets();
    AddController();
    Post(420);
    mComp->EnterPetMainHome(0, true);
    mComp->EnterUpgrade(12, true, 0);
    ASSERT_EQ((std::vector<WndType>{kWndOverview, kWndPetHome, kWndUpgrade}), StackTypes());
    // A named local, because the event carries its address.
    int overview = kWndOverview;
    Post(450, &overview);
    EXPECT_EQ((PetWndInfo{kWndOverview, 0}), mComp->GetCurrentWnd());
    EXPECT_EQ((std::vector<WndType>{kWndOverview}), StackTypes());
    EXPECT_TRUE(Shown(PanelType_PetOverview));
    EXPECT_FALSE(Shown(PanelType_PetSynthesis));
    EXPECT_FALSE(Shown(PanelType_PetHome));
}

// The pack holds pets 11 to 13, so host 99 cannot be found. The entry has to be refused before
// anything is hidden or pushed, or the player would be left without a window.
TEST_F(PetPagesTest, ASynthesisWithoutItsHostLeavesTheWindowsAsTheyAre) {
    SamplePets();
    AddController();
    Post(420);
    mComp->EnterUpgrade(99, true, 0);
    EXPECT_EQ((std::vector<WndType>{kWndOverview}), StackTypes());
    EXPECT_TRUE(Shown(PanelType_PetOverview));
    EXPECT_FALSE(Shown(PanelType_PetSynthesis));
    // Host -1 is the last host asked for, still missing.
    mComp->EnterUpgrade(-1, true, 0);
    EXPECT_EQ((std::vector<WndType>{kWndOverview}), StackTypes());
}

// Goes back by tapping the map's own button instead of posting event 450, which also tests the
// link from the map to the controller.
TEST_F(PetPagesTest, TheMonsterMapHidesTheHeadAndItsBackButtonGoesBack) {
    SamplePets();
    AddController();
    Post(420);
    mComp->EnterMonsterMap(true);
    auto* map = Held<MonsterMapImpl>(PanelType_MonsterMap);
    EXPECT_TRUE(map->mShown);
    EXPECT_TRUE(map->mVisible);
    EXPECT_FALSE(Shown(PanelType_PuzzleCommonHead));
    Frame();
    VeyGame::PVE_PetBinder shown;
    ASSERT_TRUE(shown.Bind(map));
    TapControl(shown.btn_Back);
    EXPECT_FALSE(map->mShown);
    EXPECT_TRUE(Shown(PanelType_PetOverview));
}

// ---- Events and tutorial steps ----

TEST_F(PetPagesTest, LobbyEventsOpenTheirWindowsAndStartThePetTutorialStage2Action) {
    SamplePets();
    // The stage is set before the overview opens, since opening it at stage 2 is what starts
    // action 36 and disables the head.
    TutorialStage(2);
    AddController();
    Post(420);
    auto* head = Held<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    EXPECT_EQ(36, VeyTutorial::self->GetRunningAction());
    EXPECT_FALSE(head->mEnable) << "the head waits for the tutorial";
    // Cleared so that the windows below are entered without a tutorial action running.
    VeyTutorial::self->ClearRunningAction();

    Post(787);
    EXPECT_EQ((PetWndInfo{kWndSkill, -1}), mComp->GetCurrentWnd());
    EXPECT_TRUE(Held<PetSkillWindowImpl>(PanelType_PetSkillWindow)->mReloadSelection);
    // The skill window is already current, so this event changes the page's mMatch and adds no
    // second entry; the three-entry stack at the end confirms it.
    Post(422);
    EXPECT_TRUE(Held<PetSkillWindowImpl>(PanelType_PetSkillWindow)->mMatch);
    // If the summon page exists by now, an old result is planted in it, so that finding none after
    // the entry shows the entry cleared it.
    if (auto* held = Held<PetSummonImpl>(PanelType_PetSummon)) held->mSummonedPet = PetInfo(77, 101, 1, 0, "Old");
    Post(841);
    auto* summon = Held<PetSummonImpl>(PanelType_PetSummon);
    EXPECT_TRUE(summon->mVisible);
    EXPECT_FALSE(summon->mSummonedPet.has_value()) << "back to the eggs";
    PetExtractBinder summonShown;
    ASSERT_TRUE(summonShown.Bind(summon));
    EXPECT_FALSE(summonShown.pan_HavePet->mVisible);
    EXPECT_EQ((std::vector<WndType>{kWndOverview, kWndSkill, kWndSummon}), StackTypes());
}

// Walks through the tutorial as a chain: each finished action, reported by event 279, opens the
// next window and, in several steps, starts the next action. The steps build on one another's
// stack, so their order matters.
TEST_F(PetPagesTest, FinishedTutorialActionsRunThePageSteps) {
    SamplePets();
    TutorialStage(1);
    AddController();
    ActionEvent done;
    // The number of the action that finished. The same event object serves each step with a new
    // number.
    done.mFirst = 26;
    Post(279, &done);
    EXPECT_EQ((PetWndInfo{kWndOverview, 2}), mComp->GetCurrentWnd());
    EXPECT_EQ(27, VeyTutorial::self->GetRunningAction());
    // The running action is cleared between steps, so a number read later was set by the later
    // step.
    VeyTutorial::self->ClearRunningAction();

    // The novice summon over the tutorial overview before the starter pet came: Back returns to
    // the overview's plain state.
    done.mFirst = 27;
    Post(279, &done);
    EXPECT_EQ((PetWndInfo{kWndSummon, 2}), mComp->GetCurrentWnd());
    // The overview was entered in state 2; its stack entry is rewritten to state 0 while the
    // summon page lies over it.
    EXPECT_EQ((PetWndInfo{kWndOverview, 0}), mComp->GetWndStack().front());
    VeyTutorial::self->ClearRunningAction();
    // Its battle could not start: the summon page hears the code.
    int refused = 5;
    // The event carries the address of the code. The controller hands it on to the summon page,
    // which must let the player try again.
    Post(263, &refused);
    auto* novice = Held<PetSummonImpl>(PanelType_PetSummon);
    PetExtractBinder noviceShown;
    ASSERT_TRUE(noviceShown.Bind(novice));
    EXPECT_TRUE(noviceShown.pan_petguidegot2->mVisible) << "the cover comes back";
    EXPECT_TRUE(noviceShown.btn_FightGuide->mEnable);

    done.mFirst = 31;
    Post(279, &done);
    EXPECT_EQ((PetWndInfo{kWndPetDetail, -1}), mComp->GetCurrentWnd());
    auto* detail = Held<PetDetailInfoImpl>(PanelType_PetDetailInfo);
    // Pet 11 is the one in attack slot 0; the step finds it through the queue, as no pet id comes
    // with the event.
    EXPECT_EQ(11, detail->mShownPetId);
    EXPECT_EQ(5, detail->mButtonMode);
    EXPECT_TRUE(DetailUi(detail).btn_Change->mVisible) << "the tutorial's change button";
    EXPECT_FALSE(DetailUi(detail).btn_levelUP->mVisible);
    EXPECT_EQ(32, VeyTutorial::self->GetRunningAction());
    VeyTutorial::self->ClearRunningAction();

    done.mFirst = 32;
    Post(279, &done);
    EXPECT_EQ((PetWndInfo{kWndUpgrade, 1}), mComp->GetCurrentWnd());
    done.mFirst = 33;
    Post(279, &done);
    EXPECT_EQ((PetWndInfo{kWndUpgrade, 0}), mComp->GetCurrentWnd());
    // The state is held by the current window, by the top stack entry and by the page itself. The
    // step changes it in place, so all three are compared.
    EXPECT_EQ((PetWndInfo{kWndUpgrade, 0}), mComp->GetWndStack().back());
    EXPECT_EQ(0, Held<PetSynthesisImpl>(PanelType_PetSynthesis)->mState) << "the page took the tutorial's last step";

    // Without a pet in attack slot 0 the steps that need it do nothing.
    Queue({-1, -1});
    // A copy, so the comparison below is with the window as it was before the event.
    const PetWndInfo before = mComp->GetCurrentWnd();
    done.mFirst = 32;
    Post(279, &done);
    EXPECT_EQ(before, mComp->GetCurrentWnd());
}

// ---- Cells ----

TEST_F(PetPagesTest, APackOfCapacityZeroMakesNoCells) {
    // The list names one pet, but cells are made for the capacity. With capacity 0 there is no
    // cell for pet 11 to stand in, and index 0 is already past the end.
    Species({{1, 1, 10}});
    Pack(0, {{11, 1}});
    AddController();
    EXPECT_TRUE(mComp->GetPackGrids().empty());
    EXPECT_EQ(nullptr, mComp->GetPetPackGridByIndex(0));
    EXPECT_EQ(0, PetHomeWindowComp::GetPackPetsCnt());
}

// Cells are made for the capacity, not for the pets: with capacity 6 and three pets, cells 0 to 2
// are filled and cells 3 to 5 hold -1. An index equal to the capacity gives null.
TEST_F(PetPagesTest, CellsFollowThePetModelAndAreNeverRemoved) {
    SamplePets();
    AddController();
    ASSERT_EQ(6u, mComp->GetPackGrids().size());
    EXPECT_EQ(12, mComp->GetPetPackGridByIndex(1)->mPetId);
    EXPECT_EQ(-1, mComp->GetPetPackGridByIndex(3)->mPetId);
    EXPECT_EQ(nullptr, mComp->GetPetPackGridByIndex(6));
    EXPECT_EQ(11, mComp->GetPetBattleGridByIndex(0)->mPetId);
    // Looking up by slot and by pet id must lead to the same cell object, not to two equal ones.
    EXPECT_EQ(mComp->GetPetBattleGridByIndex(0), mComp->GetPetBattleGridByPetIndentity(11));
    EXPECT_EQ(nullptr, mComp->GetPetBattleGridByIndex(2));

    // The pack shrinks to 2: the cells stay, the look-ups stop short of them.
    Pack(2, {{12, 2}});
    // Event 404 has the cells filled again from the new list. Pet 12 moves from cell 1 to cell 0,
    // cell 1 falls back to -1, and index 2 now lies beyond the capacity although its cell still
    // exists.
    Post(404);
    EXPECT_EQ(6u, mComp->GetPackGrids().size());
    EXPECT_EQ(12, mComp->GetPetPackGridByIndex(0)->mPetId);
    EXPECT_EQ(-1, mComp->GetPetPackGridByIndex(1)->mPetId);
    EXPECT_EQ(nullptr, mComp->GetPetPackGridByIndex(2));
    EXPECT_EQ(nullptr, mComp->GetPetPackGridByPetIndentity(11)) << "a pet no longer owned";
}

// Both keys ascend. Types 2 and 3 have one star and come before type 1 with two; between them type
// 3 leads, with attack 20 against 30.
TEST_F(PetPagesTest, SpeciesAreOrderedByStarsThenAttackAndAShrunkenTableKeepsTheRest) {
    Species({{1, 2, 10}, {2, 1, 30}, {3, 1, 20}});
    Pack(6, {});
    AddController();
    std::vector<PetTypeID> order;
    for (int i = 0; i < 3; ++i) order.push_back(mComp->GetPetSpeciesGridByIndex(i)->mType);
    EXPECT_EQ((std::vector<PetTypeID>{3, 2, 1}), order);

    // Two species left: only they are sorted and looked up; the third cell keeps its type.
    Species({{4, 1, 50}, {5, 1, 40}});
    // The two new species take cells 0 and 1, type 5 first with attack 40 against 50. Cell 2 still
    // holds type 1 from the first table and is reached through the raw list alone.
    Post(405);
    ASSERT_EQ(3u, mComp->GetSpeciesGrids().size());
    EXPECT_EQ(5, mComp->GetPetSpeciesGridByIndex(0)->mType);
    EXPECT_EQ(4, mComp->GetPetSpeciesGridByIndex(1)->mType);
    EXPECT_EQ(nullptr, mComp->GetPetSpeciesGridByIndex(2));
    EXPECT_EQ(1, mComp->GetSpeciesGrids()[2]->mType);
}

// Pets 11 and 13 are in the attack queue. For host 12 that leaves 14 alone; for host 11, itself in
// the queue, it leaves 12 and 14.
TEST_F(PetPagesTest, SynthesisCandidatesLeaveOutTheHostAndTheAttackQueue) {
    Species({{1, 1, 10}});
    Pack(8, {{11, 1}, {12, 1}, {13, 1}, {14, 1}});
    Queue({11, 13});
    AddController();
    std::vector<int> ids;
    for (PetPackGrid* cell : mComp->GeneratePetBackListInUpgrade(12)) ids.push_back(cell->mPetId);
    EXPECT_EQ((std::vector<int>{14}), ids);
    // Emptied first, or the ids of the first host would remain in the second comparison.
    ids.clear();
    for (PetPackGrid* cell : mComp->GeneratePetBackListInUpgrade(11)) ids.push_back(cell->mPetId);
    EXPECT_EQ((std::vector<int>{12, 14}), ids);
}

}  // namespace
