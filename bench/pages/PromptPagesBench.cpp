// The collect-stars list and the recall window's candidate list on the sample player in the lobby,
// long against short, and round trips of the start-up prompt pages. One iteration is one 33 ms frame
// of the whole game, its drawing finished.
// - BM_CollectStarsScrollFrame/N: a frame in which the collect-stars list of N stages (one and two
//   stars, 30 to a map) scrolls by one row in a view two rows high, so that both scroll; 360 against 10.
// - BM_RecallListScrollFrame/N: a frame in which the recall window's list of N lapsed friends scrolls
//   by one row in a view two rows high, so that both scroll; 500 against 10.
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
#include "LevelWorldFill.h"
#include "MaxStarHelperController.h"
#include "MaxStarWindowImpl.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "VeyUI_ReturnBinder.h"
#include "ZoGUIListBox.h"

namespace {

using VeyGame::PanelCenter;

double Ms(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T* PageOf(VeyGame::PanelType type) {
    return ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, true));
}

// The level world is `count` stages long, 30 to a small map, each passed with one or two stars. The
// server's small-map sizes win over the map table, so they are sent too; the sample's records beyond
// `count` then lie on no map.
void HoldUnfinishedStages(int count) {
    std::vector<std::pair<int, int>> maps;
    for (int map = 1, left = count; left > 0; ++map, left -= 30) maps.push_back({map, left < 30 ? left : 30});
    LevelWorldFill::SmallMaps(maps);
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    auto sizes = LevelWorldFill::Zeroed<PkgCS::CSStageBigMapCfgNtf>();
    for (const auto& map : maps) {
        PkgCS::SmallMapCfg& entry = sizes->smallMaps[sizes->smallMapsCount++];
        entry.smallMapId = static_cast<std::uint32_t>(map.first);
        entry.value1 = static_cast<std::uint32_t>(map.second);
    }
    world.RefreshSmallMapData(*sizes);
    std::map<int, int> stars;
    for (int stage = 1; stage <= count; ++stage) stars[stage] = 1 + stage % 2;
    LevelWorldFill::Stages(world, stars);
}

// Gives the list a view `rows` rows high, so that a short list scrolls as far as a long one.
void ViewRows(ZoGUIListBoxCol* list, int rows) {
    const float row = list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y;
    const ZoVector2 size = list->mRenderSZ.ToReal(list->mAcceptSZLS);
    list->mRenderSZ = ZoGUIUnitVec2(0, size.x, 0, row * static_cast<float>(rows));
    ZoGUIEventArgs args(list, 0, 0);
    list->OnRenderSZChanged(args);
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
        VeyGame::SignedInPlayer()->RefreshRankInfo(*page);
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
    ZoGUIListBoxCol* list = page->GetHelper()->GetList();
    // Two rows in view: ten stages (three rows) then scroll one row, as far as 360 do.
    ViewRows(list, 2);
    const long step =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    run.Run(20);
    double total = 0.0;
    long scrolled = 0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list->SetVScrollValue(down ? step : 0);
        run.Frame();
        total += Ms(start);
        if (down) scrolled = list->mVScrollValue;
        down = !down;
    }
    state.counters["stages"] = static_cast<double>(page->GetHelper()->GetStages().size());
    state.counters["scrolled_px"] = static_cast<double>(scrolled);
    // Rows the list made, live or free: those in view, however long the list.
    state.counters["rows_built"] = static_cast<double>(list->mItemPool.size());
    state.counters["scroll_ms"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    run.Stop();
}
BENCHMARK(BM_CollectStarsScrollFrame)->Arg(10)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_RecallListScrollFrame(benchmark::State& state) {
    PromptRun run;
    if (!run.StartOr(state)) return;
    HoldLapsedFriends(static_cast<int>(state.range(0)));
    VeyGame::CallBackSystem* recall = VeyGame::SignedInPlayer()->GetCallBackSystem();
    recall->ResetCandidates();
    recall->SearchCallBackCandidates();
    // Bound before the window shows, while its controls are where its description puts them.
    VeyGame::VeyUI_ReturnBinder page;
    if (!page.Bind(VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_CallBackWindow, true))) {
        state.SkipWithError("the recall window did not bind");
        return;
    }
    run.mLobby->EnterCallBackWnd();
    run.Run(20);
    ZoGUIListBoxCol* list = page.ListCol_Returen;
    // Two rows in view: ten candidates then scroll one row, as far as 500 do.
    ViewRows(list, 2);
    const long step =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    run.Run(20);
    double total = 0.0;
    long scrolled = 0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list->SetVScrollValue(down ? step : 0);
        run.Frame();
        total += Ms(start);
        if (down) scrolled = list->mVScrollValue;
        down = !down;
    }
    state.counters["candidates"] = static_cast<double>(recall->GetCandidates().size());
    state.counters["scrolled_px"] = static_cast<double>(scrolled);
    state.counters["rows_built"] = static_cast<double>(list->mItemPool.size());
    state.counters["scroll_ms"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    run.Stop();
}
BENCHMARK(BM_RecallListScrollFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_PromptPagesRoundTrips(benchmark::State& state) {
    PromptRun run;
    if (!run.StartOr(state)) return;
    HoldUnfinishedStages(60);
    HoldLapsedFriends(40);
    VeyGame::Player* player = VeyGame::SignedInPlayer();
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
        if (auto* recall = PageOf<VeyGame::CallBackWindowImpl>(VeyGame::PanelType_CallBackWindow))
            recall->HideCallBackWnd();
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
