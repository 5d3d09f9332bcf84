/*
 * Accepts loopback connections on one thread, splits their byte streams into length-prefixed
 * queries and writes back what the responder returns. Encode builds well-formed replies, or ones
 * with a false count or length, for a responder to return. The connections belong to Run alone,
 * while the responder, the recorded queries and the accept count are shared with the test's
 * threads under mLock.
 */
#include "FakeUpdateServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListen.h"

namespace {

class Writer {
public:
    void U8(std::uint8_t v) { mBytes.push_back(v); }
    void U16(std::uint16_t v) { Number(v, 2); }
    void U32(std::uint32_t v) { Number(v, 4); }
    void U64(std::uint64_t v) { Number(v, 8); }
    // A text field: its length including the NUL, then the text and the NUL.
    void Text(const std::string& text) {
        U32(static_cast<std::uint32_t>(text.size() + 1));
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        U8(0);
    }
    FakeUpdateServer::Bytes& Bytes() { return mBytes; }

private:
    // Writes the lowest `bytes` bytes of v, high byte first: U16(0x4355) gives 43 55. Text("a")
    // therefore comes out as 00 00 00 02 61 00.
    void Number(std::uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) mBytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    FakeUpdateServer::Bytes mBytes;
};

// Reads a big-endian number and stops at the end of the buffer, so a short query gives a value
// made of the bytes it has: Sequence on a 12-byte query combines bytes 10 and 11 alone.
std::uint64_t ReadNumber(const FakeUpdateServer::Bytes& bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = 0; i < count && at + static_cast<std::size_t>(i) < bytes.size(); ++i)
        v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return v;
}

// send may take part of the buffer, so the loop goes on from what was sent. MSG_NOSIGNAL turns a
// peer that has closed into an error return instead of a SIGPIPE that would end the test process;
// the rest of the reply is then dropped.
void SendAll(int fd, const FakeUpdateServer::Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

FakeUpdateServer::FakeUpdateServer() {
    mListenFd = ListenOnLoopback(&mPort);
    // Without a listening socket no thread starts, Started() stays false and the destructor has
    // nothing to join.
    if (mListenFd >= 0) mThread = std::thread(&FakeUpdateServer::Run, this);
}

FakeUpdateServer::~FakeUpdateServer() {
    mStop = true;
    // The thread polls the listening socket, so it has to end before that descriptor is closed.
    // Run closes the accepted connections itself on its way out.
    if (mThread.joinable()) mThread.join();
    if (mListenFd >= 0) close(mListenFd);
}

void FakeUpdateServer::SetResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(mLock);
    mResponder = std::move(responder);
}

std::vector<FakeUpdateServer::Query> FakeUpdateServer::Queries() const {
    std::lock_guard<std::mutex> lock(mLock);
    return mQueries;
}

int FakeUpdateServer::Connections() const {
    std::lock_guard<std::mutex> lock(mLock);
    return mAccepted;
}

std::uint32_t FakeUpdateServer::Sequence(const Bytes& query) {
    return static_cast<std::uint32_t>(ReadNumber(query, 10, 4));
}

std::uint64_t FakeUpdateServer::QueryVersion(const Bytes& query) { return ReadNumber(query, 18, 8); }

FakeUpdateServer::Bytes FakeUpdateServer::Encode(std::uint32_t seq, const Reply& reply) {
    Writer w;
    w.U32(0);  // the length word, filled in below
    w.U16(0x4355);
    w.U16(4);
    w.U16(1);
    // The sequence lands at byte 10, the same offset Sequence reads in a query.
    w.U32(seq);
    w.U32(0);
    w.U16(reply.result);
    // A nonzero result ends the reply here, 20 bytes long with a length word of 00 00 00 14 when
    // lengthAdjust is 0.
    if (reply.result == 0) {
        w.U64(1);
        w.U64(2);
        w.U64(3);
        w.Text("update server");
        w.U16(reply.more);
        // The override changes the written count alone: 3 with one package announces three and
        // still carries one.
        w.U16(static_cast<std::uint16_t>(reply.countOverride >= 0 ? reply.countOverride
                                                                  : static_cast<int>(reply.packages.size())));
        for (const Package& p : reply.packages) {
            w.U64(p.version);
            w.Text(p.fileName);
            w.Text("notes");
            w.U32(p.size);
            w.Text(p.md5);
            w.U16(p.updateMode);
            w.U16(p.packageKind);
            w.Text(p.url);
            w.Text("mirror");
            // Each optional block has its own presence byte, written as 0 when the block is left
            // out; the one extensions flag switches all three together.
            w.U8(p.extensions ? 1 : 0);
            if (p.extensions) {
                w.U16(1);
                w.U16(2);
                w.U16(3);
                w.Text("a");
                w.Text("b");
                w.Text("c");
            }
            w.U8(p.extensions ? 1 : 0);
            if (p.extensions) {
                w.U32(4);
                w.U32(5);
                w.U32(6);
            }
            w.U8(p.extensions ? 1 : 0);
            if (p.extensions) {
                w.U32(7);
                w.Text("d");
                w.U16(8);
                w.Text("e");
                w.Text("f");
                w.Text("g");
                w.U32(9);
                w.U32(10);
            }
        }
        w.U8(0);
        w.U32(0);
    }
    Bytes& bytes = w.Bytes();
    // The length counts the whole reply, its own four bytes included, and can be known only now.
    // lengthAdjust shifts the word without adding or removing bytes, so -1 on a 20-byte reply
    // announces 19.
    const std::uint32_t length = static_cast<std::uint32_t>(static_cast<int>(bytes.size()) + reply.lengthAdjust);
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return bytes;
}

void FakeUpdateServer::Run() {
    std::vector<Connection> connections;
    while (!mStop) {
        std::vector<pollfd> fds;
        fds.push_back({mListenFd, POLLIN, 0});
        for (const Connection& c : connections) fds.push_back({c.fd, POLLIN, 0});
        // The 5 ms timeout bounds how long an idle server takes to notice mStop.
        if (poll(fds.data(), fds.size(), 5) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            const int fd = accept(mListenFd, nullptr, nullptr);
            if (fd >= 0) {
                std::lock_guard<std::mutex> lock(mLock);
                // The new connection has no entry in fds yet, so it is first read in the next
                // round.
                connections.push_back({++mAccepted, fd, {}});
            }
        }
        // fds[i] belongs to connections[i - 1] because the listening socket takes slot 0. A closed
        // connection is therefore just marked with fd -1 here and erased after the loop; erasing
        // at once would shift the pairing.
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Connection& c = connections[i - 1];
            std::uint8_t buf[4096];
            const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
            if (n <= 0) {
                close(c.fd);
                c.fd = -1;
                continue;
            }
            c.in.insert(c.in.end(), buf, buf + n);
            // TCP keeps no query boundaries: one read may hold several queries or part of one. A
            // 26-byte query arriving as 10 and 16 bytes waits in c.in until all 26 are there.
            while (c.in.size() >= 4) {
                const std::size_t length = static_cast<std::size_t>(ReadNumber(c.in, 0, 4));
                if (length < 4 || length > 4096) {
                    // Not a query: the stream is out of step.
                    close(c.fd);
                    c.fd = -1;
                    break;
                }
                if (c.in.size() < length) break;
                Query query{c.id, Bytes(c.in.begin(), c.in.begin() + static_cast<long>(length))};
                c.in.erase(c.in.begin(), c.in.begin() + static_cast<long>(length));
                Responder responder;
                {
                    std::lock_guard<std::mutex> lock(mLock);
                    mQueries.push_back(query);
                    responder = mResponder;
                }
                if (responder) SendAll(c.fd, responder(query));
            }
        }
        for (auto it = connections.begin(); it != connections.end();) {
            it = it->fd < 0 ? connections.erase(it) : it + 1;
        }
    }
    for (Connection& c : connections) close(c.fd);
}

// The address serves as both file name and url; size and md5 keep their defaults of 0 and empty.
FakeUpdateServer::Reply FakeUpdateServer::NewApplication(std::uint64_t version, const std::string& address) {
    Package app;
    app.version = version;
    app.fileName = address;
    app.packageKind = 1;
    app.updateMode = 1;
    app.url = address;
    Reply reply;
    reply.packages.push_back(app);
    return reply;
}
