// The timed round's result scene, a hundred times in one run: the lobby, the result scene of a
// round of 30000 points, its monster map left (the report committed), the score page counting up,
// go on (or play again) back to the lobby. One iteration is the whole hundred.
// - "textures_first", "textures_last", "textures_max" and "rss_first_kb", "rss_last_kb",
//   "rss_max_kb": live GL textures and resident memory in the lobby after each trip; the goal is
//   both flat ("texture_growth", "rss_growth_kb": from the tenth trip, when the caches are filled,
//   to the last; "rss_growth_late_kb" over the second fifty alone). "heap_*_kb" are the same for
//   the bytes the allocator has handed out and not had back: the live objects, without the free
//   pages the allocator keeps.
// - "count_up_ms" (mean), "count_up_p95_ms" and "count_up_max_ms": the score page's count-up
//   frames (the first 30 of each trip; the rest is skipped by a tap), against "lobby_ms", the
//   lobby's frames of the same trips; "ratio" is their quotient. The goal is a count-up frame
//   under 33 ms.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "AccountsComp.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Game.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PlayerData.h"
#include "ScoreAccountsImpl.h"
#include "UserGameVO.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"

namespace {

using VeyGame::AccountsComp;

class ResultSceneRun : public PageBench::LobbyRun {
public:
    static AccountsComp* Accounts() {
        Talum::Entity* scene = Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::ACCOUNTS_ENTITY);
        if (scene == nullptr) return nullptr;
        for (std::uint32_t family = 0; family < 16; ++family) {
            if (auto* comp = dynamic_cast<AccountsComp*>(scene->GetComponent(family))) return comp;
        }
        return nullptr;
    }
    // One result scene from the lobby back to the lobby; the count-up's and the lobby's frame times
    // are added to the lists.
    // Null when the trip came back to the lobby, else what went wrong.
    const char* Trip(std::vector<double>& countUp, std::vector<double>& lobby) {
        VeyGame::UserGameVO& round = VeyGame::PlayerData::self->userGameVO;
        round.score = 30000;
        round.currErasedCoinCount = 12;
        round.currGoldIncreaseSkillIsCoin = 0;
        round.pvpAttack = 0;
        if (!EnterWorld(VeyGame::LOAD_ACCOUNTS) || Accounts() == nullptr || !Settle()) return "no result scene";
        // The monster map's replay leaves by itself.
        if (!FramesUntil([] { return Accounts()->mCommitStatus != AccountsComp::kNoAnswer; }, 500)) return "no commit";
        for (int i = 0; i < kTimedCountUpFrames && Accounts()->mStep != AccountsComp::kStepFinished; ++i) {
            countUp.push_back(TimedFrame());
        }
        if (Accounts()->mStep != AccountsComp::kStepFinished && !Press(VeyGame::PanelType_ScoreAccounts, "pan_Skip"))
            return "the count-up could not be skipped";
        if (!FramesUntil([] { return Accounts()->mStep == AccountsComp::kStepFinished; }, 600) || !Settle())
            return "the count-up did not end";
        bool left = false;
        for (const char* button : {"btn_Confirm", "btn_Restart1", "btn_Confirm1", "btn_Restart2"}) {
            if (Shown(button)) {
                left = static_cast<bool>(Press(VeyGame::PanelType_ScoreAccounts, button));
                break;
            }
        }
        if (!left) return "no button leads on";
        auto* loader = VeyGame::Game::self->GetWorldLoader();
        if (!FramesUntil([&] { return loader->GetCurrentType() == VeyGame::LOAD_MAINWINDOW && !loader->IsScreened(); },
                         3000) ||
            !Settle()) {
            return "the lobby did not come back";
        }
        for (int i = 0; i < kLobbyFrames; ++i) lobby.push_back(TimedFrame());
        return nullptr;
    }

    // The harness records every game event and the fake server every package it received; a
    // hundred trips' worth is not the game's memory.
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }

    static constexpr int kTimedCountUpFrames = 30;
    static constexpr int kLobbyFrames = 10;
};

// The heap in use in kilobytes: the allocator's chunks handed out, mapped ones included.
long HeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

void BM_TimedResultHundredScenes(benchmark::State& state) {
    ResultSceneRun run;
    if (!run.StartOr(state)) return;
    constexpr int kTrips = 100;
    constexpr int kWarm = 10;
    std::vector<long> textures;
    std::vector<long> resident;
    std::vector<long> heap;
    std::vector<double> countUp;
    std::vector<double> lobby;
    // Room for every figure up front, so the run's own lists do not count as growth.
    for (std::vector<long>* figures : {&textures, &resident, &heap}) figures->reserve(kTrips);
    countUp.reserve(kTrips * ResultSceneRun::kTimedCountUpFrames);
    lobby.reserve(kTrips * ResultSceneRun::kLobbyFrames);
    if (!PageBench::RunTrips(
            state, run, kTrips, textures, resident, [&](int) { return run.Trip(countUp, lobby); },
            [&] { heap.push_back(HeapInUseKb()); }))
        return;
    PageBench::ReportTripFigures(state, textures, resident, kWarm);
    state.counters["heap_first_kb"] = static_cast<double>(heap.front());
    state.counters["heap_last_kb"] = static_cast<double>(heap.back());
    state.counters["heap_growth_kb"] = static_cast<double>(heap.back() - heap[kWarm - 1]);
    state.counters["heap_growth_late_kb"] = static_cast<double>(heap.back() - heap[kTrips / 2 - 1]);
    PageBench::ReportFrameFigures(state, "count_up", countUp, lobby);
    run.Stop();
}
BENCHMARK(BM_TimedResultHundredScenes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
