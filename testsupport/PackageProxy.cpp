#include "PackageProxy.h"

#include <cerrno>
#include <cstdint>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListen.h"

namespace {

constexpr int kPollMs = 10;
// Past this much waiting for the client, nothing more is read from upstream until it drains.
constexpr std::size_t kOutHigh = 8u << 20;
// A length word past this is no package: the bytes go down as they are.
constexpr std::uint32_t kPackageMax = 16u << 20;

void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

int ConnectUpstream(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    NonBlocking(fd);
    return fd;
}

std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(bytes[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 3]));
}

// Reads what is there; false when the peer has gone.
bool ReadInto(int fd, std::string* bytes) {
    char buf[65536];
    for (;;) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            bytes->append(buf, static_cast<std::size_t>(n));
            if (bytes->size() > kOutHigh) return true;
            continue;
        }
        if (n == 0) return false;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

// Writes what the peer takes; false when it has gone.
bool WriteFrom(int fd, std::string* bytes) {
    while (!bytes->empty()) {
        const ssize_t n = send(fd, bytes->data(), bytes->size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes->erase(0, static_cast<std::size_t>(n));
            continue;
        }
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
    return true;
}

}  // namespace

struct PackageProxy::Pair {
    int client = -1;
    int upstream = -1;
    std::string up;    // from the client, not yet sent upstream
    std::string down;  // from upstream, not yet cut into packages
    std::string out;   // for the client, not yet sent
    bool upstreamGone = false;
};

PackageProxy::PackageProxy(int upstreamPort, Rewrite rewrite)
    : mUpstreamPort(upstreamPort), mRewrite(std::move(rewrite)) {
    mListen = ListenOnLoopback(&mPort);
    if (mListen < 0) return;
    NonBlocking(mListen);
    mThread = std::thread([this] { Loop(); });
}

PackageProxy::~PackageProxy() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
    if (mListen >= 0) close(mListen);
}

unsigned PackageProxy::CommandOf(const std::string& package) { return package.size() >= 12 ? ReadU32(package, 8) : 0; }

std::string PackageProxy::WithCommand(std::string package, unsigned command) {
    if (package.size() < 12) return package;
    for (int i = 0; i < 4; ++i) package[8 + static_cast<std::size_t>(i)] = static_cast<char>(command >> (24 - 8 * i));
    return package;
}

bool PackageProxy::Pump(Pair& pair) {
    if (!pair.upstreamGone && pair.out.size() < kOutHigh && !ReadInto(pair.upstream, &pair.down)) {
        pair.upstreamGone = true;
    }
    // Whole packages through the rewrite; a length word no package has sends the rest as it is.
    while (pair.down.size() >= 4) {
        const std::uint32_t length = ReadU32(pair.down, 0);
        if (length < 4 || length > kPackageMax) {
            pair.out += pair.down;
            pair.down.clear();
            break;
        }
        if (pair.down.size() < length) break;
        const std::string package = pair.down.substr(0, length);
        pair.down.erase(0, length);
        for (const std::string& replaced : mRewrite ? mRewrite(package) : std::vector<std::string>{package}) {
            pair.out += replaced;
            ++mDelivered;
        }
    }
    if (!ReadInto(pair.client, &pair.up)) return false;
    if (!WriteFrom(pair.upstream, &pair.up) && !pair.upstreamGone) pair.upstreamGone = true;
    if (!WriteFrom(pair.client, &pair.out)) return false;
    // Upstream hung up and everything it said has gone down: so does the client's connection.
    return !(pair.upstreamGone && pair.out.empty());
}

void PackageProxy::Loop() {
    std::vector<Pair> pairs;
    while (!mStop) {
        std::vector<pollfd> fds;
        fds.push_back({mListen, POLLIN, 0});
        for (const Pair& pair : pairs) {
            fds.push_back({pair.client, static_cast<short>(POLLIN | (pair.out.empty() ? 0 : POLLOUT)), 0});
            const bool readUp = !pair.upstreamGone && pair.out.size() < kOutHigh;
            fds.push_back(
                {pair.upstream, static_cast<short>((readUp ? POLLIN : 0) | (pair.up.empty() ? 0 : POLLOUT)), 0});
        }
        poll(fds.data(), fds.size(), kPollMs);
        const int accepted = accept(mListen, nullptr, nullptr);
        if (accepted >= 0) {
            NonBlocking(accepted);
            Pair pair;
            pair.client = accepted;
            pair.upstream = ConnectUpstream(mUpstreamPort);
            if (pair.upstream < 0) {
                close(accepted);
            } else {
                pairs.push_back(std::move(pair));
            }
        }
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (Pump(*it)) {
                ++it;
                continue;
            }
            close(it->client);
            close(it->upstream);
            it = pairs.erase(it);
        }
    }
    for (Pair& pair : pairs) {
        close(pair.client);
        close(pair.upstream);
    }
}
