// The PvP result page a hundred times in one run, in the lobby that owns it: each trip takes a new
// rival (a sample friend whose head picture arrives from the avatar peer while the screens show),
// switches the page through the challenge's stages (the versus banners 0 and 3, the waiting screens
// 1 and 2, the outcomes 4 to 7) and the live match's (8 to 15, the draw's message box answered),
// closes the last result animation and leaves by the challenge bar's leave button. One iteration is
// the whole hundred.
// - "textures_first", "textures_last", "textures_max", "texture_growth" and "rss_first_kb",
//   "rss_last_kb", "rss_max_kb", "rss_growth_kb": live GL textures and resident memory in the lobby
//   after each trip, the growth from the tenth trip (the caches filled) to the last, and
//   "rss_growth_late_kb" over the second fifty alone; the goal is both flat.
// - "result_ms" (mean), "result_p95_ms" and "result_max_ms": the frames of the win and lose
//   screens, from the one that shows them to the end of their result animation, against
//   "lobby_ms", the lobby's frames of the same trips (the page hidden); "ratio" is their quotient.
//   The goal is a result frame under 33 ms.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "PVPScoreAccountsImpl.h"
#include "PageBenchSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PvpPageSteps.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::PVPScoreAccountsImpl;

class PvpResultRun : public PageBench::LobbyRun {
public:
    // The page as the registry gives it to the game's openers: built at the first ask.
    static PVPScoreAccountsImpl* Page() {
        return ZoDynamicCast<PVPScoreAccountsImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PVPScoreAccounts, true));
    }
    // The PvP ranks loaded, as the lobby's PvP page loads them, and the first rank page, where the
    // sample's rivals stand (the lists bring only the page that holds the player); the rivals are
    // the friends with a head picture.
    bool LoadRivals() {
        mLobby->ReqPvpServerInfo();
        PageTest::AskFirstPvpRankPage();
        for (const auto& f : Sample().friends) {
            if (!f.head.empty()) mRivals.push_back(f.openId);
        }
        return !mRivals.empty() &&
               FramesUntil(
                   [this] { return VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(mRivals.front()) != nullptr; },
                   200);
    }
    // One trip through the stages with rival n and out by the leave button; the result screens' and
    // the lobby's frame times are added to the lists. Null when the trip came back to the lobby.
    const char* Trip(int n, std::vector<double>& result, std::vector<double>& lobby) {
        PVPScoreAccountsImpl* page = Page();
        if (page == nullptr) return "no PvP result page";
        VeyGame::LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
        const std::string rival = mRivals[static_cast<std::size_t>(n) % mRivals.size()];
        VeyGame::LobbyPageHost* owner = page->mMainWindowComp;
        for (int stage = 0; stage <= 15; ++stage) {
            pending = VeyGame::LocalRecord{0, stage == 0 ? 0 : 1, rival};
            // The banners start a round when the lobby owns the page: here they only show.
            page->mMainWindowComp = (stage == 0 || stage == 3) ? nullptr : owner;
            page->ControlModule(stage);
            if (stage <= 7) page->RefreshPVPScoreInfo(0, "", 0);
            const bool outcome = (stage >= 4 && stage <= 7) || (stage >= 11 && stage <= 14);
            if (!outcome) {
                Run(kStageFrames);
                // A drawn match asks its message box to be answered; in the lobby the answer only
                // closes it.
                if (stage == kDrawStage && !AnswerBox(0)) return "the draw's box could not be answered";
                continue;
            }
            ZoGUIControl* cover =
                stage <= 5 || stage == 11 || stage == 12 ? page->mWin.pic_BlackCov : page->mLose.pic_BlackCov;
            for (int i = 0; i < kMostResultFrames && !(cover != nullptr && cover->mVisible); ++i) {
                result.push_back(TimedFrame());
            }
        }
        page->mMainWindowComp = owner;
        // Back to the last challenge outcome, its animation closed by the cover and left.
        page->ControlModule(7);
        page->RefreshPVPScoreInfo(0, "", 0);
        if (!FramesUntil([page] { return page->mLose.pic_BlackCov->mVisible; }, kMostResultFrames))
            return "no result animation";
        if (!Reached(page->mLose.pic_BlackCov, "pic_BlackCov")) return mProblem.c_str();
        PageTest::Tap(page->mLose.pic_BlackCov);
        if (!Settle()) return "the bar did not settle";
        VeyGame::PVPResultBinder shown;
        if (!shown.Bind(page)) return "the page's controls are not all there";
        if (!Reached(shown.pan_yibu_btn_Confirm, "btn_Confirm")) return mProblem.c_str();
        PageTest::Tap(shown.pan_yibu_btn_Confirm);
        if (!FramesUntil([page] { return !page->mVisible; }, 30)) return "the page did not leave";
        for (int i = 0; i < kLobbyFrames; ++i) lobby.push_back(TimedFrame());
        return nullptr;
    }
    // The harness records every game event and the fake server every package it received; a
    // hundred trips' worth is not the game's memory. Nor is the lobby's call log.
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }

    static constexpr int kDrawStage = 15;
    static constexpr int kStageFrames = 8;
    static constexpr int kMostResultFrames = 90;
    static constexpr int kLobbyFrames = 10;

private:
    // Whether a finger reaches the control; else what is in its way, in mProblem.
    bool Reached(const ZoGUIControl* control, const char* name) {
        mProblem = VeyGame::PressProblem(control, name);
        return mProblem.empty();
    }

    std::vector<std::string> mRivals;
    std::string mProblem;
};

void BM_PvpResultHundredTrips(benchmark::State& state) {
    PvpResultRun run;
    if (!run.StartOr(state)) return;
    if (!run.LoadRivals()) {
        state.SkipWithError("no PvP ranks");
        run.Stop();
        return;
    }
    constexpr int kTrips = 100;
    constexpr int kWarm = 10;
    std::vector<long> textures;
    std::vector<long> resident;
    std::vector<double> result;
    std::vector<double> lobby;
    // Room for every figure up front, so the run's own lists do not count as growth.
    textures.reserve(kTrips);
    resident.reserve(kTrips);
    result.reserve(kTrips * 9 * PvpResultRun::kMostResultFrames);
    lobby.reserve(kTrips * PvpResultRun::kLobbyFrames);
    if (!PageBench::RunTrips(
            state, run, kTrips, textures, resident, [&](int i) { return run.Trip(i, result, lobby); }, [] {}))
        return;
    PageBench::ReportTripFigures(state, textures, resident, kWarm);
    PageBench::ReportFrameFigures(state, "result", result, lobby);
    run.Stop();
}
BENCHMARK(BM_PvpResultHundredTrips)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
