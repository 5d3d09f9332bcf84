#pragma once

// A bare loopback client of the fake game server for its tests, and the package decoder they share.

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CSPKG.h"
#include "FakeGameServer.h"

namespace FakeServerTest {

using Bytes = FakeGameServer::Bytes;

// A plain blocking client; every wait is bounded and ends as soon as the bytes are there.
class RawClient {
public:
    explicit RawClient(int port) {
        mFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        if (connect(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(mFd);
            mFd = -1;
        }
    }
    ~RawClient() {
        if (mFd >= 0) close(mFd);
    }
    bool Ok() const { return mFd >= 0; }
    void Write(const Bytes& b) {
        ASSERT_EQ(static_cast<ssize_t>(b.size()), send(mFd, b.data(), b.size(), MSG_NOSIGNAL));
    }

    // Reads what is there within a few milliseconds; false once the peer has closed.
    bool ReadSome(FakeGameServer* pollServer) {
        if (pollServer) pollServer->Poll(5);
        pollfd p{mFd, POLLIN, 0};
        if (poll(&p, 1, pollServer ? 0 : 5) <= 0) return true;
        std::uint8_t buf[4096];
        const ssize_t n = recv(mFd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        mReads.push_back(static_cast<std::size_t>(n));
        mIn.insert(mIn.end(), buf, buf + n);
        return true;
    }
    // Waits until `count` bytes have arrived or the peer closed.
    bool ReadUntil(std::size_t count, FakeGameServer* pollServer = nullptr) {
        for (int i = 0; i < 2000 && mIn.size() < count; ++i) {
            if (!ReadSome(pollServer)) break;
        }
        return mIn.size() >= count;
    }
    // Waits until the peer closes.
    bool ReadUntilClosed(FakeGameServer* pollServer = nullptr) {
        for (int i = 0; i < 2000; ++i) {
            if (!ReadSome(pollServer)) return true;
        }
        return false;
    }

    Bytes mIn;
    std::vector<std::size_t> mReads;

private:
    int mFd = -1;
};

inline std::unique_ptr<PkgCS::CSPKG> Decode(const Bytes& bytes, std::size_t* used = nullptr) {
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    unsigned long n = 0;
    EXPECT_EQ(0, pkg->unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &n, 0));
    if (used) *used = n;
    return pkg;
}

// Every whole package of bytes, in order, cut with the protocol's unpacker.
inline std::vector<std::unique_ptr<PkgCS::CSPKG>> DecodeAll(const Bytes& bytes) {
    std::vector<std::unique_ptr<PkgCS::CSPKG>> out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        auto pkg = std::make_unique<PkgCS::CSPKG>();
        pkg->construct();
        unsigned long used = 0;
        if (pkg->unpack(reinterpret_cast<const char*>(bytes.data() + at), bytes.size() - at, &used, 0) != 0 ||
            used == 0)
            break;
        at += used;
        out.push_back(std::move(pkg));
    }
    return out;
}

}  // namespace FakeServerTest
