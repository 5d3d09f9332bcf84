// veygame-fakeserver: the tests' fake game server as a program, for trying the client by hand.
// It prints the port it listens on and answers log-ins until it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FakeGameServer.h"

namespace {

volatile std::sig_atomic_t sStop = 0;

void OnSignal(int) { sStop = 1; }

void Usage() {
    std::fprintf(stderr,
                 "usage: veygame-fakeserver [--seq-base N] [--refuse RESULT [--text TEXT]]\n"
                 "                          [--redirect HOST:PORT] [--delay-ms N] [--hang-up]\n"
                 "  Listens on 127.0.0.1 (an ephemeral port, printed on the first line) and answers\n"
                 "  the account log-in (command 100): accepted, or refused as given for every log-in.\n");
}

bool ParseNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    FakeGameServer::Login login;
    long number = 0;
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
        } else {
            Usage();
            return 2;
        }
    }

    FakeGameServer server(false);
    if (!server.Started()) {
        std::fprintf(stderr, "veygame-fakeserver: cannot listen on 127.0.0.1\n");
        return 1;
    }
    // Every log-in gets the outcome of the command line.
    server.SetReply(100, [login](const PkgCS::CSPKG& request) {
        std::vector<FakeGameServer::Step> steps;
        FakeGameServer::Step reply{FakeGameServer::LoginReply(request, login)};
        reply.pauseMs = login.pauseMs;
        reply.hangUp = login.hangUp;
        steps.push_back(reply);
        return steps;
    });

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%d\n", server.Port());
    std::fflush(stdout);

    std::size_t logged = 0;
    while (!sStop) {
        server.Poll(50);
        const auto received = server.ReceivedPackages();
        // Commands and sequences only: the log-in carries tokens, which are never printed.
        for (; logged < received.size(); ++logged) {
            const auto& r = received[logged];
            std::fprintf(stderr, "connection %d: command %u sequence %u, %zu bytes%s\n", r.connection,
                         r.head.command, r.head.sequence, r.bytes.size(),
                         r.unpackResult == 0 ? "" : " (does not unpack)");
        }
    }
    return 0;
}
