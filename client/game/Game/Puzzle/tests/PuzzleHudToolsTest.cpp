// The level HUD's tool bar, tool buy page, buy-moves page and pause panel, on the real layout with
// the game headless; purchases go through the request hub to the fake game server on loopback.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FakeGameServer.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "HubTestSupport.h"
#include "IconPicture.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleGameManager.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "VeyUI_PuzzleBinder.h"
#include "WorldLoader.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoSocketManager.h"

namespace {

using VeyGame::PuzzleGameUIImpl;
using VeyGame::SingleCommonToolUIModel;
using VeyGame::ToolPrice;

constexpr std::int64_t kNow = 1800000000;  // the server clock of the tests
constexpr VeyGame::PanelType kHudPage = VeyGame::PanelType_PuzzleGameUI;
constexpr VeyGame::PanelType kShopPage = VeyGame::PanelType_BuyShop;

// One game event as seen by a probe: its id and, for the answers and payloads the tests read, the
// int or bool it pointed to.
struct Seen {
    std::int32_t id;
    std::int32_t value;
};

// Answers the level manager's queries for the HUD (tool state, input allowed) and records the
// other events the HUD posts to the entity manager.
class ManagerProbe : public Talum::Component {
public:
    inline static const Talum::RTTI sRTTI{"HudManagerProbe", &Talum::Component::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ManagerProbe(); }
    std::uint32_t GetFamily() const override { return 15; }
    void OnEvent(Talum::Event* event) override {
        if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
        if (event->mID == VeyGame::EVENT_PUZZLE_QUERY_TOOL_STATE && event->mData != nullptr) {
            *static_cast<std::int32_t*>(event->mData) = toolState;
            return;
        }
        if (event->mID == VeyGame::EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE && event->mData != nullptr) {
            *static_cast<bool*>(event->mData) = inputAllowed;
            return;
        }
        std::int32_t value = 0;
        if (event->mID == VeyGame::EVENT_PUZZLE_TOOL_BUTTON && event->mData != nullptr) {
            value = *static_cast<std::int32_t*>(event->mData);
            // A tool waiting for its target backs out on a button, as the tool states do.
            if (backsOut && toolState >= 0 && toolState < 3) toolState = 3;
        }
        seen.push_back({event->mID, value});
    }
    std::int32_t toolState = -1;
    bool inputAllowed = true;
    // Whether a waiting tool backs out on a tool button (one whose item is already asked for keeps it).
    bool backsOut = false;
    std::vector<Seen> seen;
};

// Records the game events that reach it (those of the AI manager and, as a component of the probe
// entity, those of the entity manager); the clock switch with its flag.
class AIProbe : public Talum::AIComponent {
public:
    inline static const Talum::RTTI sRTTI{"HudAIProbe", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AIProbe(); }
    void OnEvent(Talum::Event* event) override {
        Talum::AIComponent::OnEvent(event);
        if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
        std::int32_t value = 0;
        if (event->mID == VeyGame::EVENT_PUZZLE_CLOCK_SWITCH && event->mData != nullptr)
            value = *static_cast<bool*>(event->mData) ? 1 : 0;
        seen.push_back({event->mID, value});
    }
    std::vector<Seen> seen;
};

// The value of the last event of that id; -1 when none came.
std::int32_t Last(const std::vector<Seen>& seen, std::int32_t id) {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->id == id) return it->value;
    return -1;
}

int Count(const std::vector<Seen>& seen, std::int32_t id) {
    int n = 0;
    for (const Seen& s : seen) n += s.id == id ? 1 : 0;
    return n;
}

std::vector<std::int32_t> Ids(const std::vector<Seen>& seen) {
    std::vector<std::int32_t> ids;
    for (const Seen& s : seen) ids.push_back(s.id);
    return ids;
}

std::string Text(const ZoGUIControl* label) {
    const auto* l = ZoDynamicCast<const ZoGUILabel>(label);
    return l != nullptr ? l->GetTextA() : "<no label>";
}

bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

// The HUD page of a signed-in player, shown as a stage shows it, with the level tools 4 to 9 (after
// a timed-mode prop that the bar skips) and their shop rows.
class HudTools : public GameTest::GameRun {
public:
    void SetUp() override {
        GameRun::SetUp();
        VeyGame::VeyGameConfig* tables = Tables();
        tables->puzzleProps = {{101, 100300, 100310, 99, 0, 3}};
        for (int kind = 4; kind <= 9; ++kind) tables->puzzleProps.push_back({kind, 0, 0, 99, 1, kind == 5 ? 1 : 3});
        tables->puzzleShopProps = {{1, 4, 1, {1, 3, 10}, {10, 30, 90}}, {2, 5, 1, {1, 3, 0}, {12, 33, 0}}};
        tables->puzzleBuySteps.clear();
        tables->puzzleBuySteps[0] = {{0, 1, 30, 5}, {0, 1, 60, 5}};
        tables->puzzleBuySteps[3] = {{3, 0, 500, 15}};
        VeyGame::PuzzleGameData::GetInstance()->Reset();

        VeyGame::Player::SetDeviceClock([]() -> std::int64_t { return 0; });
        auto* player = new VeyGame::Player();
        player->ComputerServerOffsetTime(kNow);
        player->SetDiamond(100);
        player->SetGold(1000);
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);

        mServer = std::make_unique<FakeGameServer>();
        ASSERT_TRUE(mServer->Started());
        ZoCSSocketService::GetInstance()->SetHostInfoVec({ZoHostInfo("127.0.0.1", mServer->Port(), 20)});
        ZoCSSocketService::GetInstance()->mOpenId = "PLAYER0001";
        VeyGame::CvPlatformUtil::GetIns()->SetToken(VeyGame::kTokenAccess, "access-1", 1700000000, false);

        // The start's world load settles first: it drops the entities and the pages its world
        // does not list.
        for (int i = 0; i < 3; ++i) Frame();
        Talum::EntityManager* entities = Talum::EntityManager::self;
        auto* probes = new Talum::Entity(entities->GenerateEntityID(), "HudProbes", nullptr);
        mManager = new ManagerProbe();
        mAI = new AIProbe();
        ASSERT_TRUE(probes->AddComponent(mManager));
        ASSERT_TRUE(probes->AddComponent(mAI));
        ASSERT_TRUE(entities->AddEntity(probes));  // goes live at once

        mPage = ZoDynamicCast<PuzzleGameUIImpl>(VeyGame::PanelCenter::self->GetPanel(kHudPage, true));
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        mPage->mGameUIComp = &mComp;
        mComp.mPage = mPage;
        mPage->Show(false);
        Clear();
    }
    void TearDown() override {
        if (mPage != nullptr) mPage->mGameUIComp = nullptr;
        mComp.mPage = nullptr;
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
        GameRun::TearDown();
        mServer.reset();
        VeyGame::Player::SetDeviceClock(nullptr);
    }

    static VeyGame::VeyGameConfig* Tables() { return VeyGame::ConfigCenter::self->GetVeyGameConfig(); }
    static VeyGame::PuzzleSystem& Puzzle() { return VeyGame::SignedInPlayer()->GetPuzzleSystem(); }
    static void SetClock(std::int64_t serverTime) {
        static std::int64_t device = 0;
        device = serverTime - kNow;
        VeyGame::Player::SetDeviceClock([]() -> std::int64_t { return device; });
    }
    // A discount activity of the level mode that runs now. The level world keeps the first entry
    // of a key, so the clock moves on past the earlier announcements, which then end and go.
    static void Discount(int type, int key1, int key2, int percent, bool replace = true) {
        static std::int64_t now = kNow;
        if (replace) {
            now += 1000;
            SetClock(now);
        }
        PkgCS::CSOperaActivityInfoNtf ntf{};
        ntf.activityCount = 1;
        PkgCS::OperaActivityInfo& entry = ntf.activities[0];
        entry.startTime = static_cast<std::uint64_t>(now - 100);
        entry.endTime = static_cast<std::uint64_t>(now + 100);
        entry.activityType = static_cast<std::uint32_t>(type);
        entry.targetId = static_cast<std::uint32_t>(key1);
        entry.extraKey = static_cast<std::uint32_t>(key2);
        entry.discount = static_cast<std::uint32_t>(percent);
        Puzzle().RefreshActivityDiscountData(ntf);
    }
    // A limited offer (activity kind 114) of a tool's row.
    static void LimitedOffer(int propId, int row, std::uint64_t end, int quantity, int price) {
        // Words in order: the prop, quantity, price, the row.
        PkgCS::CSOperaActivityInfoNtf ntf{};
        ntf.activityCount = 1;
        PkgCS::OperaActivityInfo& offer = ntf.activities[0];
        offer.startTime = kNow - 60;
        offer.endTime = end;
        offer.activityType = 114;
        offer.targetId = static_cast<std::uint32_t>(propId);
        offer.discount = static_cast<std::uint32_t>(quantity);
        offer.extraKey = static_cast<std::uint32_t>(price);
        offer.value5 = static_cast<std::uint32_t>(row);
        Puzzle().RefreshActivityDiscountData(ntf);
    }
    // The player owns count of a tool kind and nothing else.
    // The stage holds count gift items of a kind and none of the others.
    static void SetGift(int kind, int count) {
        VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
        data->ClearStageGiftItemData();
        data->AddStageGiftItem(kind, count);
    }
    static void SetOwned(int kind, int count) {
        PkgCS::stageitemdata items{};
        items.itemCountsCount = 10;
        items.itemCounts[kind - 1] = static_cast<std::uint32_t>(count);
        VeyGame::SignedInPlayer()->SetStageItemData(items);
    }

    void Clear() {
        mManager->seen.clear();
        mAI->seen.clear();
    }
    void Click(ZoGUIControl* sender) {
        ASSERT_NE(nullptr, sender);
        ZoGUIEventArgs args(sender, 0, 0);
        mPage->OnEventButtonClick(args);
    }
    SingleCommonToolUIModel& Slot(int kind) { return mPage->m_Tools.at(static_cast<std::size_t>(kind - 4)); }
    ZoGUIControl* BuyTool(int row) { return mPage->m_ToolPrices.at(static_cast<std::size_t>(row - 1)).buy; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
            ASSERT_EQ(mPage, VeyGame::PanelCenter::self->GetPanel(kHudPage, false)) << "the page stays";
        }
    }
    // The packages of a command the server has received, unpacked, oldest first.
    std::vector<std::unique_ptr<PkgCS::CSPKG>> Received(std::uint32_t command) const {
        return mServer->ReceivedOf(command);
    }
    // Pumps the frames until the server has received one more package of that command than the
    // test took before; that package, or null when none came.
    std::unique_ptr<PkgCS::CSPKG> Request(std::uint32_t command) {
        std::size_t& taken = mTaken[command];
        for (int i = 0; i < 400; ++i) {
            auto packages = Received(command);
            if (packages.size() > taken) {
                taken = packages.size();
                return std::move(packages.back());
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return nullptr;
    }
    // Whether a new package of that command reaches the server within 20 frames.
    bool Sent(std::uint32_t command) {
        for (int i = 0; i < 20; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const std::size_t count = Received(command).size();
        const bool sent = count > mTaken[command];
        mTaken[command] = count;
        return sent;
    }
    // The level map was asked for, now or after the switch under way.
    VeyGame::WorldLoader& World() const { return Loader(); }
    bool LeaveRequested() const {
        const VeyGame::WorldLoader& loader = World();
        if (loader.GetPendingType() == VeyGame::LOAD_PUZZLEWINDOW) return true;
        for (const VeyGame::WorldLoaderInfo& task : loader.GetTasks())
            if (task.mLoadType == VeyGame::LOAD_PUZZLEWINDOW) return true;
        return false;
    }
    VeyGame::BuyShopImpl* Shop() {
        return ZoDynamicCast<VeyGame::BuyShopImpl>(VeyGame::PanelCenter::self->GetPanel(kShopPage, false));
    }

    std::unique_ptr<FakeGameServer> mServer;
    std::map<std::uint32_t, std::size_t> mTaken;
    ManagerProbe* mManager = nullptr;
    AIProbe* mAI = nullptr;
    VeyGame::PuzzleGameUIComp mComp;
    PuzzleGameUIImpl* mPage = nullptr;
    // The page's controls as its description names them, to read what it shows.
    VeyGame::VeyUI_PuzzleBinder mShown;
};

// ---- The tool bar ----

TEST_F(HudTools, SlotsFollowTheLevelToolsAndTheirIconFramesTheirState) {
    ASSERT_EQ(6u, mPage->m_Tools.size()) << "the timed-mode prop has no slot";
    ASSERT_EQ(6u, mPage->mToolEnabled.size());
    for (int kind = 4; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(std::to_string(kind), Slot(kind).tool->mUserText);
        mPage->OnEnableTool(kind);
        EXPECT_EQ(static_cast<std::uint32_t>(2 * (kind - 4)), Slot(kind).toolIcon->mIndex);
        EXPECT_TRUE(Visible(Slot(kind).tool));
        EXPECT_FALSE(Visible(Slot(kind).noUse));
        // The slot shows its tool drawn as what it is, at the size the slot shows it.
        constexpr VeyGame::IconId kIcons[] = {VeyGame::kIconToolHammer,       VeyGame::kIconToolSwap,
                                              VeyGame::kIconToolSpecialPiece, VeyGame::kIconToolRearrange,
                                              VeyGame::kIconToolRollback,     VeyGame::kIconToolThreeSteps};
        const std::vector<ZoGUIFrameRefWrap>& icon = Slot(kind).toolIcon->mBackFrames;
        ASSERT_EQ(1u, icon.size());
        EXPECT_EQ(static_cast<std::uint32_t>(kIcons[kind - 4]), icon[0].mFrame.mFrameID);
        EXPECT_EQ(Slot(kind).toolIcon->GetOwnRealRTAbs().Width(), icon[0].mFrame.GetFrameBounding().Width());
        EXPECT_FLOAT_EQ(1.0f, icon[0].mColor.r);
    }
    for (int kind = 5; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        mPage->OnDisableTool(kind);
        Frames(2);
        EXPECT_EQ(static_cast<std::uint32_t>(2 * (kind - 4) + 1), Slot(kind).toolIcon->mIndex);
        ASSERT_EQ(1u, Slot(kind).toolIcon->mBackFrames.size());
        EXPECT_LT(Slot(kind).toolIcon->mBackFrames[0].mColor.r, 1.0f) << "a greyed tool's icon is darkened";
        EXPECT_FALSE(Visible(Slot(kind).tool));
        EXPECT_TRUE(Visible(Slot(kind).noUse));
        EXPECT_FALSE(mPage->mToolEnabled[static_cast<std::size_t>(kind - 4)]);
    }
    // The hammer is never greyed by the scene, and kinds past the bar touch nothing.
    mPage->OnDisableTool(4);
    mPage->OnDisableTool(10);
    mPage->OnEnableTool(10);
    mPage->RefreshItem(10, 2);
    mPage->RefreshItem(3, 2);
    Frames(2);
    EXPECT_EQ(0u, Slot(4).toolIcon->mIndex);
    EXPECT_TRUE(Visible(Slot(4).tool));
    EXPECT_TRUE(mPage->mToolEnabled[0]);
    EXPECT_EQ(6u, mPage->mToolEnabled.size());
}

TEST_F(HudTools, ATimeLimitStageKeepsRollbackAndThreeStepsGreyed) {
    mPage->ChangeUIToTimeLimit(60);
    ASSERT_EQ(1, mPage->mGameMode);
    mPage->OnEnableTool(8);
    mPage->OnEnableTool(9);
    mPage->OnEnableAllTool();
    Frames(2);
    for (int kind : {8, 9}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(mPage->mToolEnabled[static_cast<std::size_t>(kind - 4)]);
        EXPECT_FALSE(Visible(Slot(kind).tool));
        EXPECT_EQ(static_cast<std::uint32_t>(2 * (kind - 4) + 1), Slot(kind).toolIcon->mIndex);
    }
    EXPECT_FALSE(Visible(mShown.pic_add3shining));
}

TEST_F(HudTools, TheWeeklyContestShowsItsOwnButtonsWithRollbackAndThreeStepsGreyed) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        mPage->OnEnableAllTool();
        for (int kind = 4; kind <= 9; ++kind) mPage->OnEnableTool(kind);
        if (reset) {
            mPage->Reset4WeekGame();
        } else {
            mPage->ChangeUIToWeekGame();
        }
        Frames(2);
        for (int kind = 4; kind <= 9; ++kind) {
            SCOPED_TRACE(kind);
            const bool greyed = kind == 8 || kind == 9;
            EXPECT_EQ(!greyed, mPage->mToolEnabled[static_cast<std::size_t>(kind - 4)]);
            EXPECT_FALSE(Visible(Slot(kind).tool));
            EXPECT_FALSE(Visible(Slot(kind).noUse));
            EXPECT_EQ(!greyed, Visible(Slot(kind).weeklyTool));
            EXPECT_EQ(greyed, Visible(Slot(kind).weeklyNoUse));
            EXPECT_EQ(static_cast<std::uint32_t>(2 * (kind - 4) + (greyed ? 1 : 0)), Slot(kind).toolIcon->mIndex);
        }
    }
}

TEST_F(HudTools, EnablingAllAfterDisablingAllRestoresOnlyWhatWasEnabled) {
    for (int kind = 4; kind <= 9; ++kind) mPage->OnEnableTool(kind);
    mPage->OnDisableTool(6);
    mPage->OnDisableAllTool();
    Frames(2);
    for (int kind = 4; kind <= 9; ++kind) EXPECT_FALSE(Visible(Slot(kind).tool)) << kind;
    mPage->OnEnableAllTool();
    Frames(2);
    for (int kind = 4; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        const bool enabled = kind != 6;
        EXPECT_EQ(enabled, Visible(Slot(kind).tool));
        EXPECT_EQ(!enabled, Visible(Slot(kind).noUse));
        EXPECT_EQ(static_cast<std::uint32_t>(2 * (kind - 4) + (enabled ? 0 : 1)), Slot(kind).toolIcon->mIndex);
    }
    EXPECT_TRUE(Visible(mShown.pic_add3shining)) << "the +3 steps tool has uses left";
}

TEST_F(HudTools, PressingAToolArmsItOrOffersToBuyOrRefuses) {
    for (int kind = 4; kind <= 9; ++kind) mPage->OnEnableTool(kind);
    struct Case {
        const char* what;
        int kind;
        int owned;
        int gift;
        int usesLeft;  // -1: no allowance entry
        bool blockRollback;
        bool input;
        bool armed;
        bool buyPage;
        bool message;
    };
    const Case cases[] = {
        {"owned hammer", 4, 2, 0, 3, false, true, true, false, false},
        {"zero hammers", 4, 0, 0, 3, false, true, false, true, false},
        {"a gift hammer", 4, 0, 1, 3, false, true, true, false, false},
        {"spent allowance", 5, 2, 0, 0, false, true, false, false, true},
        {"no allowance entry", 5, 2, 0, -1, false, true, true, false, false},
        {"rollback while a piece flies", 8, 2, 0, 3, true, true, false, false, false},
        {"rollback otherwise", 8, 2, 0, 3, false, true, true, false, false},
        {"input locked", 4, 2, 0, 3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOwned(c.kind, c.owned);
        SetGift(c.kind, c.gift);
        mPage->mToolUsesLeft.erase(c.kind);
        if (c.usesLeft >= 0) mPage->mToolUsesLeft[c.kind] = c.usesLeft;
        mPage->mRollbackBlocked = c.blockRollback;
        mManager->inputAllowed = c.input;
        mPage->CloseBuyPage();
        Frames(2);
        const std::size_t boxes = VeyGame::PopupGUI::self->GetQueue().size();
        Clear();
        Click(Slot(c.kind).tool);
        EXPECT_EQ(c.armed ? 1 : 0, Count(mManager->seen, VeyGame::EVENT_PUZZLE_TOOL_BUTTON));
        for (const Seen& s : mManager->seen) {
            if (s.id == VeyGame::EVENT_PUZZLE_TOOL_BUTTON) {
                EXPECT_EQ(c.kind, s.value);
            }
        }
        EXPECT_EQ(c.buyPage ? 1 : 0, Count(mManager->seen, VeyGame::EVENT_PUZZLE_BUY_PAGE_OPEN));
        if (c.buyPage) {
            EXPECT_EQ(std::to_string(c.kind), mShown.pan_Buytool.self->mUserText);
        }
        EXPECT_EQ(boxes + (c.message ? 1 : 0), VeyGame::PopupGUI::self->GetQueue().size());
        Frames(2);
        EXPECT_EQ(c.armed || c.buyPage, Visible(Slot(c.kind).selectAnim)) << "highlighted until the page closes";
        // The click sound, except for the rollback tool, which plays its own.
        const bool sound = c.kind != 8 && (c.armed || c.buyPage || c.message || !c.input);
        EXPECT_EQ(sound ? 1 : 0, Count(mManager->seen, 298));
        mPage->UseToolFaile();
    }
    mPage->mRollbackBlocked = false;
    mManager->inputAllowed = true;
}

TEST_F(HudTools, AGiftToolIsReportedNextFrameWithoutARequest) {
    SetGift(4, 1);
    mPage->UseToolSuccess(4);
    EXPECT_EQ(4, mPage->mPendingGiftTool);
    Clear();
    Frames(1);
    EXPECT_EQ(-1, mPage->mPendingGiftTool);
    EXPECT_EQ(1, Count(mManager->seen, 621));
    EXPECT_FALSE(Sent(PkgCS::kCmdStageItemUseReq));
}

TEST_F(HudTools, CountsShowGiftsOwnedItemsAndPurchases) {
    SetOwned(4, 0);
    SetOwned(5, 7);
    SetGift(6, 2);
    LimitedOffer(7, 2, kNow + 3600, 2, 5);
    LimitedOffer(6, 3, kNow + 3600, 1, 3);  // the offers' last row
    mPage->RefreshItem();
    Frames(2);
    EXPECT_EQ("+", Text(Slot(4).toolNumber));
    EXPECT_EQ("7", Text(Slot(5).toolNumber));
    EXPECT_TRUE(Visible(Slot(5).toolNumber));
    EXPECT_FALSE(Visible(Slot(5).onlyToolNumber));
    EXPECT_EQ("2", Text(Slot(6).onlyToolNumber));
    EXPECT_TRUE(Visible(Slot(6).onlyToolNumber));
    EXPECT_TRUE(Visible(Slot(6).onlyToolTip));
    EXPECT_FALSE(Visible(Slot(6).toolNumber));
    EXPECT_TRUE(Visible(Slot(7).sales)) << "a limited offer runs for the rearrange tool";
    EXPECT_FALSE(Visible(Slot(5).sales));
    EXPECT_TRUE(Visible(Slot(6).sales)) << "an offer in row 3";

    SetOwned(5, 10);
    mPage->RefreshItem(5, 3);
    EXPECT_EQ("10", Text(Slot(5).toolNumber));
    EXPECT_EQ("+3", Text(VeyGame::FindControl<ZoGUILabel>(Slot(5).panel, "lab_Shinenumber")));
    ASSERT_TRUE(Visible(Slot(5).effect)) << "the purchase flashes on its slot";
    // The flash goes once it has played; the slot's count says what is held.
    Frames(60);
    EXPECT_FALSE(Visible(Slot(5).effect));
    EXPECT_TRUE(Visible(Slot(5).toolNumber));
    EXPECT_EQ("10", Text(Slot(5).toolNumber));
    // A second purchase flashes again.
    mPage->RefreshItem(5, 1);
    EXPECT_TRUE(Visible(Slot(5).effect));
    EXPECT_EQ("+1", Text(VeyGame::FindControl<ZoGUILabel>(Slot(5).panel, "lab_Shinenumber")));
    Frames(60);
    EXPECT_FALSE(Visible(Slot(5).effect));
}

// ---- The tool buy page ----

TEST_F(HudTools, TheToolPageShowsAndSendsTheRunningLimitedOffer) {
    // Ends one day, one hour, one minute and one second from now.
    LimitedOffer(4, 2, kNow + 86400 + 3600 + 61, 5, 20);
    mPage->RefreshBuyPage(4);
    Frames(2);
    EXPECT_TRUE(Visible(mShown.pan_Buytool.self));
    // The page shows the hammer it sells, at its own size.
    ASSERT_EQ(1u, mShown.pan_Buytool.picc_Toolicon->mBackFrames.size());
    EXPECT_EQ(static_cast<std::uint32_t>(VeyGame::kIconBuyToolHammer),
              mShown.pan_Buytool.picc_Toolicon->mBackFrames[0].mFrame.mFrameID);
    EXPECT_EQ("x5", Text(mPage->m_ToolPrices[1].number));
    EXPECT_EQ("20", Text(mPage->m_ToolPrices[1].price));
    EXPECT_EQ("x1", Text(mPage->m_ToolPrices[0].number)) << "row 1 sells the shop record's offer";
    ZoGUIRichText* clock = mPage->m_rt_ToolTime[1];
    ASSERT_TRUE(Visible(clock));
    EXPECT_FALSE(Visible(mPage->m_rt_ToolTime[0]));
    ASSERT_GE(clock->mRichElemList.size(), 5u);
    EXPECT_EQ(L"1", clock->mRichElemList[0].mText);
    EXPECT_EQ(L"1", clock->mRichElemList[2].mText);
    EXPECT_EQ(L"2", clock->mRichElemList[4].mText) << "the minute under way counts";

    Click(BuyTool(2));
    auto request = Request(694);
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(4u, request->body.CSStageItemBuyReq.propId);
    EXPECT_EQ(5u, request->body.CSStageItemBuyReq.itemCount) << "the quantity the page shows";

    // Once the offer is over the page shows the shop record again.
    SetClock(kNow + 86400 + 3600 + 62);
    Frames(2);
    EXPECT_EQ("x3", Text(mPage->m_ToolPrices[1].number));
    EXPECT_EQ("30", Text(mPage->m_ToolPrices[1].price));
    Frames(2);
    EXPECT_FALSE(Visible(mPage->m_rt_ToolTime[1]));
}

TEST_F(HudTools, ADiscountShowsAndChargesItsPriceAndZeroPercentIsTheNormalPrice) {
    struct Case {
        int percent;
        int diamonds;
        bool discountShown;
        const char* shownPrice;  // the new price when discounted, else the price
        bool sent;
    };
    const Case cases[] = {{50, 15, true, "15", true},
                          {50, 14, true, "15", false},
                          {0, 30, false, "30", true},
                          {0, 29, false, "30", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + "% with " + std::to_string(c.diamonds));
        Discount(110, 4, 2, c.percent);
        VeyGame::SignedInPlayer()->SetDiamond(c.diamonds);
        mPage->RefreshBuyPage(4);
        Frames(2);
        ToolPrice& row = mPage->m_ToolPrices[1];
        EXPECT_EQ(c.discountShown, Visible(row.discount));
        EXPECT_EQ(!c.discountShown, Visible(row.price));
        if (c.discountShown) {
            EXPECT_EQ("30", Text(row.oldPrice));
            EXPECT_EQ(c.shownPrice, Text(row.nowPrice));
        } else {
            EXPECT_EQ(c.shownPrice, Text(row.price));
        }
        if (VeyGame::BuyShopImpl* shop = Shop()) shop->mOpenPage = VeyGame::BuyShopImpl::kPageNone;
        Click(BuyTool(2));
        if (c.sent) {
            auto request = Request(694);
            ASSERT_NE(nullptr, request);
            EXPECT_EQ(3u, request->body.CSStageItemBuyReq.itemCount);
            // The server keeps the purchase unanswered; the session gives it up before the next case.
            HubTest::AnsweredAll(694);
        } else {
            EXPECT_FALSE(Sent(PkgCS::kCmdStageItemBuyReq));
            ASSERT_NE(nullptr, Shop());
            EXPECT_EQ(VeyGame::BuyShopImpl::kPageDiamond, Shop()->mOpenPage);
        }
    }
}

TEST_F(HudTools, APurchaseThatTimesOutShowsItsMessageOnTheRoundPageAndItGoesWithThePage) {
    VeyGame::SignedInPlayer()->SetDiamond(1000);
    mPage->RefreshBuyPage(4);
    Frames(2);
    Click(BuyTool(2));
    ASSERT_NE(nullptr, Request(694));
    const std::vector<HubTest::Sent> sent = HubTest::SentRequests(694);
    ASSERT_EQ(1u, sent.size());
    // The session gives the purchase up.
    VeyGame::GameNetHandler::GetInstance()->HandleCommonFailure(kZoErrTimeOut, sent[0].requestId);
    const std::vector<VeyGame::MessageInfo>& queue = VeyGame::PopupGUI::self->GetQueue();
    const auto roundBoxes = [&queue] {
        return std::count_if(queue.begin(), queue.end(),
                             [](const VeyGame::MessageInfo& box) { return box.ownerPage == kHudPage; });
    };
    ASSERT_EQ(1, roundBoxes());
    // The round page goes: at the queue's next look its message goes too.
    mPage->Hide(false);
    VeyGame::PopupGUI::self->ShowNextMessage();
    EXPECT_EQ(0, roundBoxes());
}

TEST_F(HudTools, BackClosesTheToolPageAndAnUnsoldRowBuysNothing) {
    VeyGame::SignedInPlayer()->SetDiamond(110);
    mPage->RefreshBuyPage(5);
    Frames(2);
    // What the page shows says what it counts: the diamonds held beside the diamond, each pack's
    // count beside the tool, its price beside the diamond, the uses a stage allows under a caption.
    const auto& page = mShown.pan_Buytool;
    const auto icon = [](const ZoGUIControl* control) {
        return control != nullptr && control->mVisible && control->mBackFrames.size() == 1
                   ? static_cast<int>(control->mBackFrames[0].mFrame.mFrameID)
                   : -1;
    };
    EXPECT_EQ("110", Text(page.lab_Diamondnumber));
    EXPECT_TRUE(Visible(page.lab_Diamondtip));
    EXPECT_EQ(static_cast<int>(VeyGame::kIconPriceDiamond), icon(page.picc_Diamond));
    EXPECT_EQ("1", Text(page.lab_Tooltipsmore));
    EXPECT_TRUE(Visible(page.lab_Tooltipsmoretip));
    const struct {
        const char* count;
        const char* price;
    } kSold[] = {{"x1", "12"}, {"x3", "33"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const ToolPrice& row = mPage->m_ToolPrices[i];
        EXPECT_TRUE(Visible(row.number));
        EXPECT_EQ(kSold[i].count, Text(row.number));
        EXPECT_EQ(static_cast<int>(VeyGame::kIconToolSwap), icon(row.packIcon));
        EXPECT_TRUE(Visible(row.price));
        EXPECT_EQ(kSold[i].price, Text(row.price));
        EXPECT_EQ(static_cast<int>(VeyGame::kIconPriceDiamond), icon(row.priceIcon));
        EXPECT_TRUE(Visible(row.buy));
    }
    // Row 3 of the swap is not sold: the row is not drawn.
    const ToolPrice& unsold = mPage->m_ToolPrices[2];
    for (const ZoGUIControl* part :
         {static_cast<const ZoGUIControl*>(unsold.number), static_cast<const ZoGUIControl*>(unsold.price),
          static_cast<const ZoGUIControl*>(unsold.buy), static_cast<const ZoGUIControl*>(unsold.discount),
          static_cast<const ZoGUIControl*>(unsold.packIcon), static_cast<const ZoGUIControl*>(unsold.priceIcon)})
        EXPECT_FALSE(Visible(part));
    Clear();
    Click(BuyTool(3));
    EXPECT_EQ(1, Count(mManager->seen, 298)) << "the click is taken";
    EXPECT_FALSE(Sent(PkgCS::kCmdStageItemBuyReq)) << "row 3 of the swap is not sold";
    Clear();
    Click(mShown.pan_Buytool.btn_Back);
    EXPECT_EQ((std::vector<std::int32_t>{VeyGame::EVENT_PUZZLE_BUY_PAGE_CLOSE, 297}), Ids(mManager->seen));
    Frames(2);
    EXPECT_FALSE(Visible(mShown.pan_Buytool.self));
    EXPECT_EQ("", mShown.pan_Buytool.self->mUserText);
}

// ---- The buy-moves page ----

TEST_F(HudTools, EachStepsPurchaseUsesItsOfferAndDiscount) {
    Puzzle().mCurStageID.activityId = 12;
    Puzzle().mBuyTimes = 1;
    Discount(111, 0, 1, 10);  // the first purchase's: not this one
    Discount(111, 0, 2, 50, false);
    mPage->RefreshBuyStepPage(1, 60, 0, false);
    Frames(2);
    EXPECT_TRUE(Visible(mShown.pan_Morestep.pan_Discount));
    EXPECT_EQ("X60", Text(mShown.pan_Morestep.lab_Pricenumberforgamepass));
    EXPECT_EQ("30", Text(mShown.pan_Morestep.lab_Toolnowprice));
    EXPECT_EQ("100", Text(mShown.pan_Morestep.lab_Diamondnumber));
    EXPECT_TRUE(Visible(mShown.pan_Morestep.lab_Diamondexplain));
    EXPECT_FALSE(Visible(mShown.pan_Morestep.lab_Goldexplain));

    VeyGame::SignedInPlayer()->SetDiamond(30);
    Click(mShown.pan_Morestep.btn_use);
    auto request = Request(683);
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(12u, request->body.CSStageDiamondBuyStepReq.actId);
    EXPECT_EQ(0u, request->body.CSStageDiamondBuyStepReq.weekContestId);

    // With 0 % the page shows, and the purchase charges, the offer's price.
    Discount(111, 0, 2, 0);
    mPage->RefreshBuyStepPage(1, 60, 0, false);
    Frames(2);
    EXPECT_FALSE(Visible(mShown.pan_Morestep.pan_Discount));
    EXPECT_TRUE(Visible(mShown.pan_Morestep.lab_Pricenumber));
    EXPECT_EQ("X60", Text(mShown.pan_Morestep.lab_Pricenumber));
    Click(mShown.pan_Morestep.btn_use);
    EXPECT_FALSE(Sent(PkgCS::kCmdStageDiamondBuyStepReq));
    ASSERT_NE(nullptr, Shop());
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageDiamond, Shop()->mOpenPage);

    // Past the configured offers the button does nothing.
    Puzzle().mBuyTimes = 2;
    Clear();
    Click(mShown.pan_Morestep.btn_use);
    EXPECT_EQ(0, Count(mManager->seen, 298));
}

TEST_F(HudTools, WeeklyAndTimePurchasesNameTheirContestAndCurrency) {
    VeyGame::SignedInPlayer()->GetWeekGameSystem().SetWeekGameId(77);
    mPage->mGameMode = 2;
    Click(mShown.pan_Morestep.btn_use);
    auto weekly = Request(683);
    ASSERT_NE(nullptr, weekly);
    EXPECT_EQ(0u, weekly->body.CSStageDiamondBuyStepReq.actId);
    EXPECT_EQ(77u, weekly->body.CSStageDiamondBuyStepReq.weekContestId);

    // A time purchase in gold: 500 is more than the player has.
    mPage->mGameMode = 1;
    VeyGame::SignedInPlayer()->SetGold(499);
    mPage->RefreshBuyTimePage(0, 500, 15, 2);
    Frames(2);
    EXPECT_TRUE(Visible(mShown.pan_Morestep.lab_Goldexplain));
    EXPECT_EQ("499", Text(mShown.pan_Morestep.lab_Diamondnumber));
    EXPECT_EQ("15", Text(mShown.pan_Morestep.lab_TimeNumber));
    // The seconds read with their unit just after them.
    ASSERT_TRUE(Visible(mShown.pan_Morestep.lab_TimeUnit));
    EXPECT_EQ("seconds", Text(mShown.pan_Morestep.lab_TimeUnit));
    const ZoRect seconds = mShown.pan_Morestep.lab_TimeNumber->GetOwnRealRTAbs();
    const ZoRect unit = mShown.pan_Morestep.lab_TimeUnit->GetOwnRealRTAbs();
    EXPECT_LE(seconds.right, unit.left);
    EXPECT_LT(unit.left - seconds.right, 12);
    EXPECT_TRUE(unit.top < seconds.bottom && unit.bottom > seconds.top) << "on the seconds' line";
    Clear();
    Click(mShown.pan_Morestep.btn_use);
    EXPECT_FALSE(Sent(PkgCS::kCmdStageDiamondBuyStepReq));
    ASSERT_NE(nullptr, Shop());
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageGold, Shop()->mOpenPage);

    // Cancelling loses the stage and lets the clock run again.
    Clear();
    Click(mShown.pan_Morestep.btn_cancel);
    EXPECT_EQ(1, Count(mAI->seen, VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL));
    EXPECT_EQ(1, Count(mAI->seen, VeyGame::EVENT_PUZZLE_CLOCK_SWITCH));
    EXPECT_EQ(1, Last(mAI->seen, VeyGame::EVENT_PUZZLE_CLOCK_SWITCH));
    EXPECT_EQ(1, Count(mManager->seen, VeyGame::EVENT_PUZZLE_BUY_PAGE_CLOSE));
    EXPECT_EQ(1, Count(mManager->seen, 297));
}

// ---- The pause panel ----

// The pause backs a tool that waits for its target out first, as its button pressed again does, and
// then opens; a tool that keeps its wait (its item already asked for) or locked input keeps it shut.
TEST_F(HudTools, PauseBacksAWaitingToolOutAndOpensUnlessTheToolStaysOrInputIsLocked) {
    struct Case {
        std::int32_t state;
        bool backsOut;
        bool input;
        bool backedOut;  // a tool button went out for the back-out
        bool opens;
    };
    for (const Case& c :
         {Case{0, true, true, true, true}, Case{2, true, true, true, true}, Case{0, false, true, true, false},
          Case{1, true, false, true, false}, Case{-1, false, false, false, false}, Case{3, false, true, false, true},
          Case{-1, false, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.backsOut ? " backs out" : " stays") +
                     (c.input ? " input" : " locked"));
        mManager->toolState = c.state;
        mManager->backsOut = c.backsOut;
        mManager->inputAllowed = c.input;
        Clear();
        Click(mShown.pan_Top.btn_Pause);
        EXPECT_EQ(c.backedOut ? 1 : 0, Count(mManager->seen, VeyGame::EVENT_PUZZLE_TOOL_BUTTON));
        EXPECT_EQ(c.opens ? 1 : 0, Count(mAI->seen, VeyGame::EVENT_PUZZLE_PAUSE_OPEN));
        EXPECT_EQ(c.opens ? 1 : 0, Count(mManager->seen, 298));
        Frames(2);
        EXPECT_EQ(c.opens, Visible(mShown.panel_Pause.self));
        if (c.opens) {
            EXPECT_EQ(0, Last(mAI->seen, VeyGame::EVENT_PUZZLE_CLOCK_SWITCH)) << "the clock stops";
            Click(mShown.panel_Pause.btn_continue);
            EXPECT_EQ("0", mShown.panel_Pause.self->mUserText);
            EXPECT_EQ(1, Last(mAI->seen, VeyGame::EVENT_PUZZLE_CLOCK_SWITCH)) << "the clock runs again";
            Frames(2);
            EXPECT_FALSE(Visible(mShown.panel_Pause.self));
        }
    }
}

// Quit (tag "1") or replay (tag "2") from the pause panel: nothing leaves the stage until the
// panel's hide animation ends; then the level map is asked for with the entry reason.
void LeaveThroughPause(HudTools& t, ZoGUIControl* button, const std::string& tag, int reason) {
    PuzzleGameUIImpl* page = t.mPage;
    t.Click(t.mShown.pan_Top.btn_Pause);
    t.Frames(2);
    ASSERT_TRUE(Visible(t.mShown.panel_Pause.self));
    t.Clear();
    t.Click(button);
    EXPECT_EQ(tag, t.mShown.panel_Pause.self->mUserText);
    EXPECT_EQ(1, Count(t.mAI->seen, VeyGame::EVENT_PUZZLE_PAUSE_CLOSE));
    EXPECT_EQ(0, Count(t.mAI->seen, VeyGame::EVENT_PUZZLE_CLOCK_SWITCH));
    EXPECT_EQ(tag == "1" ? 1 : 0, Count(t.mManager->seen, 297));
    EXPECT_EQ(tag == "1" ? 0 : 1, Count(t.mManager->seen, 298));
    EXPECT_FALSE(t.LeaveRequested()) << "the stage stays while the panel hides";
    // Only the page runs on, so the world switch it asks for stays pending.
    for (int i = 0; i < 5 && Visible(t.mShown.panel_Pause.self); ++i) page->Update(1.0f / 30.0f);
    EXPECT_FALSE(Visible(t.mShown.panel_Pause.self));
    EXPECT_TRUE(t.LeaveRequested());
    EXPECT_EQ(reason, t.World().GetEntryReason());
    EXPECT_EQ("0", t.mShown.panel_Pause.self->mUserText);
}

TEST_F(HudTools, QuitLeavesTheStageAfterThePanelHid) { LeaveThroughPause(*this, mShown.panel_Pause.btn_quit, "1", 1); }

TEST_F(HudTools, ReplayRestartsTheStageAfterThePanelHid) {
    LeaveThroughPause(*this, mShown.panel_Pause.btn_replay, "2", 5);
}

}  // namespace
