// The PvP page in the lobby, on the sample player with 500 challenges received besides the sample's
// own (bulkReceived; those from the sample's challengers merge with theirs) and the PvP rank's first
// page of 30 players:
// - BM_PvpPageOpenFrame: "open_ms" (mean), "open_p95_ms", "open_max_ms": the frame in which the page
//   opens, rebuilding its rank list and its list of about 500 challenges, against "lobby_ms", the
//   empty lobby's frame (the lobby page hidden) taken in the same run; "ratio" is their quotient.
//   The goal is an opening frame under 33 ms. "shown_ms" is the page's later frames' mean.
// - BM_PvpChallengeListScroll: "scroll_ms" (mean) and "scroll_max_ms": frames while the challenge
//   list of about 500 rows scrolls by 37 pixels a frame, against "short_ms", the same scroll over a
//   list of 10 rows (ten received challenges, nothing else) in the same run; "ratio" is their
//   quotient. The goal is no dearer than the short list.
// - BM_PvpPageHundredOpenings: the page opened from the match lobby's way in and closed a hundred
//   times, each opening waiting for the shown rows' head pictures from the avatar peer; live GL
//   textures and resident memory after each trip ("textures_*", "rss_*_kb", their growth from the
//   tenth trip and "rss_growth_late_kb" over the second fifty). The goal is both flat.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "PVPBinder.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetInfoDesignHelper.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

namespace {

using VeyGame::ChallengeRankImpl;

constexpr std::uint32_t kPvpBenchBulk = 500;
constexpr int kPvpBenchScrollStep = 37;
constexpr int kPvpBenchFrames = 120;
// Openings before the caches count as filled.
constexpr std::size_t kPvpBenchWarmTrips = 10;

// The lobby with the PvP page's lists loaded: bulk challenges received (or, with shortList, only ten).
class PvpPageRun : public PageBench::LobbyRun {
public:
    explicit PvpPageRun(bool shortList) : mShortList(shortList) {}
    void BeforeSignIn() override {
        if (mShortList) {
            Sample().challenges.clear();
            Sample().bulkReceived = 10;
        } else {
            Sample().bulkReceived = kPvpBenchBulk;
        }
        // The finished challenges' reward prompt would cover the page.
        auto& all = Sample().challenges;
        all.erase(std::remove_if(all.begin(), all.end(), [](const SampleChallenge& c) { return c.finished; }),
                  all.end());
    }
    static ChallengeRankImpl* Page() {
        return ZoDynamicCast<ChallengeRankImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_ChallengeRank, false));
    }
    // The challenge list, read through the bench's own binding of the page's layout.
    static ZoGUIListBoxCol* ChallengeList() {
        VeyGame::PVPBinder shown;
        return shown.Bind(Page()) ? shown.pan_PVPMyListList_ChallengeList : nullptr;
    }
    // Loads the lists once, so that each opening finds them held, as after a first visit.
    bool LoadLists() {
        mLobby->ReqPvpServerInfo();
        VeyGame::Player* me = VeyGame::SignedInPlayer();
        const std::size_t want = mShortList ? 10 : kPvpBenchBulk;
        return Page() != nullptr &&
               FramesUntil([me, want] { return me->GetChallengeSystem()->GetOpenChallenges().size() >= want; }, 600) &&
               Settle();
    }
    // Started with the lists loaded, or the benchmark skipped and the run stopped: false then.
    bool StartLoaded(benchmark::State& state) {
        if (!StartOr(state)) return false;
        if (LoadLists()) return true;
        state.SkipWithError("the lists did not arrive");
        Stop();
        return false;
    }
    // The page opened as the match lobby's challenge button opens it; false when it did not show.
    bool Open() {
        mLobby->SetPvpBtnOpen();
        mLobby->PushUIStatus(VeyGame::kUIStatusChallenge);
        mLobby->OpenChallengeRank();
        return Page()->mVisible;
    }
    // The page opened and its animations over.
    bool OpenSettled() { return Open() && Settle(); }
    void Close() {
        Page()->Hide(false);
        mLobby->PopUIStatus();
        mLobby->mMainWindow->Hide(false);
    }
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }

private:
    bool mShortList;
};

void BM_PvpPageOpenFrame(benchmark::State& state) {
    PvpPageRun run(false);
    if (!run.StartLoaded(state)) return;
    std::vector<double> lobby;
    std::vector<double> open;
    run.mLobby->mMainWindow->Hide(false);
    run.Run(2);
    for (int i = 0; i < kPvpBenchFrames; ++i) lobby.push_back(run.TimedFrame());
    for (auto _ : state) {
        state.PauseTiming();
        run.Close();
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!run.Open()) {
            state.SkipWithError("the page did not open");
            break;
        }
        run.Frame();
        open.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        run.ClearRecorded();
        state.ResumeTiming();
    }
    PageBench::ReportFrameFigures(state, "open", open, lobby);
    // The page's later frames, for what the opening itself adds.
    std::vector<double> shown;
    for (int i = 0; i < kPvpBenchFrames; ++i) shown.push_back(run.TimedFrame());
    state.counters["shown_ms"] = PageBench::MeanOf(shown) * 1000.0;
    state.counters["rows"] = static_cast<double>(PvpPageRun::ChallengeList()->GetItemCount());
    run.Stop();
}
BENCHMARK(BM_PvpPageOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

// Frames of the challenge list scrolling down by a step a frame, back to the top at its end.
std::vector<double> ScrollFrames(PvpPageRun& run, int frames) {
    std::vector<double> times;
    ZoGUIListBoxCol* list = PvpPageRun::ChallengeList();
    const long view = static_cast<long>(list->mRenderSZ.ToReal(list->mAcceptSZLS).y);
    const long end = std::max(0L, list->GetItemPixel() - view);
    long value = 0;
    for (int i = 0; i < frames; ++i) {
        value = value + kPvpBenchScrollStep > end ? 0 : value + kPvpBenchScrollStep;
        const auto start = std::chrono::steady_clock::now();
        list->SetVScrollValue(value);
        run.Frame();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

// The short list's run first, its frames kept for the long list's report.
std::vector<double> ShortScroll(benchmark::State& state) {
    PvpPageRun run(true);
    if (!run.StartOr(state)) return {};
    std::vector<double> times;
    if (run.LoadLists() && run.OpenSettled()) times = ScrollFrames(run, kPvpBenchFrames);
    run.Stop();
    return times;
}

void BM_PvpChallengeListScroll(benchmark::State& state) {
    const std::vector<double> shortList = ShortScroll(state);
    if (shortList.empty()) {
        state.SkipWithError("the short list could not be scrolled");
        return;
    }
    PvpPageRun run(false);
    if (!run.StartOr(state)) return;
    if (!run.LoadLists() || !run.OpenSettled()) {
        state.SkipWithError("the page did not open");
        run.Stop();
        return;
    }
    std::vector<double> longList;
    for (auto _ : state) {
        const std::vector<double> times = ScrollFrames(run, kPvpBenchFrames);
        longList.insert(longList.end(), times.begin(), times.end());
        state.PauseTiming();
        run.ClearRecorded();
        state.ResumeTiming();
    }
    const double shortMean = PageBench::MeanOf(shortList);
    const double longMean = PageBench::MeanOf(longList);
    state.counters["scroll_ms"] = longMean * 1000.0;
    state.counters["scroll_max_ms"] =
        longList.empty() ? 0.0 : *std::max_element(longList.begin(), longList.end()) * 1000.0;
    state.counters["short_ms"] = shortMean * 1000.0;
    state.counters["ratio"] = shortMean > 0.0 ? longMean / shortMean : 0.0;
    run.Stop();
}
BENCHMARK(BM_PvpChallengeListScroll)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PvpPageHundredOpenings(benchmark::State& state) {
    PvpPageRun run(false);
    if (!run.StartLoaded(state)) return;
    constexpr int kTrips = 100;
    std::vector<long> textures;
    std::vector<long> resident;
    // Room up front, so that the lists' own growth is not counted.
    textures.reserve(kTrips);
    resident.reserve(kTrips);
    const auto trip = [&run](int) -> const char* {
        if (!run.Open()) return "the page did not open";
        // The shown rows' head pictures arrive from the avatar peer within a few frames.
        run.Run(15);
        run.Close();
        run.Run(3);
        return nullptr;
    };
    if (!PageBench::RunTrips(state, run, kTrips, textures, resident, trip, [] {})) return;
    PageBench::ReportTripFigures(state, textures, resident, kPvpBenchWarmTrips);
    run.Stop();
}
BENCHMARK(BM_PvpPageHundredOpenings)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
