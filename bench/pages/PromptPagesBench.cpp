// The collect-stars list and the recall window's candidate list on the sample player in the lobby,
// long against short, and round trips of the start-up prompt pages. One iteration is one 33 ms frame
// of the whole game, its drawing finished.
// - BM_CollectStarsScrollFrame/N: a frame in which the collect-stars list of N stages (one and two
//   stars, 30 to a map) scrolls by two rows; 360 against 10.
// - BM_RecallListScrollFrame/N: a frame in which the recall window's list of N lapsed friends scrolls
//   by three rows; 500 against 10.
// - BM_PromptPagesRoundTrips: a hundred opens and closes of the sign-in, returning-player,
//   seven-day, announcement, recall and collect-stars pages, with the growth of resident memory
//   and of live textures over the last ninety.
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BackFlowImpl.h"
#include "BulletinImpl.h"
#include "CallBackSystem.h"
#include "CallBackWindowImpl.h"
#include "EveryDayAwardImpl.h"
#include "GameNetHandler.h"
#include "LevelWorldFill.h"
#include "MaxStarHelperController.h"
#include "MaxStarWindowImpl.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "Player.h"
#include "ZoGUIListBox.h"

namespace {

using VeyGame::PanelCenter;

double Ms(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

VeyGame::Player* SignedIn() { return VeyGame::GameNetHandler::GetInstance()->GetPlayer(); }

template <class T>
T* PageOf(VeyGame::PanelType type) {
    return ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, true));
}

// The level world holds `count` stages of one or two stars, 30 to a small map.
void HoldUnfinishedStages(int count) {
    std::vector<std::pair<int, int>> maps;
    for (int map = 1; map <= (count + 29) / 30; ++map) maps.push_back({map, 30});
    LevelWorldFill::SmallMaps(maps);
    std::map<int, int> stars;
    for (int stage = 1; stage <= count; ++stage) stars[stage] = 1 + stage % 2;
    LevelWorldFill::Stages(SignedIn()->GetPuzzleSystem(), stars);
}

// The friends' rank list holds `count` lapsed friends more, 30 to a page.
void HoldLapsedFriends(int count) {
    for (int done = 0; done < count;) {
        auto page = std::make_unique<PkgCS::RankPage>();
        std::memset(static_cast<void*>(page.get()), 0, sizeof(PkgCS::RankPage));
        const int n = count - done < 30 ? count - done : 30;
        page->rowCount = n;
        for (int i = 0; i < n; ++i) {
            const std::string openId = "LAPSED" + std::to_string(10000 + done + i);
            std::strncpy(page->rows[i].base.openId, openId.c_str(), sizeof page->rows[i].base.openId - 1);
            page->rows[i].base.snsStatus.messages.player.value1 = 1;
        }
        SignedIn()->RefreshRankInfo(*page);
        done += n;
    }
}

class PromptRun : public PageBench::LobbyRun {};

void BM_CollectStarsScrollFrame(benchmark::State& state) {
    PromptRun run;
    if (!run.StartOr(state)) return;
    HoldUnfinishedStages(static_cast<int>(state.range(0)));
    auto* page = PageOf<VeyGame::MaxStarWindowImpl>(VeyGame::PanelType_MaxStarWindow);
    page->Show(true);
    page->BringToFront();
    page->RefreshMaxStarWindow(0, 0);
    run.Run(20);
    ZoGUIListBoxCol* list = page->GetHelper()->GetList();
    double total = 0.0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list->SetVScrollValue(down ? 280 : 0);
        run.Frame();
        total += Ms(start);
        down = !down;
    }
    state.counters["stages"] = static_cast<double>(page->GetHelper()->GetStages().size());
    state.counters["scroll_ms"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    run.Stop();
}
BENCHMARK(BM_CollectStarsScrollFrame)->Arg(10)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_RecallListScrollFrame(benchmark::State& state) {
    PromptRun run;
    if (!run.StartOr(state)) return;
    HoldLapsedFriends(static_cast<int>(state.range(0)));
    VeyGame::CallBackSystem* recall = SignedIn()->GetCallBackSystem();
    recall->ResetCandidates();
    recall->SearchCallBackCandidates();
    run.mLobby->EnterCallBackWnd();
    run.Run(20);
    auto* page = PageOf<VeyGame::CallBackWindowImpl>(VeyGame::PanelType_CallBackWindow);
    double total = 0.0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        page->m_ListCol_Returen->SetVScrollValue(down ? 300 : 0);
        run.Frame();
        total += Ms(start);
        down = !down;
    }
    state.counters["candidates"] = static_cast<double>(recall->GetCandidates().size());
    state.counters["scroll_ms"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    run.Stop();
}
BENCHMARK(BM_RecallListScrollFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_PromptPagesRoundTrips(benchmark::State& state) {
    PromptRun run;
    if (!run.StartOr(state)) return;
    HoldUnfinishedStages(60);
    HoldLapsedFriends(40);
    VeyGame::Player* player = SignedIn();
    auto* signIn = PageOf<VeyGame::EveryDayAwardImpl>(VeyGame::PanelType_EveryDayAward);
    auto* backFlow = PageOf<VeyGame::BackFlowImpl>(VeyGame::PanelType_BackFlow);
    auto* sevenDay = PageOf<VeyGame::NewPlayerRewardWindowImpl>(VeyGame::PanelType_NewPlayerReward);
    auto* bulletin = PageOf<VeyGame::BulletinImpl>(VeyGame::PanelType_Bulletin);
    auto* stars = PageOf<VeyGame::MaxStarWindowImpl>(VeyGame::PanelType_MaxStarWindow);
    player->mDailySignIn[VeyGame::Player::kSignInPeriodDays] = 31;
    PageBench::RoundTrips(state, [&] {
        signIn->SetLoginDay(12);
        signIn->Show(true);
        signIn->TriggerAnimation();
        run.Run(4);
        signIn->Hide(false);
        player->mReturningWord = 3;
        backFlow->OnInit();
        backFlow->Show(true);
        run.Run(4);
        backFlow->Hide(false);
        sevenDay->Show();
        run.Run(4);
        sevenDay->Hide(false);
        bulletin->AddNotice();
        bulletin->Display();
        run.Run(4);
        bulletin->Hide(false);
        player->GetCallBackSystem()->ResetCandidates();
        player->GetCallBackSystem()->SearchCallBackCandidates();
        run.mLobby->EnterCallBackWnd();
        run.Run(4);
        if (auto* recall = PageOf<VeyGame::CallBackWindowImpl>(VeyGame::PanelType_CallBackWindow)) recall->HideCallBackWnd();
        stars->Show(true);
        stars->RefreshMaxStarWindow(0, 0);
        run.Run(4);
        stars->Hide(false);
        run.Run(2);
    });
    run.Stop();
}
BENCHMARK(BM_PromptPagesRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
