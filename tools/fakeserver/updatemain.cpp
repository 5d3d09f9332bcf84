// veygame-fakeupdate: the tests' update server as a program, for the runs of the whole game. It
// prints "port N" (N the port it listens on, 127.0.0.1) and answers every version query with no
// update (no packages), telling each query on standard error, until its standard input closes or
// it is sent SIGINT or SIGTERM.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <poll.h>
#include <unistd.h>

#include "FakeUpdateServer.h"

namespace {

volatile std::sig_atomic_t sStop = 0;

void OnSignal(int) { sStop = 1; }

// The four 16-bit parts of a version number, as the client writes its version texts.
std::string VersionText(std::uint64_t version) {
    return std::to_string((version >> 48) & 0xFFFF) + "." + std::to_string((version >> 32) & 0xFFFF) + "." +
           std::to_string((version >> 16) & 0xFFFF) + "." + std::to_string(version & 0xFFFF);
}

}  // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr,
                     "usage: veygame-fakeupdate\n"
                     "  Listens on 127.0.0.1 (an ephemeral port, printed as \"port N\") and answers every\n"
                     "  version query with no update, until standard input closes.\n");
        return 2;
    }
    FakeUpdateServer server;
    if (!server.Started()) {
        std::fprintf(stderr, "veygame-fakeupdate: cannot listen on 127.0.0.1\n");
        return 1;
    }
    server.SetResponder([](const FakeUpdateServer::Query& query) {
        std::fprintf(stderr, "update peer: query from version %s answered: no update\n",
                     VersionText(FakeUpdateServer::QueryVersion(query.bytes)).c_str());
        return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(query.bytes), FakeUpdateServer::Reply());
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("port %d\n", server.Port());
    std::fflush(stdout);
    while (!sStop) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&in, 1, 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            char buf[256];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) break;  // closed: the runner is done
        }
    }
    return 0;
}
