/*
 * Runs the pet pages as a stack of windows. The Enter methods hide what is on top, show a page and
 * push its type and state; going back hides the top and enters the one below it again. Game events
 * and finished tutorial steps come in through OnEvent, which opens windows, passes replies on to
 * pages or syncs the cells with the player's pet system. mCurWnd normally equals the top of
 * mWndStack; a difference marks a window entered without push. The pages live in the PanelCenter
 * registry and point back here, so OnDestroy has to unlink them.
 */
#include "PetHomeWindowComp.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "EnvelopeRecords.h"
#include "Event/Event.h"
#include "FruitBulletSystem.h"
#include "GameEvent.h"
#include "MonsterMapImpl.h"
#include "PanelCenter.h"
#include "PetDetailInfoImpl.h"
#include "PetEvents.h"
#include "PetHomeJumpCtr.h"
#include "PetHomeWindowImpl.h"
#include "PetOverviewImpl.h"
#include "PetSkillWindowImpl.h"
#include "PetSpeciesHandbookImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "ShieldDetailInfoImpl.h"
#include "SignedInPlayer.h"
#include "VeyTutorial.h"
#include "WorldHooks.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

constexpr PanelType kPanelBuyShop = PanelType_BuyShop;
constexpr PanelType kPanelMonsterMap = PanelType_MonsterMap;
constexpr PanelType kPanelPetHome = PanelType_PetHome;
constexpr PanelType kPanelSynthesis = PanelType_PetSynthesis;
constexpr PanelType kPanelHandBook = PanelType_PetSpeciesHandbook;
constexpr PanelType kPanelSummon = PanelType_PetSummon;
constexpr PanelType kPanelOverview = PanelType_PetOverview;
constexpr PanelType kPanelDetail = PanelType_PetDetailInfo;
constexpr PanelType kPanelSkill = PanelType_PetSkillWindow;
constexpr PanelType kPanelShield = PanelType_ShieldDetailInfo;
constexpr PanelType kPanelCommonHead = PanelType_PuzzleCommonHead;

// The folder of the synthesis confirmation counters must fit this, ending included.
constexpr std::size_t kLocalFolderSize = 512;

// Null covers both nobody signed in and a player without a pet system, so callers need one test.
PetSystem* Pets() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

// The pack capacity as the signed count the cells follow.
int PackCapacity(const PetSystem& pets) { return std::max(static_cast<std::int32_t>(pets.mPackCapacity), 0); }

// The code here tests for stage 2 and for stages above 2, so the 0 given without a pet system
// counts neither as being in that step nor as being past it.
int NewbieStage() {
    PetSystem* pets = Pets();
    return pets != nullptr ? static_cast<int>(pets->GetNewbieStage()) : 0;
}

// The numbers are the ones OnTutorialActionOver switches on: the overview starts 27, and the end
// of 27 opens the summon page.
void StartTutorial(int action) {
    if (VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(action);
}

// The page type of a window's page; none for the windows without one.
PanelType PageOfWnd(WndType type) {
    // LeaveWnd handles the detail pop-up and the monster map before it asks here, because each has
    // a hide method of its own.
    switch (type) {
        case kWndPetHome:
            return kPanelPetHome;
        case kWndSummon:
            return kPanelSummon;
        case kWndUpgrade:
            return kPanelSynthesis;
        case kWndHandBook:
            return kPanelHandBook;
        case kWndOverview:
            return kPanelOverview;
        case kWndSkill:
            return kPanelSkill;
        case kWndShield:
            return kPanelShield;
        default:
            return PanelType_None;
    }
}

// The page of a type while the registry holds it; never built.
template <class Page>
Page* HeldPage(PanelType type) {
    // Passing false asks for a held panel without building one. A panel of another class also ends
    // as null, through the cast.
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, false)) : nullptr;
}

// The page of a type, built when missing; no controller is set.
template <class Page>
Page* FetchPage(PanelType type) {
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, true)) : nullptr;
}

// An int carried in the event's data word itself.
int ValueOf(const Talum::Event* event) { return static_cast<int>(reinterpret_cast<std::intptr_t>(event->mData)); }

// An int the event's data points to; 0 without data.
int PointedValue(const Talum::Event* event) {
    return event->mData != nullptr ? *static_cast<const int*>(event->mData) : 0;
}

// kWndBuyShop is not a tab: it is entered again on the way back, while the three tabs are not.
bool IsShopTab(WndType type) { return type == kWndShopHeart || type == kWndShopGold || type == kWndShopDiamond; }

}  // namespace

const Talum::RTTI PetHomeWindowComp::sRTTI("PetHomeWindowComp", &Talum::GUIComponent::sRTTI);

PetHomeWindowComp::PetHomeWindowComp() : mJumpCtr(new PetHomeJumpCtr(this)) {
    char folder[kLocalFolderSize];
    // A result of 0 means the path was written. On any other result mLocalDataFolder is left as it
    // was and no folder is made.
    if (ubxGetAppDirectory("/Library/Caches/", "LocalData/", folder, sizeof folder) == 0) {
        mLocalDataFolder = folder;
        ubxCreateDirectories(folder);
    }
}

PetHomeWindowComp::~PetHomeWindowComp() {
    // SynData makes the cells with new and this object owns them; the lists from
    // GeneratePetBackListInUpgrade merely borrow them.
    for (PetPackGrid* cell : mPackGrids) delete cell;
    for (PetBattleGrid* cell : mBattleGrids) delete cell;
    for (PetSpeciesGrid* cell : mSpeciesGrids) delete cell;
    delete mJumpCtr;
    // The counters are static and outlive the controller. Without the reset, after 30 pack cells
    // the next controller's first cell would be numbered 30 and not 0.
    PetPackGrid::curPetPackGridID = 0;
    PetBattleGrid::curPetBattleGridID = 0;
}

template <class Page>
Page* PetHomeWindowComp::GetPage(PanelType type) {
    // Builds the page if the registry lacks it and renews the link on each ask, so a page built
    // late still knows its controller.
    Page* page = FetchPage<Page>(type);
    if (page == nullptr) return nullptr;
    // Settled at compile time: the map records its owner and the kind of owner through SetOwner,
    // while the other pages take a plain pointer.
    if constexpr (std::is_same_v<Page, MonsterMapImpl>) {
        page->SetOwner(this, MonsterMapOwner::kPetPages);
    } else {
        page->mController = this;
    }
    return page;
}

template <class Page>
Page* PetHomeWindowComp::VisiblePage(PanelType type) {
    Page* page = HeldPage<Page>(type);
    // A page that is hidden or not built gives null, so callers can refresh what is on screen
    // without building anything.
    return page != nullptr && page->mVisible ? page : nullptr;
}

// Fetched without linking it to this controller; BindLevelModePages sets that link.
PuzzleCommonHeadImpl* PetHomeWindowComp::GetCommonHead() { return FetchPage<PuzzleCommonHeadImpl>(kPanelCommonHead); }

// ---- Component hooks ----

void PetHomeWindowComp::OnFinalize() {
    GUIComponent::OnFinalize();
    mUpgradeInfo.Reset();
    // The cells are filled before the pages are linked, so a page reached by InitialUI finds them
    // in place.
    SynData();
    InitialUI();
}

void PetHomeWindowComp::InitialUI() {
    // A pet page the registry holds already is linked and hidden now. One it does not hold waits
    // for its first ask (GetPage links it then): the registry keeps its place in the window order
    // meanwhile, so it stacks as if built now. Every reply reaches its page through HeldPage, and
    // only the page that sent the request waits for it, so a page not built yet needs none.
    auto setUp = [this](auto* kind, PanelType type) {
        using Page = std::remove_pointer_t<decltype(kind)>;
        // Testing with HeldPage first keeps GetPage below from building: it is reached just for a
        // page that already exists.
        if (HeldPage<Page>(type) == nullptr) {
            if (PanelCenter::self != nullptr) PanelCenter::self->HoldPlace(type);
        } else if (Page* page = GetPage<Page>(type)) {
            page->Hide(false);
        }
    };
    // The null pointers carry the page class into the generic lambda and are not dereferenced. The
    // order of the calls matters, since each page without a panel yet has its place in the window
    // order held here.
    setUp(static_cast<PetOverviewImpl*>(nullptr), kPanelOverview);
    setUp(static_cast<PetHomeWindowImpl*>(nullptr), kPanelPetHome);
    setUp(static_cast<PetSynthesisImpl*>(nullptr), kPanelSynthesis);
    setUp(static_cast<PetSummonImpl*>(nullptr), kPanelSummon);
    setUp(static_cast<PetSpeciesHandbookImpl*>(nullptr), kPanelHandBook);
    setUp(static_cast<PetDetailInfoImpl*>(nullptr), kPanelDetail);
    setUp(static_cast<PetSkillWindowImpl*>(nullptr), kPanelSkill);
    setUp(static_cast<ShieldDetailInfoImpl*>(nullptr), kPanelShield);
    // The monster map too (564 controls, half a megabyte, which most visits never open), in front of
    // the pet pages, built or not; whoever builds it later (the lobby's map, the pet pages' entry)
    // finds it owned by them and hidden.
    setUp(static_cast<MonsterMapImpl*>(nullptr), kPanelMonsterMap);
    PanelCenter* pages = PanelCenter::self;
    if (pages == nullptr) return;
    if (ZoGUIControl* map = pages->HoldPlace(kPanelMonsterMap)) map->BringToFront();
    // The hook captures this object and is registered under it, so that OnDestroy can withdraw it
    // by the same key.
    pages->SetCreationHook(kPanelMonsterMap, this, [this](ZoGUIControl* built) {
        if (auto* map = ZoDynamicCast<MonsterMapImpl>(built)) {
            map->SetOwner(this, MonsterMapOwner::kPetPages);
            map->Hide(false);
        }
    });
}

void PetHomeWindowComp::OnDestroy() {
    // Only the pages the registry still holds: the others may be gone with a world switch.
    auto clear = [this](auto* page) {
        // A page that another controller has linked to itself in the meantime keeps that link.
        if (page != nullptr && page->mController == this) page->mController = nullptr;
    };
    // Withdrawn before the object goes; otherwise building the map later would call into a
    // destroyed controller.
    if (PanelCenter::self != nullptr) PanelCenter::self->ForgetCreationHooks(this);
    // HeldPage and not GetPage, since GetPage would build missing pages during teardown and link
    // them to this object again.
    auto* map = HeldPage<MonsterMapImpl>(kPanelMonsterMap);
    if (map != nullptr && map->mOwner == this) map->SetOwner(nullptr, MonsterMapOwner::kNone);
    clear(HeldPage<PetOverviewImpl>(kPanelOverview));
    clear(HeldPage<PetHomeWindowImpl>(kPanelPetHome));
    clear(HeldPage<PetSynthesisImpl>(kPanelSynthesis));
    clear(HeldPage<PetSummonImpl>(kPanelSummon));
    clear(HeldPage<PetSpeciesHandbookImpl>(kPanelHandBook));
    clear(HeldPage<PetDetailInfoImpl>(kPanelDetail));
    clear(HeldPage<PetSkillWindowImpl>(kPanelSkill));
    clear(HeldPage<ShieldDetailInfoImpl>(kPanelShield));
    GUIComponent::OnDestroy();
}

// ---- Entering windows ----

template <class Hook>
void PetHomeWindowComp::BeginEnter(WndType type, std::int32_t state, bool push, Hook hook) {
    // A window entered without push is closed by the next entry.
    if (!mWndStack.empty() && mCurWnd != mWndStack.back()) LeaveWnd(mCurWnd.type);
    // Runs after an unpushed window is closed but before mCurWnd changes, so a hook still sees the
    // previous window. EnterSummon and EnterPuzzleBuyShop depend on that to rewrite or drop the
    // previous entry.
    hook();
    mCurWnd = PetWndInfo{type, state};
    // Must come before the push: it hides the top of the stack, which after the push would be the
    // window being entered.
    HideWndBeforeEnter(mCurWnd);
    // Left off the stack, the window makes mCurWnd differ from the top, and StepBack and the next
    // entry take that difference as a window still to be closed.
    if (push) mWndStack.push_back(mCurWnd);
}

void PetHomeWindowComp::BeginEnter(WndType type, std::int32_t state, bool push) {
    BeginEnter(type, state, push, [] {});
}

void PetHomeWindowComp::ShowTutorialHead(bool toFront, bool startAction, int action) {
    // Outside the lobby flow the head comes up active and both the order and the action are
    // ignored, so no tutorial step starts here.
    if (!mFromLobby) {
        SetShowCommonHead(true);
        return;
    }
    PuzzleCommonHeadImpl* head = GetCommonHead();
    if (head == nullptr) return;
    head->Show(true);
    if (toFront) head->BringToFront();
    if (startAction) {
        StartTutorial(action);
        // The head stays inactive while the step runs. SetShowCommonHead makes it active again,
        // for example when action 37 ends or the tutorial is skipped.
        SetControlActive(head, false);
    } else {
        SetControlActive(head, true);
    }
}

void PetHomeWindowComp::EnterPetMainHome(PetHomeWndStatue state, bool push) {
    BeginEnter(kWndPetHome, state, push);
    // The selection lasts for one visit: coming back through RollBack clears it as well.
    for (PetPackGrid* cell : mPackGrids) cell->mSelected = false;
    PetHomeWindowImpl* page = GetPage<PetHomeWindowImpl>(kPanelPetHome);
    if (page == nullptr) return;
    page->mMode = state;
    page->BringToFront();
    page->Show(true);
    page->SettingShowPlay();
    // Refreshed only if Show has really made the page visible.
    if (page->mVisible) page->RefreshPetPack();
}

void PetHomeWindowComp::EnterPetDetail(PetPackGrid* cell, PetDetailWndStatue state, bool push) {
    // The entry records -1 and not the state passed in, so coming back to the details does not
    // bring that state back.
    BeginEnter(kWndPetDetail, -1, push);
    PetDetailInfoImpl* page = GetPage<PetDetailInfoImpl>(kPanelDetail);
    if (page == nullptr) return;
    page->BringToFront();
    page->Show(true);
    page->SettingShowPlay();
    page->InitButtons(state);
    // ShowWndAfterRollBack passes null because the stack keeps no cell; the page then shows its
    // details without being given one.
    if (cell != nullptr) {
        page->ShowPetDetailInfo(*cell);
    } else {
        page->ShowPetDetailInfo();
    }
    // State 5 comes from the end of action 31. The end of action 32 closes the loop by opening the
    // upgrade page for the same pet.
    if (state == 5) StartTutorial(32);
}

bool PetHomeWindowComp::EnterSummon(bool push, PetSummonImplStatue state, bool initEggs) {
    PetSystem* pets = Pets();
    // Tested before BeginEnter, so a false return leaves the stack and the visible window
    // untouched.
    if (pets == nullptr) return false;
    BeginEnter(kWndSummon, state, push, [this, pets] {
        // The overview's first tutorial step is not taken back to before the starter pet came.
        if (!pets->IsSentNewbiePet() && mCurWnd == PetWndInfo{kWndOverview, 2} && !mWndStack.empty()) {
            mWndStack.back() = PetWndInfo{kWndOverview, 0};
        }
    });
    if (PetSummonImpl* page = GetPage<PetSummonImpl>(kPanelSummon)) {
        page->mState = state;
        page->BringToFront();
        page->Show(true);
        page->SettingShowPlay();
        // Going back passes false, so the eggs are not initialised a second time.
        if (initEggs) page->InitializeEggUI();
    }
    // State 2 is the tutorial visit opened by the end of action 27; it starts action 28 when the
    // pages were entered from the lobby.
    ShowTutorialHead(false, state == 2, 28);
    return true;
}

void PetHomeWindowComp::EnterUpgrade(std::int32_t hostPetId, bool push, PetSynthesisStatue state) {
    // -1 asks for the last host, because a stack entry holds a type and a state but no pet. After
    // entering with pet 12, coming back with -1 shows pet 12 again.
    if (hostPetId == -1) {
        hostPetId = mLastUpgradeHost;
    } else {
        mLastUpgradeHost = hostPetId;
    }
    // Without the host there is nothing to show, and the window below stays as it is rather than
    // being hidden under an empty entry.
    PetPackGrid* hostCell = GetPetPackGridByPetIndentity(hostPetId);
    if (hostCell == nullptr) return;
    BeginEnter(kWndUpgrade, state, push);
    mUpgradeInfo.Initialize(hostCell->GetPetInfo(), GeneratePetBackListInUpgrade(hostPetId));
    if (PetSynthesisImpl* page = GetPage<PetSynthesisImpl>(kPanelSynthesis)) {
        page->mState = state;
        page->BringToFront();
        page->Show(true);
        page->SettingShowPlay();
        page->ShowHostPetInfo(&mUpgradeInfo);
        // The page was given mUpgradeInfo by pointer, so the host is read back from it. If it
        // holds none, the requested id is used.
        const int host = mUpgradeInfo.GetHost() != nullptr ? mUpgradeInfo.mHostPetId : hostPetId;
        // The candidates leave out the host, so they are rebuilt for the host just read, and
        // before the refresh that displays them.
        mUpgradeInfo.setpetBackList(GeneratePetBackListInUpgrade(host));
        page->RefreshPetPack();
    }
    ShowTutorialHead(false, state == 1, 33);
}

void PetHomeWindowComp::EnterPetHandBook(bool push) {
    BeginEnter(kWndHandBook, -1, push);
    if (PetSpeciesHandbookImpl* page = GetPage<PetSpeciesHandbookImpl>(kPanelHandBook)) {
        page->BringToFront();
        page->Show(true);
        page->SettingShowPlay();
    }
}

void PetHomeWindowComp::EnterBuyShop(bool push) {
    // A second request while the shop is open would push a second entry, and closing the shop
    // would then take two steps back.
    if (mCurWnd.type == kWndBuyShop) return;
    // The scene that asked for it shows its own shop over the pet pages.
    BeginEnter(kWndBuyShop, -1, push);
}

bool PetHomeWindowComp::EnterPetOverview(bool push, PetOverViewStatue state) {
    // Tested before BeginEnter, so the window below stays as it is when this returns false.
    if (SignedInPlayer() == nullptr) return false;
    BeginEnter(kWndOverview, state, push);
    if (PetOverviewImpl* page = GetPage<PetOverviewImpl>(kPanelOverview)) {
        page->mState = state;
        page->BringToFront();
        page->Show(true);
        page->SettingShowPlay();
    }
    int action = 0;
    // The state wins over the stage: state 2 starts 27 and state 3 starts 31 at any stage, while
    // another state such as 0 starts 36 at stage 2 alone. Action 0 means no tutorial step and
    // leaves the head active.
    if (state == 2) {
        action = 27;
    } else if (state == 3) {
        action = 31;
    } else if (NewbieStage() == 2) {
        action = 36;
    }
    ShowTutorialHead(true, action != 0, action);
    return true;
}

void PetHomeWindowComp::EnterMonsterMap(bool push) {
    BeginEnter(kWndMonsterMap, -1, push);
    if (MonsterMapImpl* map = GetPage<MonsterMapImpl>(kPanelMonsterMap)) {
        map->BringToFront();
        map->ControlShow(kMonsterMapBrowse);
    }
    // The map is shown without the common head. Going back to the overview brings the head up
    // again through ShowTutorialHead.
    SetShowCommonHead(false);
}

bool PetHomeWindowComp::EnterPetSkillView(bool push, bool reloadSelection) {
    if (SignedInPlayer() == nullptr) return false;
    BeginEnter(kWndSkill, -1, push);
    if (PetSkillWindowImpl* page = GetPage<PetSkillWindowImpl>(kPanelSkill)) {
        // Set before Show, so the flag is already in place when the page comes up. The way back
        // passes false, and the event and the tutorial pass true.
        page->mReloadSelection = reloadSelection;
        page->BringToFront();
        page->Show(true);
        page->SettingShowPlay();
        page->RefreshPetSkill(true);
    }
    // At stage 2 this starts action 37, whose end makes the skill page learn a skill.
    ShowTutorialHead(true, NewbieStage() == 2, 37);
    return true;
}

bool PetHomeWindowComp::EnterShieldDetail(bool push) {
    if (SignedInPlayer() == nullptr) return false;
    BeginEnter(kWndShield, -1, push);
    if (ShieldDetailInfoImpl* page = GetPage<ShieldDetailInfoImpl>(kPanelShield)) {
        page->BringToFront();
        page->Show(true);
        page->SetShowAnimPlay();
    }
    ShowTutorialHead(false, NewbieStage() == 2, 37);
    return true;
}

void PetHomeWindowComp::EnterPuzzleBuyShop(WndType tab, bool push) {
    // With the overview and the gold tab on the stack, opening the diamond tab drops gold and
    // pushes diamond. The stack stays two deep, and one step back reaches the overview.
    BeginEnter(tab, -1, push, [this] {
        // One shop tab replaces the other on the stack.
        if (IsShopTab(mCurWnd.type) && !mWndStack.empty()) mWndStack.pop_back();
    });
    // FetchPage leaves the shop's owner pointers alone; which component it answers to is set
    // elsewhere, as BindLevelModePages does.
    if (BuyShopImpl* shop = FetchPage<BuyShopImpl>(kPanelBuyShop)) {
        if (tab == kWndShopDiamond) {
            shop->OnOpenBuyDiamond();
        } else if (tab == kWndShopGold) {
            shop->OnOpenBuyCoin();
        } else if (tab == kWndShopHeart) {
            shop->OnOpenBuyHeart();
        }
    }
    SetShowCommonHead(true);
}

void PetHomeWindowComp::SetShowCommonHead(bool show, int) {
    PuzzleCommonHeadImpl* head = GetCommonHead();
    if (head == nullptr) return;
    if (!show) {
        head->Hide(true);
        return;
    }
    Player* player = SignedInPlayer();
    // No player gives activity 0, and the max below turns a negative id into 0 too, so the head is
    // not shown for a negative activity.
    const std::int32_t activity = player != nullptr ? player->GetPuzzleSystem().mCurStageID.activityId : 0;
    head->ControlShow(std::max(activity, 0));
    SetControlActive(head, true);
    head->SetHeartButton(true);
}

// ---- Going back ----

void PetHomeWindowComp::LeaveWnd(WndType type) {
    // The pop-up and the map are closed through their own methods. All the look-ups here use
    // HeldPage, so leaving a window does not build its page.
    if (type == kWndPetDetail) {
        if (auto* detail = HeldPage<PetDetailInfoImpl>(kPanelDetail)) detail->HidePetDetailInfo();
        return;
    }
    if (type == kWndMonsterMap) {
        if (auto* map = HeldPage<MonsterMapImpl>(kPanelMonsterMap)) map->ControlHide();
        return;
    }
    const PanelType pageType = PageOfWnd(type);
    // The shop windows have no page type here, so nothing is hidden for them.
    if (pageType == PanelType_None) return;
    if (ZoGUIControl* page = HeldPage<ZoGUIControl>(pageType)) page->Hide(true);
}

void PetHomeWindowComp::HideWndBeforeEnter(const PetWndInfo& window) {
    // The detail pop-up stays over the window below it.
    if (window.type == kWndPetDetail || mWndStack.empty()) return;
    // Takes the detail pop-ups on top plus the first window under them, and puts them back after
    // hiding. With overview, home and detail on the stack, entering the summon page hides detail
    // and home. The overview was already hidden when home was entered, and the stack ends as it
    // began.
    std::vector<PetWndInfo> taken;
    while (!mWndStack.empty() && mWndStack.back().type == kWndPetDetail) {
        taken.push_back(mWndStack.back());
        mWndStack.pop_back();
    }
    if (!mWndStack.empty()) {
        taken.push_back(mWndStack.back());
        mWndStack.pop_back();
    }
    for (const PetWndInfo& entry : taken) LeaveWnd(entry.type);
    // The entries were taken from the top down, so they go back in reverse to keep their order.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) mWndStack.push_back(*it);
}

void PetHomeWindowComp::StepBack() {
    // An unpushed window is closed first, and the entry under it is then closed in the same step.
    if (!mWndStack.empty() && mCurWnd != mWndStack.back()) {
        LeaveWnd(mCurWnd.type);
        mCurWnd = mWndStack.back();
    }
    if (!mWndStack.empty()) {
        // mCurWnd is not moved on: it still names the window just closed until
        // ShowWndAfterRollBack enters the next one.
        LeaveWnd(mWndStack.back().type);
        mWndStack.pop_back();
    }
}

void PetHomeWindowComp::RollBack() {
    // Comes before the normal step, so a back from a window that level mode added takes two steps
    // in one.
    AdditionProc();
    StepBack();
    ShowWndAfterRollBack(mCurWnd);
}

void PetHomeWindowComp::RollBack(const PetWndInfo& target) {
    if (!mWndStack.empty() && mCurWnd != mWndStack.back()) {
        LeaveWnd(mCurWnd.type);
        mCurWnd = mWndStack.back();
    }
    // Compares the type alone, since the event that asks for this carries no state. If the type is
    // not on the stack, the loop empties it and ShowWndAfterRollBack closes the pet pages.
    while (!mWndStack.empty() && mWndStack.back().type != target.type) {
        LeaveWnd(mCurWnd.type);
        mWndStack.pop_back();
    }
    ShowWndAfterRollBack(mCurWnd);
}

void PetHomeWindowComp::AdditionProc() {
    // Level mode opens the overview and puts home or upgrade on it at once, and one back leaves
    // both. With overview and home on the stack, this step removes home; RollBack's own step
    // removes the overview, the stack is empty and the pages close.
    if ((mAddedWnd == kWndPetHome || mAddedWnd == kWndUpgrade) && mAddedWnd == mCurWnd.type) {
        // Cleared so that the double step happens once; the same window opened later goes back one
        // step at a time.
        mAddedWnd = -1;
        StepBack();
    }
}

void PetHomeWindowComp::ShowWndAfterRollBack(const PetWndInfo&) {
    if (mWndStack.empty()) {
        // The pet pages are closed: the scene that opened them takes over again.
        SetShowCommonHead(false);
        PostPetEntityEvent(GameEvent_PetPagesClosed);
        return;
    }
    // Copied and popped because the Enter call below pushes it again; left in place, the window
    // would be on the stack twice.
    const PetWndInfo top = mWndStack.back();
    mWndStack.pop_back();
    if (SignedInPlayer() == nullptr) return;
    // Stages above 2 count as past the tutorial states listed below.
    const bool passed = NewbieStage() > 2;
    std::int32_t state = top.state;
    // Maps a tutorial state to 0 once the tutorial is passed. A summon entry with state 2 comes
    // back as 0 at stage 3, but still as 2 at stage 2, so the step is repeated.
    auto reset = [&state, passed](std::initializer_list<std::int32_t> tutorialStates) {
        if (!passed) return;
        for (std::int32_t s : tutorialStates) {
            if (state == s) state = 0;
        }
    };
    switch (top.type) {
        case kWndPetHome:
            reset({1, 2});
            EnterPetMainHome(state, true);
            break;
        case kWndPetDetail:
            reset({1, 2, 3, 5});
            // No cell is handed over, as the entry does not say which pet was shown.
            EnterPetDetail(nullptr, state, true);
            break;
        case kWndSummon:
            reset({2, 3});
            EnterSummon(true, state, false);
            break;
        case kWndUpgrade:
            reset({1, 3});
            EnterUpgrade(-1, true, state);
            break;
        case kWndHandBook:
            EnterPetHandBook(true);
            break;
        case kWndBuyShop:
            EnterBuyShop(true);
            break;
        case kWndOverview:
            // The overview comes back with 0 whatever was stored, so its tutorial states 2 and 3
            // are not replayed; at stage 2 action 36 can still start.
            EnterPetOverview(true, 0);
            break;
        case kWndMonsterMap:
            EnterMonsterMap(true);
            break;
        case kWndSkill:
            EnterPetSkillView(true, false);
            break;
        case kWndShield:
            EnterShieldDetail(true);
            break;
        default:
            // The shop tabs are not re-entered.
            break;
    }
}

// ---- Model mirror and look-ups ----

void PetHomeWindowComp::SynData() {
    PetSystem* pets = Pets();
    if (pets == nullptr) return;
    const int capacity = PackCapacity(*pets);
    // One cell for each place in the pack: capacity 30 with 12 pets gives 12 cells with a pet and
    // 18 with -1.
    for (int i = 0; i < capacity; ++i) {
        PetInfo* pet = i < pets->GetPetCount() ? pets->GetPetInfoByIndex(i) : nullptr;
        const std::int32_t petId = pet != nullptr ? pet->petId : -1;
        // Existing cells are reused and just get a new id, so pointers to them that pages or lists
        // hold stay valid. Cells past a reduced capacity are kept too, and GetPetPackGridByIndex
        // hides them.
        if (i < static_cast<int>(mPackGrids.size())) {
            mPackGrids[i]->mPetId = petId;
        } else {
            mPackGrids.push_back(new PetPackGrid(petId));
        }
    }
    const PetAttackQueue& queue = pets->GetAttackQueue();
    for (int i = 0; i < queue.GetSlotCount(); ++i) {
        // The position is used as the slot id. An id the queue does not have gives -1, an empty
        // cell.
        const std::int32_t petId = queue.GetSlotInfo(i).petId;
        if (i < static_cast<int>(mBattleGrids.size())) {
            mBattleGrids[i]->mPetId = petId;
        } else {
            mBattleGrids.push_back(new PetBattleGrid(petId));
        }
    }
    const int species = pets->GetPetSpeciesCount();
    for (int i = 0; i < species; ++i) {
        PetSpecies* entry = pets->GetPetSpeciesByIndex(i);
        // Type 0 marks a missing entry, which HasPetSpecies rejects.
        const PetTypeID type = entry != nullptr ? entry->typeId : 0;
        if (i < static_cast<int>(mSpeciesGrids.size())) {
            // The last ranking has shuffled the cells, so each one may get a different species
            // now. That is why the whole range is written again before it is sorted.
            mSpeciesGrids[i]->mType = type;
        } else {
            mSpeciesGrids.push_back(new PetSpeciesGrid(type));
        }
    }
    // Cells beyond a shrunken species table keep their old values outside the sorted range.
    RankPetSpecies(mSpeciesGrids, 0, species - 1);
}

void PetHomeWindowComp::RefreshPetHomeWnd(WndType type) {
    // Works on visible pages alone; a window that is hidden or has no case here is left as it is.
    switch (type) {
        case kWndPetHome:
            if (auto* page = VisiblePage<PetHomeWindowImpl>(kPanelPetHome)) page->RefreshPetPack();
            break;
        case kWndUpgrade:
            if (auto* page = VisiblePage<PetSynthesisImpl>(kPanelSynthesis)) page->RefreshPetPack();
            break;
        case kWndOverview:
            if (auto* page = VisiblePage<PetOverviewImpl>(kPanelOverview)) page->InitOverviewPetBattleGrid();
            break;
        case kWndSkill:
            if (auto* page = VisiblePage<PetSkillWindowImpl>(kPanelSkill)) page->RefreshPetSkill(true);
            break;
        case kWndShield:
            if (auto* page = VisiblePage<ShieldDetailInfoImpl>(kPanelShield)) page->RefreshShieldUI(false);
            break;
        default:
            break;
    }
}

PetPackGrid* PetHomeWindowComp::GetPetPackGridByIndex(int index) {
    PetSystem* pets = Pets();
    const int capacity = pets != nullptr ? PackCapacity(*pets) : 0;
    // Both limits are needed: after a reduction there are more cells than capacity, and after an
    // increase there are fewer until the next SynData.
    if (index < 0 || index >= capacity || index >= static_cast<int>(mPackGrids.size())) return nullptr;
    return mPackGrids[static_cast<std::size_t>(index)];
}

PetPackGrid* PetHomeWindowComp::GetPetPackGridByPetIndentity(int petId) {
    for (PetPackGrid* cell : mPackGrids) {
        // Compared through the owned pet and not through the cell's stored id, so -1 does not
        // match an empty cell and a pet that is gone is not found.
        const PetInfo* pet = cell->GetPetInfo();
        if (pet != nullptr && pet->petId == petId) return cell;
    }
    return nullptr;
}

PetBattleGrid* PetHomeWindowComp::GetPetBattleGridByIndex(int index) {
    // The slot count is read from the model now, while the cells date from the last SynData, so
    // the index is held to both.
    if (index < 0 || index >= GetPetBattleGridCapacity() || index >= static_cast<int>(mBattleGrids.size())) {
        return nullptr;
    }
    return mBattleGrids[static_cast<std::size_t>(index)];
}

PetBattleGrid* PetHomeWindowComp::GetPetBattleGridByPetIndentity(int petId) {
    for (PetBattleGrid* cell : mBattleGrids) {
        // An empty slot has no pet and is skipped, so asking for -1 gives null.
        const PetInfo* pet = cell->GetPetInfo();
        if (pet != nullptr && pet->petId == petId) return cell;
    }
    return nullptr;
}

PetSpeciesGrid* PetHomeWindowComp::GetPetSpeciesGridByIndex(int index) {
    if (index < 0 || index >= GetSpeciesTotal() || index >= static_cast<int>(mSpeciesGrids.size())) return nullptr;
    return mSpeciesGrids[static_cast<std::size_t>(index)];
}

std::vector<PetPackGrid*> PetHomeWindowComp::GeneratePetBackListInUpgrade(int hostPetId) {
    std::vector<PetPackGrid*> candidates;
    for (PetPackGrid* cell : mPackGrids) {
        // Empty cells and the host itself cannot be candidates. With pets 3, 5 and 8 in the pack,
        // host 3 and pet 5 in an attack slot, the result is just the cell of pet 8.
        if (!cell->HasPet() || cell->mPetId == hostPetId) continue;
        // Queued pets are looked up in the battle cells, so the answer is as fresh as the last
        // SynData.
        const bool queued = std::any_of(mBattleGrids.begin(), mBattleGrids.end(), [cell](const PetBattleGrid* slot) {
            return slot->HasPet() && slot->mPetId == cell->mPetId;
        });
        // The list borrows the cells; the controller goes on owning them.
        if (!queued) candidates.push_back(cell);
    }
    return candidates;
}

void PetHomeWindowComp::RankPetSpecies(std::vector<PetSpeciesGrid*>& cells, int first, int last) {
    // Ends the recursion and also takes empty input: with no species SynData passes last as -1.
    if (first < 0 || last < 0 || cells.empty() || first >= last) return;
    if (last >= static_cast<int>(cells.size())) return;
    // Orders by star level, then base attack, then type id, all ascending: 2 stars with attack 50
    // come before 3 stars with attack 10. A cell without a species counts as 0 stars and 0 attack.
    // The type id settles ties, so different species get a fixed order.
    auto before = [](const PetSpeciesGrid* a, const PetSpeciesGrid* b) {
        const PetSpecies* x = a->GetPetSpecies();
        const PetSpecies* y = b->GetPetSpecies();
        const int starA = x != nullptr ? x->starLevel : 0;
        const int starB = y != nullptr ? y->starLevel : 0;
        if (starA != starB) return starA < starB;
        const int attackA = x != nullptr ? x->baseAttack : 0;
        const int attackB = y != nullptr ? y->baseAttack : 0;
        if (attackA != attackB) return attackA < attackB;
        return a->mType < b->mType;
    };
    // The last cell is the pivot and stays in place during the loop. Star levels 3, 1, 2 become 1,
    // 3, 2 in the loop and 1, 2, 3 after the final swap.
    const PetSpeciesGrid* pivot = cells[static_cast<std::size_t>(last)];
    int k = first;
    for (int j = first; j < last; ++j) {
        // Cells from first up to but not including k rank before the pivot; each swap adds one to
        // them.
        if (before(cells[static_cast<std::size_t>(j)], pivot)) {
            std::swap(cells[static_cast<std::size_t>(j)], cells[static_cast<std::size_t>(k)]);
            ++k;
        }
    }
    // Puts the pivot at k, its final place, with the lower cells on its left.
    std::swap(cells[static_cast<std::size_t>(k)], cells[static_cast<std::size_t>(last)]);
    // Both calls leave out the pivot, so the ranges shrink and the recursion ends. With first and
    // k both 0 the left range ends at -1, which the first test turns away.
    RankPetSpecies(cells, first, k - 1);
    RankPetSpecies(cells, k + 1, last);
}

// ---- Queries ----

int PetHomeWindowComp::GetPackPetsCnt() {
    PetSystem* pets = Pets();
    // Pets beyond the capacity have no cell, so 40 owned pets with capacity 30 count as 30.
    return pets != nullptr ? std::min(pets->GetPetCount(), PackCapacity(*pets)) : 0;
}

int PetHomeWindowComp::GetSpeciesTotal() {
    PetSystem* pets = Pets();
    // Also the upper limit for GetPetSpeciesGridByIndex; without a pet system the 0 makes each
    // index invalid there.
    return pets != nullptr ? pets->GetPetSpeciesCount() : 0;
}

int PetHomeWindowComp::GetPetBattleGridCapacity() {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetAttackQueue().GetSlotCount() : 0;
}

int PetHomeWindowComp::GetFruitLevel() {
    Player* player = SignedInPlayer();
    // This and the fruit getters below read the player's model on each call. Their 0 can also mean
    // that nobody is signed in.
    return player != nullptr ? player->GetFruitBulletSystem().mLevel : 0;
}

int PetHomeWindowComp::GetFruitAttackPower() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetFruitBulletSystem().GetFruitAttackPower() : 0;
}

int PetHomeWindowComp::GetFruitNextLevelAP() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetFruitBulletSystem().mNextAttackPower : 0;
}

int PetHomeWindowComp::GetFruitNextLevelCost() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetFruitBulletSystem().mNextCost : 0;
}

bool PetHomeWindowComp::GetIsCurMaxLevel() {
    Player* player = SignedInPlayer();
    // Nobody signed in gives false, the same answer as a level that can still rise.
    return player != nullptr && player->GetFruitBulletSystem().IsTopLevel();
}

// ---- Game events ----

void PetHomeWindowComp::BindLevelModePages() {
    // Makes ShowTutorialHead take its plain path, so the windows entered from level mode show the
    // head without starting tutorial steps.
    mFromLobby = false;
    if (PuzzleCommonHeadImpl* head = GetCommonHead()) {
        // Head and shop are shared between several components. One of the four owner pointers is
        // set and the other three are cleared, so a former owner is not left in place.
        head->mPetHomeWindowComp = this;
        head->mPuzzleWindowComp = nullptr;
        head->mMainWindowComp = nullptr;
        head->mAccountsComp = nullptr;
    }
    if (BuyShopImpl* shop = FetchPage<BuyShopImpl>(kPanelBuyShop)) {
        shop->mPetHomeWindowComp = this;
        shop->mMainWindowComp = nullptr;
        shop->mPuzzleWindowComp = nullptr;
        shop->mAccountsComp = nullptr;
        shop->mOpenPage = BuyShopImpl::kPageNone;
    }
}

void PetHomeWindowComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    // The ids below belong to entity events; another kind could carry the same number with a
    // different meaning. The base class has already had the event by now.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    // The data word has two forms. For some ids it is the number itself, read by ValueOf; for
    // others it points to the number, read by PointedValue. A case must use the form its sender
    // uses, or it would follow a number as an address.
    switch (event->mID) {
        case GameEvent_BattleStarted:
            // An empty stack means the pet pages are closed, and the battle was then not started
            // from them.
            if (!mWndStack.empty()) {
                // Stored before EnterGame, so the battle id is in place when the game scene is
                // entered.
                if (PlayerData::self != nullptr) PlayerData::self->userGameVO.battleId = PointedValue(event);
                if (WorldHooks::Get() != nullptr) {
                    WorldHooks::Get()->EnterGame();
                }
            }
            break;
        case GameEvent_BattleStartFailed:
            // The reply concerns the summon page's tutorial visit, state 2, and is ignored in
            // another window.
            if (!mWndStack.empty() && mCurWnd == PetWndInfo{kWndSummon, 2}) {
                if (auto* page = GetPage<PetSummonImpl>(kPanelSummon))
                    page->StartBattleForNoviceFail(PointedValue(event));
            }
            break;
        case GameEvent_TutorialActionOver:
            // Without data the event is ignored, not read as action 0.
            if (event->mData != nullptr) OnTutorialActionOver(PointedValue(event));
            break;
        case GameEvent_PetSummoned:
            SummonPetSuccess(ValueOf(event));
            break;
        case GameEvent_PetSummonFailed:
            SummonPetFailure(ValueOf(event));
            break;
        case GameEvent_PetBatchSummoned:
            // Synced before the result is handed on, so the new pets have their cells by then.
            SynData();
            SummonBatchPetSuccess(static_cast<PkgCS::CSPetBatchSummonRes*>(event->mData));
            break;
        case GameEvent_PetBatchSummonFailed:
            SummonBatchPetFailure(ValueOf(event));
            break;
        case GameEvent_PetChanged:
        case GameEvent_PetQueueChanged:
            SynData();
            break;
        case GameEvent_PetEquipped:
            // The reply names no pet, so the one waiting to be equipped is looked up in the battle
            // cells. This case does not sync them itself, so the queue change has to reach SynData
            // first.
            if (GetPetBattleGridByPetIndentity(mPendingEquipPet) != nullptr) EquitPetSuccess(mPendingEquipPet);
            break;
        case GameEvent_PetEquipFailed:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(2);
            break;
        case GameEvent_FruitLevelUp:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdFruitLevelUpReq);
            if (auto* page = GetPage<PetOverviewImpl>(kPanelOverview)) page->ShowFruitUpgradeAni();
            break;
        case GameEvent_FruitLevelUpFailed:
            FruitBulletLevelUpFail(ValueOf(event));
            break;
        case GameEvent_PetSkillLearnt:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdLearnPetSkillReq);
            if (auto* page = GetPage<PetSkillWindowImpl>(kPanelSkill)) page->LearnPetSkillSuccess(ValueOf(event));
            break;
        case GameEvent_PetSkillLearnFailed:
            LearnPetSkillFailure(ValueOf(event));
            break;
        case GameEvent_PetSkillGridsChanged:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdPetSkillGridChangeReq);
            if (auto* page = GetPage<PetSkillWindowImpl>(kPanelSkill)) page->ExPetSkillListSuccess();
            break;
        case GameEvent_PetSkillGridChangeFailed:
            ExPetSkillListFailure(ValueOf(event));
            break;
        case GameEvent_PetSkillUpgraded: {
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdAssignPetSkillUpReq);
            // The data points to two ints side by side, both passed on to the page; without data
            // both become 0.
            const int* values = static_cast<const int*>(event->mData);
            if (auto* page = GetPage<PetSkillWindowImpl>(kPanelSkill)) {
                page->UpgradePetSkillSuccess(values != nullptr ? values[0] : 0, values != nullptr ? values[1] : 0);
            }
            break;
        }
        case GameEvent_PetSkillUpgradeFailed:
            UpgradePetSkillFailure(ValueOf(event));
            break;
        case GameEvent_PetHomeFromLobby:
        case GameEvent_PetHomeFromResult:
            // Lets ShowTutorialHead start tutorial steps. It must be set before the overview is
            // entered, because that entry already reads it.
            mFromLobby = true;
            EnterPetOverview(true, 0);
            break;
        case GameEvent_PetSkillMatchMarkSet:
        case GameEvent_PetSkillMatchMarkCleared:
            if (auto* page = GetPage<PetSkillWindowImpl>(kPanelSkill))
                page->mMatch = event->mID == GameEvent_PetSkillMatchMarkSet;
            break;
        case GameEvent_PetHomeFromLevelMode:
            BindLevelModePages();
            // The data serves as a plain flag here: its value is not read, just whether there is
            // any.
            if (event->mData != nullptr) {
                if (auto* page = GetPage<PetOverviewImpl>(kPanelOverview)) page->PlayFruitLevelUpBtnAnim();
            }
            EnterPetOverview(true, 0);
            break;
        case GameEvent_PetChangeFromLevelMode:
            BindLevelModePages();
            // Tells AdditionProc that home was opened on top by this event, so the first back from
            // it leaves the pet pages altogether.
            mAddedWnd = kWndPetHome;
            // The overview goes in first, so home ends up above it on the stack.
            EnterPetOverview(true, 0);
            EnterPetMainHome(0, true);
            break;
        case GameEvent_PetEvolutionFromLevelMode: {
            BindLevelModePages();
            mAddedWnd = kWndUpgrade;
            EnterPetOverview(true, 0);
            // The lead is the pet in slot 0. An empty slot or a missing cell gives -1, which makes
            // EnterUpgrade fall back on its last host.
            PetBattleGrid* lead = GetPetBattleGridByIndex(0);
            EnterUpgrade(lead != nullptr ? lead->mPetId : -1, true, 0);
            break;
        }
        case GameEvent_SynthesisStep:
            if (auto* page = GetPage<PetSynthesisImpl>(kPanelSynthesis)) page->OnFirstUpgradeHeadClick();
            break;
        case GameEvent_PetPagesShopOpening:
            EnterBuyShop(true);
            break;
        case GameEvent_BackToPets:
            RollBack();
            break;
        case GameEvent_PetSynthesized: {
            // The sender owns the list, which is valid during the call; without data an empty list
            // is passed on.
            const auto* consumed = static_cast<const std::vector<int>*>(event->mData);
            PetSynthesisSuccess(consumed != nullptr ? *consumed : std::vector<int>());
            break;
        }
        case GameEvent_SynthesisAnimEnded:
            PetSynthesisSuccessForUI();
            break;
        case GameEvent_PetSynthesisFailed:
            PetSynthesisFail(ValueOf(event));
            break;
        case GameEvent_PetBack:
            // With the pages already closed a back is ignored; otherwise RollBack would announce
            // the closing again.
            if (!mWndStack.empty()) {
                if (event->mData != nullptr) {
                    // The data points to the window type to go back to. The -1 is a filler, as
                    // that RollBack compares types alone.
                    RollBack(PetWndInfo{PointedValue(event), -1});
                } else {
                    RollBack();
                }
            }
            break;
        case GameEvent_HideDetail:
            if (auto* page = GetPage<PetDetailInfoImpl>(kPanelDetail)) page->HidePetDetailInfo();
            break;
        case GameEvent_PetShieldUpgradeAnswered:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdShieldUpgradeReq);
            break;
        case GameEvent_PetShieldUpgraded:
            // One page plays the animation: the overview if it is visible, else the shield page if
            // that one is.
            if (auto* overview = VisiblePage<PetOverviewImpl>(kPanelOverview)) {
                overview->ShowShieldUpgradeAni();
            } else if (auto* shield = VisiblePage<ShieldDetailInfoImpl>(kPanelShield)) {
                shield->ShowShieldUpgradeAni();
            }
            break;
        case GameEvent_PetShieldUpgradeFailed:
            if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(PkgCS::kCmdShieldUpgradeReq);
            // Only a page that was opened sent the request and waits for its button.
            if (auto* page = HeldPage<PetOverviewImpl>(kPanelOverview)) page->SetButtonEnable(true);
            if (auto* page = HeldPage<ShieldDetailInfoImpl>(kPanelShield)) page->SetButtonEnable(true);
            break;
        case GameEvent_TutorialSkipped:
            if (auto* summon = VisiblePage<PetSummonImpl>(kPanelSummon)) {
                // The page may be on screen when the skip comes, so its tutorial state is cleared
                // in place instead of entering the window again.
                summon->mState = 0;
                summon->ChangeVisibleInSummon(true);
            }
            if (auto* overview = VisiblePage<PetOverviewImpl>(kPanelOverview)) overview->InitOverviewPetBattleGrid();
            // A running step may have left the head inactive; this makes it active again.
            SetShowCommonHead(true);
            break;
        case GameEvent_PetSkillOpen:
            EnterPetSkillView(true, true);
            break;
        case GameEvent_PetSummonOpen:
            EnterSummon(true, 0, true);
            break;
        default:
            break;
    }
}

// ---- Tutorial steps ----

void PetHomeWindowComp::OnTutorialActionOver(int action) {
    // Each finished action opens the window that starts the next one: 26 opens the overview, which
    // starts 27; 27 opens the summon page, which starts 28. Later 30 leads through the overview to
    // 31, the details to 32 and the upgrade to 33. From 35 the overview starts 36 at stage 2, and
    // the skill page then starts 37.
    switch (action) {
        case 26:
            EnterPetOverview(true, 2);
            break;
        case 27:
            EnterSummon(true, 2, true);
            break;
        case 28:
        case 29:
            if (auto* page = GetPage<PetSummonImpl>(kPanelSummon)) page->OnFirstSummonPageA();
            break;
        case 30:
            EnterPetOverview(true, 3);
            break;
        case 31:
        case 32: {
            PetBattleGrid* lead = GetPetBattleGridByIndex(0);
            // Without a pet in slot 0 there is nothing to show, and the chain stops here.
            if (lead == nullptr || !lead->HasPet()) break;
            if (action == 31) {
                // Entered without push, so the upgrade window that follows action 32 closes the
                // pop-up and going back does not return to it.
                EnterPetDetail(GetPetPackGridByPetIndentity(lead->mPetId), 5, false);
            } else {
                EnterUpgrade(lead->mPetId, true, 1);
            }
            break;
        }
        case 33:
            if (auto* page = GetPage<PetSynthesisImpl>(kPanelSynthesis)) page->OnFirstUpgradePageA();
            // The step is over, so the entry becomes a plain upgrade visit and going back to it
            // does not start action 33 again. mCurWnd and the top entry change together; if they
            // differed, the next entry would take the window for an unpushed one.
            if (!mWndStack.empty() && mCurWnd == mWndStack.back() && mCurWnd == PetWndInfo{kWndUpgrade, 1}) {
                mCurWnd = PetWndInfo{kWndUpgrade, 0};
                mWndStack.back() = mCurWnd;
            }
            break;
        case 35:
            EnterPetOverview(true, 0);
            break;
        case 36:
            EnterPetSkillView(true, true);
            break;
        case 37:
            // The skill page left the head inactive when it started this action, so it is made
            // active before the skill is learnt.
            SetShowCommonHead(true);
            if (auto* page = GetPage<PetSkillWindowImpl>(kPanelSkill)) page->LearnSkill(true);
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
