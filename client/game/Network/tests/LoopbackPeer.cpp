/*
 * Runs a loopback TCP endpoint on the caller's thread, beside the socket code under test. The
 * constructor binds and listens, Poll takes a client and drains its bytes into mReceived, and Send
 * and HangUp act on that same client. PumpUntil drives both ends by alternating the peer's Poll
 * with ZoSocketManager::Update until the caller's condition holds or the rounds run out.
 */
#include "LoopbackPeer.h"

#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ZoSocketManager.h"

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

}  // namespace

LoopbackPeer::LoopbackPeer(int backlog, bool accepting) : mAccepting(accepting) {
    mListen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick a free port; getsockname then writes the chosen one into addr,
    // and mPort keeps it in host byte order.
    sockaddr_in addr = Loopback(0);
    ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(mListen, backlog);
    socklen_t len = sizeof(addr);
    ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    HangUp();
    for (int fd : mFillers) ::close(fd);
    if (mListen >= 0) ::close(mListen);
}

void LoopbackPeer::Poll() {
    // A second client waits in the listen queue until HangUp has set mClient back to -1.
    if (mAccepting && mClient < 0) {
        mClient = ::accept4(mListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (mClient >= 0) ++mAccepted;
    }
    if (mClient < 0) return;
    unsigned char buf[65536];
    for (;;) {
        const ssize_t n = ::recv(mClient, buf, sizeof(buf), 0);
        if (n <= 0) break;
        mReceived.insert(mReceived.end(), buf, buf + n);
    }
}

void LoopbackPeer::Send(const void* data, std::size_t len) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    while (mClient >= 0 && len > 0) {
        const ssize_t n = ::send(mClient, bytes, len, MSG_NOSIGNAL);
        if (n > 0) {
            // send may take only a part: if 60 of 100 bytes went, the next round offers the last
            // 40.
            bytes += n;
            len -= static_cast<std::size_t>(n);
        } else {
            std::this_thread::yield();
        }
    }
}

void LoopbackPeer::HangUp() {
    if (mClient >= 0) ::close(mClient);
    mClient = -1;
}

void LoopbackPeer::FillBacklog() {
    const sockaddr_in addr = Loopback(mPort);
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
        // Kept open until the destructor, since these connections are what occupies the queue.
        mFillers.push_back(fd);
    }
    // Let the kernel settle the handshakes that fit in the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

int LoopbackPeer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = Loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

bool PumpUntil(const std::function<bool()>& done, LoopbackPeer* peer, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        if (peer) peer->Poll();
        ZoSocketManager::Update(0.033f);
        // The second Poll picks up what Update has just sent, so done() can see it in the same
        // round.
        if (peer) peer->Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
