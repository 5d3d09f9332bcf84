// veygame-fakeserver: the tests' fake game server as a program, for trying the client by hand.
// It prints the port it listens on and answers log-ins, and after an accepted log-in the whole
// log-in sequence, until it is interrupted. With --sample it serves the sample player of a folder
// with every reply set, as the tests' page harness does.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FakeGameServer.h"
#include "Ledger.h"
#include "PicturePeer.h"
#include "ReplySets.h"
#include "SampleData.h"

namespace {

volatile std::sig_atomic_t sStop = 0;

void OnSignal(int) { sStop = 1; }

void Usage() {
    std::fprintf(
        stderr,
        "usage: veygame-fakeserver [--sample DIR] [--seq-base N] [--refuse RESULT [--text TEXT]]\n"
        "                          [--redirect HOST:PORT] [--delay-ms N] [--hang-up] [--new-player] [--pictures]\n"
        "                          [--deliveries FILE] [--hold COMMAND:MS]\n"
        "  Listens on 127.0.0.1 (an ephemeral port, printed on the first line) and answers\n"
        "  the account log-in (command 100): accepted, or refused as given for every log-in.\n"
        "  An accepted log-in gets the log-in sequence: the replies to 1, 251, 173, 300 (with\n"
        "  the rank rows 312), 481 and 703, and the pushes 253 (a player who is not new, unless\n"
        "  --new-player) and 762. With --sample DIR the player of DIR's player.json,\n"
        "  friends.json, notices.json and mail.json is served with every reply set instead\n"
        "  (--new-player then does not apply). Every package received is listed on standard error\n"
        "  (the timed round's report, 421, with its score). With --pictures (and --sample) the\n"
        "  sample's head pictures are served over HTTP on another port of 127.0.0.1, which the\n"
        "  rank rows name. With --deliveries (and --sample) the diamonds of the purchases the payment\n"
        "  server appends to FILE (one JSON object a line: openId, productId, billno) are credited to\n"
        "  the player when the game asks for its diamond balance (703, keyword 8). With --hold the\n"
        "  reply to each request of COMMAND waits MS milliseconds before its first byte (a slow\n"
        "  server; the command must have a reply).\n");
}

// The timed round's battle report (sent inside 161): its score is printed beside it, so that two
// runs of the same script can be compared.

std::string ReportNote(const FakeGameServer::Received& r) {
    if (r.head.command != PkgCS::kCmdBattleReportReq || r.unpackResult != 0) return std::string();
    auto package = std::make_unique<PkgCS::CSPKG>();
    package->construct();
    unsigned long used = 0;
    const auto* bytes = reinterpret_cast<const char*>(r.bytes.data());
    if (package->unpack(bytes, static_cast<unsigned long>(r.bytes.size()), &used, 0) != 0) return std::string();
    return ", score " + std::to_string(package->body.CSBattleReportReq.score);
}

bool ParseNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

// "COMMAND:MS": a command number and the milliseconds its reply waits, each at least 0 (at most a minute).
bool ParseHold(const char* text, long& command, long& ms) {
    const std::string hold = text;
    const std::string::size_type colon = hold.find(':');
    if (colon == std::string::npos) return false;
    return ParseNumber(hold.substr(0, colon).c_str(), command) && ParseNumber(hold.substr(colon + 1).c_str(), ms) &&
           command >= 0 && command <= 0xFFFF && ms >= 0 && ms <= 60000;
}

}  // namespace

int main(int argc, char** argv) {
    FakeGameServer::Login login;
    FakeGameServer::LoginSequence sequence;
    sequence.rankOpenIds = {"FRIEND0001", "FRIEND0002"};
    sequence.notices = {"Welcome"};
    std::string sampleFolder;
    std::string deliveries;
    bool pictures = false;
    long number = 0;
    long heldCommand = -1;
    long heldMs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seq-base" && hasValue && ParseNumber(argv[i + 1], number) && number >= 0) {
            login.seqBase = static_cast<std::uint32_t>(number);
            ++i;
        } else if (arg == "--refuse" && hasValue && ParseNumber(argv[i + 1], number) && number < 0) {
            login.result = static_cast<std::int32_t>(number);
            ++i;
        } else if (arg == "--text" && hasValue) {
            login.errMsg = argv[++i];
        } else if (arg == "--redirect" && hasValue) {
            login.result = -14;
            login.redirectAddr = argv[++i];
        } else if (arg == "--delay-ms" && hasValue && ParseNumber(argv[i + 1], number) && number >= 0) {
            login.pauseMs = static_cast<int>(number);
            ++i;
        } else if (arg == "--hang-up") {
            login.hangUp = true;
        } else if (arg == "--sample" && hasValue) {
            sampleFolder = argv[++i];
        } else if (arg == "--deliveries" && hasValue) {
            deliveries = argv[++i];
        } else if (arg == "--hold" && hasValue && ParseHold(argv[i + 1], heldCommand, heldMs)) {
            ++i;
        } else if (arg == "--pictures") {
            pictures = true;
        } else if (arg == "--new-player") {
            sequence.newPlayer = true;
        } else {
            Usage();
            return 2;
        }
    }

    PicturePeer picturePeer;
    FakeGameServer server(false);
    if (!server.Started()) {
        std::fprintf(stderr, "veygame-fakeserver: cannot listen on 127.0.0.1\n");
        return 1;
    }
    if (sampleFolder.empty()) {
        server.UseLoginSequence(sequence);
    } else {
        SampleData sample;
        std::string error;
        if (!sample.Load(sampleFolder, &error)) {
            std::fprintf(stderr, "veygame-fakeserver: %s\n", error.c_str());
            return 1;
        }
        if (pictures && !picturePeer.Serve(sample)) {
            std::fprintf(stderr, "veygame-fakeserver: the head pictures cannot be served\n");
            return 1;
        }
        // Played by hand (or by a script), the lobby has the sample's start-up prompt waiting.
        sample.ServeByHand();
        server.UseSampleData(sample);
        if (!deliveries.empty()) FakeReplies::LedgerOf(server)->deliveries = deliveries;
        // Played by hand, a live match finds the sample's rival at once (tests push him themselves).
        FakeReplies::MatchRival rival = FakeReplies::SampleMatchRival(sample);
        rival.foundAtOnce = true;
        FakeReplies::InstallMatchRival(server, rival);
        login.settingSwitch = sample.settingSwitch;
        login.shareEnabled = sample.shareEnabled;
        login.platformValue = sample.platformValue;
    }
    // Every log-in gets the outcome of the command line.
    server.SetDefaultLogin(login);
    if (heldCommand >= 0 && !server.HoldReply(static_cast<std::uint32_t>(heldCommand), static_cast<int>(heldMs))) {
        std::fprintf(stderr, "veygame-fakeserver: --hold %ld: the command has no reply to hold\n", heldCommand);
        return 2;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%d\n", server.Port());
    std::fflush(stdout);

    std::size_t logged = 0;
    // Each package is told with the time it was seen, from the server's start, so that a record
    // shows how often a command came.
    const auto started = std::chrono::steady_clock::now();
    // The sample player's ledger is printed whenever a reply changed it.
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    std::string ledgerLine = ledger ? ledger->Line() : std::string();
    if (ledger) std::fprintf(stderr, "ledger: %s\n", ledgerLine.c_str());
    while (!sStop) {
        server.Poll(50);
        const auto received = server.ReceivedPackages();
        // Commands and sequences only: the log-in carries tokens, which are never printed.
        for (; logged < received.size(); ++logged) {
            const auto& r = received[logged];
            const long long ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                    .count();
            std::fprintf(stderr, "connection %d: command %u sequence %u, %zu bytes at %lld ms%s%s%s\n", r.connection,
                         r.head.command, r.head.sequence, r.bytes.size(), ms,
                         r.unpackResult == 0 ? "" : " (does not unpack)", ReportNote(r).c_str(),
                         r.answered ? "" : " (no reply)");
        }
        if (ledger && ledger->Line() != ledgerLine) {
            ledgerLine = ledger->Line();
            std::fprintf(stderr, "ledger: %s\n", ledgerLine.c_str());
        }
    }
    return 0;
}
