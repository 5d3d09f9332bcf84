// The profile page's opening frame on the sample player in the lobby, against the empty lobby frame
// of the same run. One iteration is one 33 ms frame of the whole game, its drawing finished.
// - BM_ProfileEmptyLobbyFrame: the baseline, nothing but the lobby's background.
// - BM_ProfileOpenFrame: the frame in which the player's own profile opens as the lobby opens it
//   (RefreshData, then ShowAnim) with 31 achievement records, every one at its top grade, and a
//   pet in the block; its mean, worst frame and ratio to the empty frame. The goal is a frame
//   under 33 ms on llvmpipe.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "AchievementImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerInfoBinder.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

namespace {

double sProfileEmptyMs = 0.0;

void BM_ProfileEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sProfileEmptyMs = mean;
}
BENCHMARK(BM_ProfileEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ProfileOpenFrame(benchmark::State& state) {
    PageBench::LobbyRun run;
    if (!run.StartOr(state)) return;
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    auto* page = ZoDynamicCast<VeyGame::AchievementImpl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_Achievement, false));
    const VeyGame::LocalPlayerInfo* own =
        player != nullptr ? player->GetPlayerBaseInfoByUin(player->GetOpenId()) : nullptr;
    if (page == nullptr || own == nullptr) {
        state.SkipWithError("the profile page or the player's entry is missing");
        run.Stop();
        return;
    }
    VeyGame::LocalPlayerInfo entry = *own;
    for (int id = 0; id < VeyGame::AchievementImpl::kAchievements; ++id) {
        PkgCS::achievementdata record{};
        record.achievementId = static_cast<std::uint32_t>(id);
        record.value1 = static_cast<std::uint32_t>(1000 * (id + 1));
        record.valuesCount = 5;
        for (std::uint32_t& grade : record.values) grade = 1;
        entry.achievements[id] = record;
    }
    run.mLobby->mMainWindow->Hide(false);
    double total = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        page->Hide(false);
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        page->RefreshData(entry);
        page->ShowAnim();
        run.Frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    state.counters["worst_ms"] = worst;
    state.counters["medals"] = static_cast<double>(page->mMedalIds.size());
    VeyGame::PlayerInfoBinder shown;
    VeyGame::PlayerInfoRowBinder row;
    ZoGUIControl* item = shown.Bind(page) ? shown.listbox_infolist->GetItem(0ul) : nullptr;
    state.counters["pet_shown"] = item != nullptr && row.Bind(item) && row.pan_middle->mVisible ? 1.0 : 0.0;
    if (sProfileEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sProfileEmptyMs;
    run.Stop();
}
BENCHMARK(BM_ProfileOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3);

}  // namespace
