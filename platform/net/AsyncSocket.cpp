/*
 * Runs one TCP connection by polling. connectToHost looks the name up, which can block, and starts
 * a non-blocking connect; poll then completes the connect, sends what mOut holds and reads until
 * nothing is left. A failure met while starting is kept in mPendingError so that the delegate
 * hears of it from poll. A delegate call may disconnect, reconnect or remove the delegate, so poll
 * checks mDelegate and mState again before it goes on.
 */
#include "AsyncSocket.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "MainQueue.h"

AsyncSocket::AsyncSocket(AsyncSocketDelegate* delegate) : mDelegate(delegate) {}

AsyncSocket::~AsyncSocket() { disconnect(); }

bool AsyncSocket::connectToHost(const std::string& host, int port, double timeOutSeconds) {
    // Drops an earlier connection with its queued bytes. It must run before the fields below are
    // set, as it clears mPendingError and changes mState.
    disconnect();
    mHost = host;
    mPort = port;
    mState = State::kConnecting;
    mPendingError = 0;
    mDeadlineMicros = 0;
    if (timeOutSeconds > 0.0) {
        mDeadlineMicros = MainQueue::Get()->nowMicros() + static_cast<std::int64_t>(timeOutSeconds * 1e6);
        // 0 stands for no time-out, so a deadline that falls exactly on 0 is moved by one
        // microsecond.
        if (mDeadlineMicros == 0) mDeadlineMicros = 1;
    }

    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (port <= 0 || port > 65535 || getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        mPendingError = kConnectFailedError;
        return false;
    }
    mFd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mFd < 0) {
        freeaddrinfo(found);
        mPendingError = kConnectFailedError;
        return false;
    }
    // Turns off the merging of small writes, which would otherwise hold a short message back.
    const int one = 1;
    ::setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    const int rc = ::connect(mFd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    // EINPROGRESS is the normal result of a non-blocking connect. After another error the
    // descriptor stays open until poll reports the failure, or until the next disconnect.
    if (rc != 0 && errno != EINPROGRESS) {
        mPendingError = kConnectFailedError;
        return false;
    }
    return true;
}

void AsyncSocket::writeData(const unsigned char* data, std::size_t len) {
    // Bytes are accepted while still connecting and wait in mOut for the first flush.
    if (!data || len == 0 || mState == State::kClosed || mState == State::kIdle) return;
    mOut.insert(mOut.end(), data, data + len);
}

void AsyncSocket::disconnect() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    mOut.clear();
    mOutPos = 0;
    mPendingError = 0;
    if (mState != State::kIdle) mState = State::kClosed;
}

void AsyncSocket::fail(int code) {
    // Closing comes first, so the delegate sees a closed socket and may call connectToHost at
    // once. code is a copy, which matters because disconnect zeroes the mPendingError that poll
    // may have passed.
    disconnect();
    if (mDelegate) mDelegate->onSocketWillDisconnectWithError(this, code);
}

bool AsyncSocket::flush() {
    while (mOutPos < mOut.size()) {
        const ssize_t n = ::send(mFd, mOut.data() + mOutPos, mOut.size() - mOutPos, MSG_NOSIGNAL);
        if (n > 0) {
            mOutPos += static_cast<std::size_t>(n);
            continue;
        }
        // The system's buffer is full or a signal cut in: the rest stays queued for a later flush.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        fail(kSocketError);
        return false;
    }
    // Sent bytes are erased only in bulk, to avoid moving the remainder after each partial send.
    // With 100000 queued and 70000 sent, 30000 move to the front and mOutPos returns to 0; with
    // 50000 sent, nothing moves.
    if (mOutPos == mOut.size()) {
        mOut.clear();
        mOutPos = 0;
    } else if (mOutPos >= 65536) {
        mOut.erase(mOut.begin(), mOut.begin() + static_cast<std::ptrdiff_t>(mOutPos));
        mOutPos = 0;
    }
    return true;
}

void AsyncSocket::poll() {
    if (mState == State::kConnecting) {
        if (mPendingError != 0) {
            fail(mPendingError);
            return;
        }
        pollfd p{mFd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready > 0) {
            // Being ready only means that the attempt has ended; SO_ERROR tells whether it
            // succeeded.
            int err = 0;
            socklen_t errLen = sizeof(err);
            if (::getsockopt(mFd, SOL_SOCKET, SO_ERROR, &err, &errLen) != 0 || err != 0) {
                fail(err == ETIMEDOUT ? kConnectTimeoutError : kConnectFailedError);
                return;
            }
            mState = State::kConnected;
            if (!mDelegate) return;
            mDelegate->onSocketDidConnectToHost(this, mHost, mPort);
            if (!mDelegate || mState != State::kConnected) return;
        } else if (mDeadlineMicros != 0 && MainQueue::Get()->nowMicros() >= mDeadlineMicros) {
            fail(kConnectTimeoutError);
            return;
        } else {
            return;
        }
    }
    if (mState != State::kConnected) return;
    if (!flush()) return;
    unsigned char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = ::recv(mFd, chunk, sizeof(chunk), 0);
        if (n > 0) {
            if (!mDelegate) return;
            mDelegate->onSocketDidReadData(this, chunk, static_cast<std::size_t>(n));
            if (!mDelegate || mState != State::kConnected) return;
            continue;
        }
        // Zero bytes means the peer has ended its side, unlike EAGAIN, which means nothing has
        // arrived yet.
        if (n == 0) {
            fail(kClosedByPeerError);
            return;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        fail(kSocketError);
        return;
    }
    // Replies written by the delegate while reading go out in the same poll.
    flush();
}
