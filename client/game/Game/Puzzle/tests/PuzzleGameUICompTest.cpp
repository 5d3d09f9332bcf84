// The level UI component on the headless game: its event table, the tool use through the request
// hub with its retry dialog, the end of a stage with its report (the requests reach the fake game
// server on loopback), the control positions and the HUD page it binds through the page registry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CvPlatformUtil.h"
#include "FakeGameServer.h"
#include "FakePackages.h"
#include "GameCenter.h"
#include "HubTestSupport.h"
#include "LevelTestSupport.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "State/StateManage.h"
#include "TranslationConfig.h"
#include "WorldLoader.h"
#include "ZoCSSocketService.h"
#include "ZoGUIControl.h"
#include "ZoGUIDesktop.h"
#include "ZoSocketManager.h"

namespace {

using VeyGame::PuzzleGameUIComp;
using VeyGame::PuzzlePass;
using Steps = std::vector<FakeGameServer::Step>;

// The level scene's side of the component's questions: it tells the board type (722) and counts
// the digger scroll-ins (723) and the weekly reports (145) asked of it.
class BoardTypeAnswer : public Talum::AIComponent {
public:
    inline static const Talum::RTTI sRTTI{"BoardTypeAnswer", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BoardTypeAnswer(); }
    // Events of another type are dropped first, since their ids are not compared here. The board
    // query is answered in place: mType is written through the event's data pointer, so the sender
    // must pass the address of a 32-bit integer. A query without data is skipped, while the other
    // two ids need no data and just count.
    void OnEvent(Talum::Event* event) override {
        if (!event || event->mType != Talum::kEventTypeEntity) return;
        if (event->mID == VeyGame::EVENT_PUZZLE_QUERY_BOARD_TYPE && event->mData)
            *static_cast<std::int32_t*>(event->mData) = mType;
        if (event->mID == VeyGame::EVENT_PUZZLE_DIGGER_VIEW_RESET) ++mScrollIns;
        if (event->mID == VeyGame::EVENT_WEEK_GAME_TIME_OUT) ++mReports;
    }
    // Tests set this before posting an event that makes the component ask; 0 is the answer
    // otherwise.
    std::int32_t mType = 0;
    int mScrollIns = 0;
    int mReports = 0;
};

// Fixture shared by the tests below. It puts a recorder beside the component under test, so a test
// posts an event and then reads what the component posted in return. Server, player and weekly
// mode are left to the tests that need them.
class HudComponent : public LevelTest::LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Talum::EntityManager* entities = Talum::EntityManager::self;
        // The recorder sits on an entity of its own, so it keeps listening after RemoveComp takes
        // the level entity away.
        auto* watch = new Talum::Entity(entities->GenerateEntityID(), "Watch", nullptr);
        mHeard = new LevelTest::EventRecorder();
        watch->AddComponent(mHeard);
        ASSERT_TRUE(entities->AddEntity(watch));
        // The stage data is a singleton that outlives a single test, so it is initialised again
        // for each one.
        VeyGame::PuzzleGameData::GetInstance()->Init();
    }
    // Leftover boxes go first, because the popup queue is shared by the tests and several of them
    // count its entries from zero. The network part runs only if Serve was called: the client's
    // service is released and the socket manager updated once while the fake server still exists,
    // and only then is the server destroyed.
    void TearDown() override {
        while (!VeyGame::PopupGUI::self->GetQueue().empty()) VeyGame::PopupGUI::self->ClearSpecialMsg();
        if (mServer) {
            ZoCSSocketService::Release();
            ZoSocketManager::Update(0.0f);
            mServer.reset();
            VeyGame::CvPlatformUtil::Release();
        }
        LevelRun::TearDown();
    }

    // A level entity of its own with the component (and the board-type answer); the page is bound.
    PuzzleGameUIComp* MakeComp() {
        // Each call overwrites mBoard and mCompEntity, so RemoveComp and the counters refer to the
        // component made last. The entity's id is kept rather than its pointer, because the entity
        // is later removed by id.
        Talum::EntityManager* entities = Talum::EntityManager::self;
        auto* level = new Talum::Entity(entities->GenerateEntityID(), "PuzzleGame", nullptr);
        auto* comp = new PuzzleGameUIComp();
        mBoard = new BoardTypeAnswer();
        level->AddComponent(comp);
        level->AddComponent(mBoard);
        EXPECT_TRUE(entities->AddEntity(level));
        mCompEntity = level->GetID();
        return comp;
    }
    // Callers rely on the component being gone on return, so a manager update of zero seconds
    // follows the removal. The component pointer from MakeComp and mBoard must not be used
    // afterwards.
    void RemoveComp() {
        Talum::EntityManager::self->RemoveEntity(mCompEntity, true);
        Talum::EntityManager::self->Update(0.0f);
    }
    // Asks the registry and not the component, so tests can compare this page with the one the
    // component holds. Null means there is no such panel or it has another class.
    static VeyGame::PuzzleGameUIImpl* RegistryPage() {
        ZoGUIControl* panel = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, false);
        return panel ? ZoDynamicCast<VeyGame::PuzzleGameUIImpl>(panel) : nullptr;
    }

    static void Post(std::int32_t id, void* data = nullptr) { VeyGame::PuzzlePost::Entities(id, data); }
    // The payload is the address of the by-value parameter and is valid only during the call. A
    // test may compare or count the recorded event, but must not read through its data pointer
    // later.
    static void PostInt(std::int32_t id, std::int32_t value) { Post(id, &value); }

    static const std::vector<VeyGame::MessageInfo>& Boxes() { return VeyGame::PopupGUI::self->GetQueue(); }
    // Box texts are compared by translation id, so a changed wording does not break the tests.
    static std::string Text(int id) { return VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }

    // The fake game server on loopback takes the hub's requests; use-item requests are answered
    // with the next of `useResults` (none left: not answered).
    void Serve() {
        // The server must be started before the service gets its host entry, because the port is
        // taken from the running server. A failed ASSERT here leaves this function only; the
        // calling test goes on.
        mServer = std::make_unique<FakeGameServer>();
        ASSERT_TRUE(mServer->Started());
        // Each use-item request takes one result from the front of mUseResults. The list is read
        // when the request arrives, so a test may fill it after Serve. The answer repeats the
        // request's sequence number and item id, which ties it to that request.
        mServer->SetReply(696, [this](const PkgCS::CSPKG& request) {
            if (mUseResults.empty()) return Steps{};
            const std::int32_t result = mUseResults.front();
            mUseResults.erase(mUseResults.begin());
            const std::uint32_t prop = request.body.CSStageItemUseReq.propId;
            return Steps{{FakePackages::Package(697, request.head.sequence, "", [&](PkgCS::CSPKGBody& body) {
                body.CSStageItemUseRes.result = static_cast<std::uint32_t>(result);
                body.CSStageItemUseRes.propId = prop;
            })}};
        });
        ZoCSSocketService::GetInstance()->SetHostInfoVec({ZoHostInfo("127.0.0.1", mServer->Port(), 20)});
        ZoCSSocketService::GetInstance()->mOpenId = "PLAYER0001";
        VeyGame::CvPlatformUtil::GetIns()->SetToken(VeyGame::kTokenAccess, "access-1", 1700000000, false);
    }
    // The requests of a command the server received, in order, each unpacked and read by `take`.
    template <typename T>
    std::vector<T> Received(std::uint32_t command, const std::function<T(const PkgCS::CSPKGBody&)>& take) const {
        // Packages are read in order of arrival, so index 0 is the first request of that command
        // in the test. It does not wait: call Arrived first, or an index may lie past the end.
        std::vector<T> out;
        for (const auto& package : mServer->ReceivedOf(command)) out.push_back(take(package->body));
        return out;
    }
    std::vector<PkgCS::CSStageItemUseReq> UseRequests() const {
        return Received<PkgCS::CSStageItemUseReq>(696, [](const PkgCS::CSPKGBody& b) { return b.CSStageItemUseReq; });
    }
    std::size_t Count(std::uint32_t command) const {
        std::size_t n = 0;
        for (std::uint32_t c : mServer->ReceivedCommands()) n += c == command ? 1 : 0;
        return n;
    }
    // Pumps until at least `count` requests are in, so surplus ones do not make it fail. Where the
    // exact number matters, the test checks Count afterwards.
    bool Arrived(std::uint32_t command, std::size_t count = 1) const {
        return HubTest::PumpUntil([&] { return Count(command) >= count; });
    }
    // The world switch last asked of the loader (queued ones after the pending one).
    std::int32_t LastLoad() const {
        // The last queued task is the newest request; with an empty queue the pending type is the
        // newest one.
        const std::vector<VeyGame::WorldLoaderInfo>& tasks = Loader().GetTasks();
        return tasks.empty() ? Loader().GetPendingType() : tasks.back().mLoadType;
    }

    LevelTest::EventRecorder* mHeard = nullptr;
    BoardTypeAnswer* mBoard = nullptr;
    // Id of the level entity from the latest MakeComp, used by RemoveComp.
    std::uint32_t mCompEntity = 0;
    std::unique_ptr<FakeGameServer> mServer;
    // Results for use-item requests, used up from the front: 0 accepts the use, and the retry test
    // uses 1 as a refusal.
    std::vector<std::int32_t> mUseResults;
};

// Event 332 belongs to ten steps and 333 to five. Both values are sent through two different
// events, 10 and 5 and then 5 and 10, and each warning must still be heard once, so the two events
// share the same flags.
TEST_F(HudComponent, EachStepWarningPlaysOncePerStageAndOnlyForSteps) {
    PuzzleGameUIComp* comp = MakeComp();
    PostInt(VeyGame::EVENT_PUZZLE_TIME_CHANGED, 5);
    PostInt(VeyGame::EVENT_PUZZLE_TIME_CHANGED, 10);
    EXPECT_EQ(0, mHeard->Count(333) + mHeard->Count(332)) << "the clock never warns";
    PostInt(VeyGame::EVENT_PUZZLE_STEPS_CHANGED, 10);
    PostInt(VeyGame::EVENT_PUZZLE_STEPS_CHANGED, 5);
    PostInt(VeyGame::EVENT_PUZZLE_PASS_STEPS, 5);
    PostInt(VeyGame::EVENT_PUZZLE_PASS_STEPS, 10);
    EXPECT_EQ(1, mHeard->Count(332));
    EXPECT_EQ(1, mHeard->Count(333));
    EXPECT_TRUE(comp->mFiveStepsWarned && comp->mTenStepsWarned);

    // The next weekly level warns again.
    comp->mWeekly = true;
    Post(VeyGame::EVENT_PUZZLE_TARGET_TIPS);
    EXPECT_FALSE(comp->mFiveStepsWarned || comp->mTenStepsWarned);
    PostInt(VeyGame::EVENT_PUZZLE_STEPS_CHANGED, 5);
    EXPECT_EQ(2, mHeard->Count(333));
}

TEST_F(HudComponent, ASpentItemTakesAStageGiftFirstAndThenAppliesTheTool) {
    PuzzleGameUIComp* comp = MakeComp();
    VeyGame::PuzzleGameData* stage = VeyGame::PuzzleGameData::GetInstance();
    // Clears gifts left in the shared stage data, so that exactly one gift of item 5 is there.
    stage->ClearStageGiftItemData();
    stage->AddStageGiftItem(5, 1);
    ASSERT_EQ(1, stage->GetPuzzleGiftItemCountById(5));
    VeyGame::ToolAimRecord aim;
    aim.mRow = 1;
    aim.mCol = 2;
    aim.mSecondRow = 3;
    aim.mSecondCol = 4;
    // A value that must not show up: for tool 5 the sixth slot stays 0, while slots one to five
    // hold the tool id and the two cells.
    aim.mAttr = 7;
    Post(VeyGame::EVENT_PUZZLE_TOOL_CHOSEN_5, &aim);
    EXPECT_EQ((std::vector<std::int32_t>{5, 1, 2, 3, 4, 0}),
              std::vector<std::int32_t>(comp->mToolUse, comp->mToolUse + 6))
        << "a swap keeps both cells and no extra";

    // A non-zero stamp set by hand, so that the reset to 0 after the use is visible.
    comp->mRequestStamp = 77;
    PostInt(621, 5);
    EXPECT_EQ(0, stage->GetPuzzleGiftItemCountById(5));
    // Used gifts are counted at item id minus one, so item 5 is at index 4.
    EXPECT_EQ(1, stage->GetSafeData()->mUsedGiftItems[4]);
    EXPECT_EQ(0, comp->mRequestStamp);
    const LevelTest::Seen* apply = mHeard->Last(624);
    ASSERT_NE(nullptr, apply);
    // The event carries the component's own array, not a copy, so its content is valid only until
    // the next tool is chosen.
    EXPECT_EQ(static_cast<void*>(comp->mToolUse), apply->data);

    // Without a gift left the per-stage allowance pays, and the gift count stays at 0.
    PostInt(621, 5);
    EXPECT_EQ(0, stage->GetPuzzleGiftItemCountById(5));
    EXPECT_EQ(1, stage->GetSafeData()->mUsedGiftItems[4]);
    EXPECT_EQ(2, mHeard->Count(624));
}

TEST_F(HudComponent, PassProgressUpdatesTheStagesReportOfItsCondition) {
    MakeComp();
    std::vector<VeyGame::PassConditionInfo>& infos =
        VeyGame::PuzzleGameData::GetInstance()->GetSafeData()->mPassConditionInfos;
    // Pairs of condition type and key; the position in this list is the `entry` of the cases
    // below. Type 8 appears twice, and only the key tells entry 1 from entry 2.
    const std::int32_t kinds[][2] = {{6, 0}, {8, 0}, {8, 1}, {12, 0}, {33, 0}, {39, 0}};
    for (const auto& k : kinds) {
        VeyGame::PassConditionInfo info;
        info.mType = k[0];
        info.mKey = k[1];
        infos.push_back(info);
    }
    struct Case {
        std::int32_t event;
        std::int32_t value;
        std::size_t entry;
        std::int32_t expected;
    };
    // Balloons (679) and candies (764) count one at a time; the others take the value.
    const Case cases[] = {{666, 9, 0, 9}, {679, 3, 1, 1}, {679, 3, 1, 2}, {764, 4, 2, 1},
                          {772, 4, 3, 4}, {773, 6, 3, 6}, {670, 2, 4, 2}, {683, 8, 5, 8}};
    // The rows build on one another, so their order matters: entry 1 goes from 0 to 1 to 2 with
    // two 679 events, although each carries 3. Event 764 carries 4 but raises entry 2 by one, from
    // 0 to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        PostInt(c.event, c.value);
        EXPECT_EQ(c.expected, infos[c.entry].mValue);
    }
}

TEST_F(HudComponent, TheStagesTargetsLeaveOutScoreBossAndSteps) {
    struct Case {
        const char* name;
        std::vector<PuzzlePass> passes;
        std::vector<std::int32_t> targetTypes;
        bool scoreOnly;
    };
    // Types 5, 9 and 10 are left out of the targets. In the mixed row 5 and 9 drop out and 8 and
    // 14 stay in their order. A stage is score-only when it has a score condition and nothing
    // else, so an empty list is not.
    const Case cases[] = {
        {"score only", {{5, 4000, -1}, {5, 9000, -1}}, {}, true},
        {"boss and steps only", {{9, 1, -1}, {10, 20, -1}}, {}, false},
        {"mixed", {{5, 4000, -1}, {8, 20, 0}, {9, 1, -1}, {14, 10, -1}}, {8, 14}, false},
        {"nothing", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleGameUIComp::StageTargets sorted = PuzzleGameUIComp::SortStageTargets(c.passes);
        std::vector<std::int32_t> types;
        for (const PuzzlePass& p : sorted.targets) types.push_back(p.mType);
        EXPECT_EQ(c.targetTypes, types);
        EXPECT_EQ(c.scoreOnly, sorted.scoreOnly);
        // The text is filled for score-only stages alone: the mixed row also has a score of 4000
        // but expects an empty text. With 4000 and 9000 in the list, 4000 is shown.
        EXPECT_EQ(c.scoreOnly ? "Score 4000 points" : "", sorted.scoreText) << "the first score condition";
    }
}

TEST_F(HudComponent, AStartedStageBindsItsWeeklyFlagAndANullBoardChangesNothing) {
    PuzzleGameUIComp* comp = MakeComp();
    // The weekly argument is true here, so a flag that stays false shows that the null board ends
    // the call before anything is stored.
    comp->StartGame(nullptr, true);
    EXPECT_FALSE(comp->mWeekly);
    Start("step_stage.txt");
    VeyGame::PuzzleGameUIImpl* page = comp->Page();
    ASSERT_NE(nullptr, page);
    // Set by hand so that the start has something to clear.
    page->mRollbackBlocked = true;
    comp->StartGame(AI()->GetPuzzleBoard(), true);
    EXPECT_TRUE(comp->mWeekly);
    EXPECT_FALSE(page->mRollbackBlocked);
}

TEST_F(HudComponent, AToolIsUsedThroughTheServerAndARetryKeepsItsStamp) {
    Serve();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    PuzzleGameUIComp* comp = MakeComp();
    // The request stamp is taken from this game clock. Moving it from 5000 to 6000 before the
    // retry is what tells a kept stamp from a new one.
    VeyGame::GameCenter::self->mTotalGameMs = 5000;
    // The first attempt is refused and the second accepted. Later requests find the list empty and
    // get no answer.
    mUseResults = {1, 0};

    // The component is asked directly: a chosen tool would have the page send its own request.
    comp->RequestUseItem(31, 0, 7);
    ASSERT_TRUE(HubTest::PumpUntil([&] { return !Boxes().empty(); })) << "the refusal asks whether to try again";
    EXPECT_EQ(Text(530308), Boxes()[0].texts[0]);
    EXPECT_EQ(1, Boxes()[0].kind1);
    EXPECT_EQ(3, Boxes()[0].kind2);
    VeyGame::GameCenter::self->mTotalGameMs = 6000;
    // Button 0 tries again, button 1 gives up.
    VeyGame::PopupGUI::self->OnConfirmClicked(0);
    ASSERT_TRUE(HubTest::PumpUntil([&] { return mHeard->Count(624) == 1; })) << "the second attempt is accepted";
    EXPECT_EQ(7, comp->mToolUse[0]);
    // Acceptance clears the stamp, which is why the next use takes a new one.
    EXPECT_EQ(0, comp->mRequestStamp);

    comp->RequestUseItem(31, 0, 8);
    ASSERT_TRUE(Arrived(696, 3));
    const std::vector<PkgCS::CSStageItemUseReq> sent = UseRequests();
    EXPECT_EQ(31u, sent[0].actId);
    EXPECT_EQ(7u, sent[0].propId);
    EXPECT_EQ(5000u, sent[0].useTime);
    EXPECT_EQ(5000u, sent[1].useTime) << "a retry carries the first stamp";
    EXPECT_EQ(6000u, sent[2].useTime) << "a new use takes a new one";
    EXPECT_EQ(8u, sent[2].propId);

    // In the weekly contest the activity is 0 and the contest's id goes along.
    comp->mWeekly = true;
    // Activity 31 is passed on purpose: the request must carry 0 in its place, together with
    // contest 12.
    comp->RequestUseItem(31, 12, 6);
    ASSERT_TRUE(Arrived(696, 4));
    EXPECT_EQ(0u, UseRequests()[3].actId);
    EXPECT_EQ(12u, UseRequests()[3].weekContestId);
}

TEST_F(HudComponent, GivingUpARefusedToolAbandonsIt) {
    PuzzleGameUIComp* comp = MakeComp();
    // The state of a pending request is set by hand, so the refusal can be posted without a server
    // or a first request.
    comp->mRequestStamp = 40;
    comp->mRequestKind = 4;
    comp->mRequestActivityId = 3;
    VeyGame::CommonEvent failed(Talum::kEventTypeEntity, 623, nullptr, false);
    VeyGame::PuzzlePost::ToEntities(failed);
    ASSERT_EQ(1u, Boxes().size());
    VeyGame::PopupGUI::self->OnConfirmClicked(1);
    const LevelTest::Seen* abandoned = mHeard->Last(626);
    ASSERT_NE(nullptr, abandoned);
    EXPECT_EQ(static_cast<void*>(comp->mToolUse), abandoned->data);
    // The three values were 40, 4 and 3; none is negative in use here, so a sum of 0 stands for
    // all of them being cleared.
    EXPECT_EQ(0, comp->mRequestStamp + comp->mRequestKind + comp->mRequestActivityId);
}

TEST_F(HudComponent, AStageEndsWithTheWorldSwitchAndItsReport) {
    Serve();
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    PuzzleGameUIComp* comp = MakeComp();

    // Offline play goes back to the log-in world, and the stage is still reported.
    comp->EndGame();
    EXPECT_EQ(VeyGame::LOAD_LOGIN, LastLoad());
    ASSERT_TRUE(Arrived(687));

    hub->SetPlayer(new VeyGame::Player());
    hub->GetPlayer()->GetWeekGameSystem().SetWeekGameId(88);
    comp->EndGame();
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, LastLoad());
    // The entry reason tells the two ways back to the same world apart: 1 after EndGame, 5 after
    // ReStartGame.
    EXPECT_EQ(1, Loader().GetEntryReason());
    comp->ReStartGame();
    EXPECT_EQ(5, Loader().GetEntryReason()) << "the level map opens the same stage's item page";
    ASSERT_TRUE(Arrived(687, 3));

    // A weekly stage goes back to the contest with the contest's report instead.
    comp->mWeekly = true;
    comp->ReStartGame();
    EXPECT_EQ(VeyGame::LOAD_WEEKGAME, LastLoad());
    ASSERT_TRUE(Arrived(1297));
    EXPECT_EQ(88u, Received<std::uint32_t>(
                       1297, [](const PkgCS::CSPKGBody& b) { return b.CSWeekMatchReportReq.weekGameId; })[0]);
    // One report each from the offline end, the end with a player and the restart make 3. The
    // weekly restart must not add a fourth.
    EXPECT_EQ(3u, Count(687));
}

TEST_F(HudComponent, TheWeeklyTimeOutAsksToReportAgainOrLeaves) {
    Serve();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    PuzzleGameUIComp* comp = MakeComp();
    comp->mWeekly = true;
    Post(831);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(530264), Boxes()[0].texts[0]);
    // Read once the box is up, so the comparison below covers the click alone.
    const std::int32_t before = LastLoad();
    VeyGame::PopupGUI::self->OnConfirmClicked(0);
    // The count rises through the event that the component posts to the level entity, so mBoard
    // must sit on the same level as the component.
    EXPECT_EQ(1, mBoard->mReports) << "the level scene reports the stage again";
    EXPECT_EQ(before, LastLoad());

    Post(831);
    VeyGame::PopupGUI::self->OnConfirmClicked(1);
    EXPECT_EQ(VeyGame::LOAD_WEEKGAME, LastLoad());
    EXPECT_TRUE(Arrived(1297));
}

TEST_F(HudComponent, BoxesAnsweredAfterTheComponentIsGoneCallNobody) {
    MakeComp();
    VeyGame::CommonEvent failed(Talum::kEventTypeEntity, 623, nullptr, false);
    VeyGame::PuzzlePost::ToEntities(failed);
    Post(831);
    // Both boxes wait in the queue at the same time, each with an answer that would reach the
    // component.
    ASSERT_EQ(2u, Boxes().size());
    RemoveComp();
    const std::int32_t load = LastLoad();

    // Giving up the tool would post 626; leaving the contest would switch the world.
    VeyGame::PopupGUI::self->OnConfirmClicked(1);
    VeyGame::PopupGUI::self->OnConfirmClicked(1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(0, mHeard->Count(626));
    EXPECT_EQ(load, LastLoad());
}

TEST_F(HudComponent, FailedPurchasesAndDeliveredDiamondsAreAnswered) {
    Serve();
    MakeComp();
    struct Case {
        std::int32_t event;
        std::int32_t code;
        std::int32_t text;  // 0: no box
        bool closesPage;
    };
    // A failed purchase (645) closes the buy page with either code, but only 10002 brings a box;
    // code 7 stays silent. Event 647 brings a box and leaves the page open.
    const Case cases[] = {{645, 10002, 530432, true}, {645, 7, 0, true}, {647, 0, 100013, false}};
    for (const Case& c : cases) {
        // Joins event and code into one number, so that rows with the same event differ: 645 with
        // 10002 gives 64510002.
        SCOPED_TRACE(c.event * 100000 + c.code);
        // Starts the count afresh, otherwise the page close of an earlier row would be counted
        // again.
        mHeard->mSeen.clear();
        PostInt(c.event, c.code);
        EXPECT_EQ(c.closesPage ? 1 : 0, mHeard->Count(VeyGame::EVENT_PUZZLE_BUY_PAGE_CLOSE));
        if (c.text == 0) {
            EXPECT_TRUE(Boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(Text(c.text), Boxes()[0].texts[0]);
        EXPECT_EQ(0, Boxes()[0].kind1);
        // Empties the queue for the next row, which expects exactly one box or none.
        VeyGame::PopupGUI::self->ClearSpecialMsg();
    }
    // The answer sends back the keyword that was asked for, so the first question is settled and
    // the second can go out.
    mServer->SetReply(PkgCS::kCmdGetAttrByKeywordReq, [](const PkgCS::CSPKG& request) {
        return Steps{{FakePackages::Package(
            PkgCS::kCmdGetAttrByKeywordRes, request.head.sequence, "", [&](PkgCS::CSPKGBody& body) {
                body.CSGetAttrByKeywordRes.attr.keyword = request.body.CSGetAttrByKeywordReq;
            })}};
    });
    Post(374);
    // The question goes again once the first is answered.
    ASSERT_TRUE(HubTest::PumpUntil([] { return !HubTest::Outstanding(PkgCS::kCmdGetAttrByKeywordReq); }));
    Post(375);
    EXPECT_TRUE(Arrived(PkgCS::kCmdGetAttrByKeywordReq, 2)) << "the diamonds are asked for again";
}

TEST_F(HudComponent, TheReadyGoOfADiggerBoardScrollsTheBoardInFirst) {
    MakeComp();
    for (std::int32_t type : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        mBoard->mType = type;
        // The counter is never reset between types, so each round compares with its own starting
        // value: types 1 and 4 add one, 0, 2 and 3 add nothing.
        const int before = mBoard->mScrollIns;
        Post(725);
        EXPECT_EQ(type == 1 || type == 4 ? before + 1 : before, mBoard->mScrollIns);
    }
}

TEST_F(HudComponent, ControlPositionsAreAnsweredOnlyForTheHudsControls) {
    MakeComp();
    VeyGame::PuzzleGameUIImpl* page = RegistryPage();
    ASSERT_NE(nullptr, page);
    ZoGUIControl* steps = page->RecChildByName("lab_StepNum");
    ASSERT_NE(nullptr, steps);
    const ZoVector2 at = steps->GetRenderRealPTAbs();

    // Query and answer share this struct: the page type and the control's name go in, and the
    // position is written to x and y.
    VeyGame::Control_Data query;
    query.pageType = VeyGame::PanelType_PuzzleGameUI;
    query.name = "lab_StepNum";
    Post(462, &query);
    EXPECT_EQ(at.x, query.x);
    EXPECT_EQ(at.y, query.y);

    // The first pair has the right page but an unknown name, the second a known name on another
    // page. The values -3 and -4 must survive, which shows that nothing was written.
    for (const auto& other : {std::make_pair(VeyGame::PanelType_PuzzleGameUI, std::string("no_such_control")),
                              std::make_pair(VeyGame::PanelType_VeyGameUI, std::string("lab_StepNum"))}) {
        VeyGame::Control_Data unanswered;
        unanswered.x = -3.0f;
        unanswered.y = -4.0f;
        unanswered.pageType = other.first;
        unanswered.name = other.second;
        Post(462, &unanswered);
        EXPECT_EQ(-3.0f, unanswered.x) << other.second;
        EXPECT_EQ(-4.0f, unanswered.y) << other.second;
    }

    // The boss fight's places: the pet left of the boss, both above the board, the bullets'
    // landing area a real rectangle.
    const auto place = [&](const char* name) {
        VeyGame::Control_Data fight;
        // Starts at -1, so an x of at least 0 shows that the query was answered.
        fight.x = fight.y = -1.0f;
        fight.pageType = VeyGame::PanelType_PuzzleGameUI;
        fight.name = name;
        Post(462, &fight);
        EXPECT_GE(fight.x, 0.0f) << name;
        return fight;
    };
    const VeyGame::Control_Data pet = place("lab_Pet_Pos");
    const VeyGame::Control_Data boss = place("lab_Boss_Pos");
    const VeyGame::Control_Data board = place("pan_Block");
    const VeyGame::Control_Data fruitTop = place("pan_FruitLT");
    const VeyGame::Control_Data fruitBottom = place("pan_FruitRB");
    place("pan_Life");
    EXPECT_LT(pet.x, boss.x);
    // Screen y grows downwards, so a smaller y is higher up.
    EXPECT_LT(pet.y, board.y);
    EXPECT_LT(boss.y, board.y);
    EXPECT_LT(fruitTop.x, fruitBottom.x);
    EXPECT_LT(fruitTop.y, fruitBottom.y);

    // Events whose payload may be missing take their defaults; queries without a point are left.
    Post(VeyGame::EVENT_PUZZLE_HAND_TIPS_SHOW);
    Post(VeyGame::EVENT_PUZZLE_HAND_TIPS_HIDE);
    Post(462);
    Post(829);
    Post(VeyGame::EVENT_PUZZLE_QUERY_COLLECT_1_POS);
}

TEST_F(HudComponent, TwoStagesInARowWithTheHudPageKeptOrRebuilt) {
    PuzzleGameUIComp* first = MakeComp();
    VeyGame::PuzzleGameUIImpl* page = RegistryPage();
    ASSERT_NE(nullptr, page) << "the component builds the page through the registry";
    EXPECT_EQ(page, first->Page());
    EXPECT_EQ(first, page->mGameUIComp);
    EXPECT_TRUE(page->mVisible);

    // The next stage keeps the page: the old component lets go of it, the new one takes it and
    // gives it the state of a new page.
    page->mGameMode = 2;
    page->mRollbackBlocked = true;
    RemoveComp();
    EXPECT_EQ(nullptr, page->mGameUIComp) << "a kept page must not call a dead component";
    PuzzleGameUIComp* second = MakeComp();
    EXPECT_EQ(page, RegistryPage());
    EXPECT_EQ(second, page->mGameUIComp);
    EXPECT_EQ(0, page->mGameMode);
    EXPECT_FALSE(page->mRollbackBlocked);

    // The registry deletes the page while the component lives (a new world's page list).
    VeyGame::PanelCenter::self->DelPanel(VeyGame::PanelType_PuzzleGameUI);
    // The desktop is updated before the page is asked for, so that the deletion has taken effect
    // by then.
    ZoGUIDesktop::sInstance->Update(0.0f);
    EXPECT_EQ(nullptr, second->Page());
    PostInt(VeyGame::EVENT_PUZZLE_STEPS_CHANGED, 5);
    // The step warning does not depend on the page: it is still posted while the component has
    // none.
    EXPECT_EQ(1, mHeard->Count(333));
    RemoveComp();

    // The stage after that builds a fresh page.
    PuzzleGameUIComp* third = MakeComp();
    VeyGame::PuzzleGameUIImpl* rebuilt = RegistryPage();
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_EQ(third, rebuilt->mGameUIComp);
    // The flags belong to the component, so the warning played in the stage before does not
    // silence this one.
    EXPECT_FALSE(third->mFiveStepsWarned);
}

}  // namespace
