// The mailbox's and the buy shop's frames on the sample player in the lobby, against the empty
// lobby frame of the same run (BM_EmptyLobbyFrame, LobbyFrameBench.cpp). One iteration is one 33 ms
// frame of the whole game, its drawing finished.
// - BM_MailboxOpenFrame/N: the frame in which the mailbox opens on its heart tab holding N heart
//   mails, with its ratio to the empty frame.
// - BM_MailboxScrollFrame/N: a frame in which its heart list scrolls by three rows.
// - BM_BuyShopOpenFrame: the frame in which the buy shop opens on its heart page.
// - BM_MailShopRoundTrips: a hundred opens and closes of each page, with the growth of resident
//   memory and of live textures over the last ninety.
#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "BuyShopImpl.h"
#include "MailBoxWnd.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"

namespace {

// The empty lobby frame of this run in milliseconds, measured here again so that this file's
// ratios do not depend on the order the benchmarks run in.
double sEmptyMs = 0.0;

class MailShopRun : public PageBench::LobbyRun {
public:
    bool StartOr(benchmark::State& state) {
        if (!LobbyRun::StartOr(state)) return false;
        mBox = mLobby->mMailBox;
        mShop =
            ZoDynamicCast<VeyGame::BuyShopImpl>(VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_BuyShop, true));
        if (mBox != nullptr && mShop != nullptr) return true;
        state.SkipWithError("the mailbox or the buy shop is missing");
        Stop();
        return false;
    }
    // The mail system holds exactly `count` heart mails, sent an hour ago.
    void HoldHeartMails(int count) {
        VeyGame::MailSystem* mails = VeyGame::SignedInPlayer()->GetMailSystem();
        mails->ClearMail();
        const auto now = VeyGame::SignedInPlayer()->GetServerMoniTime();
        for (int done = 0; done < count;) {
            auto reply = std::make_unique<PkgCS::CSMailGetListRes>();
            reply->construct();
            const int n = count - done < 50 ? count - done : 50;
            reply->mailCount = static_cast<std::uint32_t>(n);
            for (int i = 0; i < n; ++i) {
                PkgCS::CSMailListInfo& mail = reply->mails[i];
                mail.mailId = 100000u + static_cast<std::uint64_t>(done + i);
                mail.mailType = 2;
                mail.value2 = static_cast<std::uint32_t>(now - 3600 - static_cast<std::uint64_t>(done + i));
                mail.value3 = static_cast<std::uint32_t>(now + 86400);
            }
            int added = 0;
            mails->AddMailInfo(*reply, added);
            done += n;
        }
    }
    void OpenMailbox() {
        mBox->Show(true);
        mBox->mCurTab = 0;
        mBox->RefreshMailListInfo();
    }
    VeyGame::MailBoxWnd* mBox = nullptr;
    VeyGame::BuyShopImpl* mShop = nullptr;
};

using PageBench::RoundTrips;

double Ms(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MailShopEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sEmptyMs = mean;
}
BENCHMARK(BM_MailShopEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_MailboxOpenFrame(benchmark::State& state) {
    MailShopRun run;
    if (!run.StartOr(state)) return;
    run.HoldHeartMails(static_cast<int>(state.range(0)));
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        run.mBox->Hide(false);
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.OpenMailbox();
        run.Frame();
        total += Ms(start);
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    if (sEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyMs;
    run.Stop();
}
BENCHMARK(BM_MailboxOpenFrame)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MailboxScrollFrame(benchmark::State& state) {
    MailShopRun run;
    if (!run.StartOr(state)) return;
    run.HoldHeartMails(static_cast<int>(state.range(0)));
    run.OpenMailbox();
    run.Run(20);
    VeyGame::VeyUI_MailBoxBinder shown;
    if (!shown.Bind(run.mBox)) {
        state.SkipWithError("the mailbox lacks its controls");
        run.Stop();
        return;
    }
    double total = 0.0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.ListCol_Mail->SetVScrollValue(down ? 330 : 0);
        run.Frame();
        total += Ms(start);
        down = !down;
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["scroll_ms"] = mean;
    if (sEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyMs;
    run.Stop();
}
BENCHMARK(BM_MailboxScrollFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_BuyShopOpenFrame(benchmark::State& state) {
    MailShopRun run;
    if (!run.StartOr(state)) return;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        run.mShop->Hide(false);
        run.mShop->mOpenPage = VeyGame::BuyShopImpl::kPageNone;
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.mShop->OnOpenBuyHeart();
        run.Frame();
        total += Ms(start);
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    if (sEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyMs;
    run.Stop();
}
BENCHMARK(BM_BuyShopOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MailShopRoundTrips(benchmark::State& state) {
    MailShopRun run;
    if (!run.StartOr(state)) return;
    run.HoldHeartMails(500);
    RoundTrips(state, [&] {
        run.OpenMailbox();
        run.Run(6);
        run.mBox->HideMailBox(false);
        run.mShop->mOpenPage = VeyGame::BuyShopImpl::kPageNone;
        run.mShop->OnOpenBuyCoin();
        run.Run(6);
        run.mShop->Hide(false);
        run.Run(2);
    });
    run.Stop();
}
BENCHMARK(BM_MailShopRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
