#include "HttpTestServer.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListen.h"

namespace {
constexpr size_t kRequestMax = 16 * 1024;
constexpr int kPollMs = 20;
}  // namespace

HttpTestServer::HttpTestServer() {
    mListenFd = ListenOnLoopback(&mPort);
    if (mListenFd >= 0) {
        mRunning = ubxthread_create(&mThread, nullptr, &HttpTestServer::Main, this) == 0;
    }
}

HttpTestServer::~HttpTestServer() {
    mStop = true;
    if (mRunning) ubxthread_join(mThread, nullptr);
    if (mListenFd >= 0) close(mListenFd);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

void HttpTestServer::RouteOthers(const Reply& reply) {
    std::lock_guard<std::mutex> guard(mLock);
    mOthers = reply;
    mHasOthers = true;
}

void HttpTestServer::Route(const std::string& path, const Reply& reply) {
    std::lock_guard<std::mutex> guard(mLock);
    mRoutes[path] = reply;
}

std::vector<std::string> HttpTestServer::Requests() {
    std::lock_guard<std::mutex> guard(mLock);
    return mRequests;
}

int HttpTestServer::ClosedPort() {
    // The port stays bound, without listening, for the whole process: a connection to it is refused,
    // and no peer of a test running beside this one can be given it and answer there.
    static const int port = [] {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return 0;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            close(fd);
            return 0;
        }
        return int(ntohs(addr.sin_port));
    }();
    return port;
}

void* HttpTestServer::Main(void* server) {
    static_cast<HttpTestServer*>(server)->Serve();
    return nullptr;
}

void HttpTestServer::Serve() {
    while (!mStop) {
        pollfd p{mListenFd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        int fd = accept(mListenFd, nullptr, nullptr);
        if (fd < 0) continue;
        Handle(fd);
        close(fd);
    }
}

void HttpTestServer::Handle(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kRequestMax && !mStop) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    // The body too, as far as Content-Length announces it.
    const size_t headEnd = request.find("\r\n\r\n");
    size_t wanted = 0;
    if (headEnd != std::string::npos) {
        std::string head = request.substr(0, headEnd);
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t at = head.find("\r\ncontent-length:");
        if (at != std::string::npos) wanted = std::strtoul(head.c_str() + at + 17, nullptr, 10);
        if (wanted > kRequestMax) wanted = kRequestMax;
        while (request.size() < headEnd + 4 + wanted && !mStop) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, kPollMs) <= 0) continue;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
    }
    std::string path;
    size_t sp1 = request.find(' ');
    size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
    if (sp2 != std::string::npos) path = request.substr(sp1 + 1, sp2 - sp1 - 1);

    Reply reply;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mRequests.push_back(request);
        auto it = mRoutes.find(path);
        if (it == mRoutes.end()) it = mRoutes.find(path.substr(0, path.find('?')));  // a route without its query
        if (it != mRoutes.end()) {
            reply = it->second;
        } else if (mHasOthers) {
            reply = mOthers;
        } else {
            return;  // unknown path: the connection just closes
        }
    }
    if (reply.hang) {
        while (!mStop) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        return;
    }
    auto sendAll = [&](const std::string& c) {
        size_t sent = 0;
        while (sent < c.size() && !mStop) {
            ssize_t n = send(fd, c.data() + sent, c.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return !mStop;
    };
    for (size_t i = 0; i < reply.chunks.size() && !mStop; ++i) {
        if (i > 0 && reply.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMs));
        if (!sendAll(reply.chunks[i])) return;
    }
    // Until the client gives up (or the server stops).
    while (!reply.repeat.empty() && sendAll(reply.repeat)) {
    }
}
