#include "PushPeer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListen.h"
#include "MainQueue.h"

namespace {

// The peer's own reader of the tagged format: heads, big-endian integers, texts, nested records,
// lists, maps and byte lists. It reads a field sequence until the bytes end or a struct end.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : mBytes(bytes) {}

    bool Fields(std::map<int, PushPeerValue>* fields, bool nested) {
        while (mAt < mBytes.size()) {
            int type = 0, tag = 0;
            if (!Head(&type, &tag)) return false;
            if (type == 11) return nested;
            PushPeerValue value;
            if (!Value(type, &value)) return false;
            (*fields)[tag] = value;
        }
        return !nested;
    }

private:
    bool Head(int* type, int* tag) {
        if (mAt >= mBytes.size()) return false;
        const uint8_t b = mBytes[mAt++];
        *type = b & 0x0F;
        *tag = b >> 4;
        if (*tag == 15) {
            if (mAt >= mBytes.size()) return false;
            *tag = mBytes[mAt++];
        }
        return true;
    }
    bool Number(size_t width, int64_t* out) {
        if (mBytes.size() - mAt < width) return false;
        uint64_t u = 0;
        for (size_t i = 0; i < width; ++i) u = (u << 8) | mBytes[mAt++];
        if (width < 8 && (u >> (width * 8 - 1)) & 1) u |= ~uint64_t(0) << (width * 8);  // sign
        *out = static_cast<int64_t>(u);
        return true;
    }
    bool Integer(int64_t* out) {
        int type = 0, tag = 0;
        if (!Head(&type, &tag)) return false;
        PushPeerValue v;
        if (!Value(type, &v) || v.kind != PushPeerValue::kInteger) return false;
        *out = v.integer;
        return true;
    }
    bool Item(PushPeerValue* out) {
        int type = 0, tag = 0;
        return Head(&type, &tag) && Value(type, out);
    }
    bool Value(int type, PushPeerValue* v) {
        static const size_t kWidths[] = {1, 2, 4, 8};
        if (type <= 3) {
            v->kind = PushPeerValue::kInteger;
            return Number(kWidths[type], &v->integer);
        }
        if (type == 12) {
            v->kind = PushPeerValue::kInteger;
            v->integer = 0;
            return true;
        }
        if (type == 4 || type == 5) {
            int64_t bits = 0;
            if (!Number(type == 4 ? 4 : 8, &bits)) return false;
            v->kind = PushPeerValue::kReal;
            if (type == 4) {
                uint32_t b = static_cast<uint32_t>(bits);
                float f;
                std::memcpy(&f, &b, 4);
                v->real = f;
            } else {
                std::memcpy(&v->real, &bits, 8);
            }
            return true;
        }
        if (type == 6 || type == 7) {
            int64_t length = 0;
            if (type == 6) {
                if (mAt >= mBytes.size()) return false;
                length = mBytes[mAt++];
            } else if (!Number(4, &length)) {
                return false;
            }
            if (length < 0 || mBytes.size() - mAt < static_cast<size_t>(length)) return false;
            v->kind = PushPeerValue::kText;
            v->text.assign(reinterpret_cast<const char*>(mBytes.data() + mAt), static_cast<size_t>(length));
            mAt += static_cast<size_t>(length);
            return true;
        }
        if (type == 8 || type == 9) {
            int64_t count = 0;
            if (!Integer(&count) || count < 0 || count > static_cast<int64_t>(mBytes.size())) return false;
            v->kind = type == 8 ? PushPeerValue::kMap : PushPeerValue::kList;
            for (int64_t i = 0; i < count * (type == 8 ? 2 : 1); ++i) {
                PushPeerValue item;
                if (!Item(&item)) return false;
                v->items.push_back(item);
            }
            return true;
        }
        if (type == 10) {
            v->kind = PushPeerValue::kRecord;
            return Fields(&v->fields, true);
        }
        if (type == 13) {
            int elementType = 0, elementTag = 0;
            int64_t count = 0;
            if (!Head(&elementType, &elementTag) || elementType != 0 || !Integer(&count) || count < 0 ||
                mBytes.size() - mAt < static_cast<size_t>(count))
                return false;
            v->kind = PushPeerValue::kBytes;
            v->bytes.assign(mBytes.begin() + static_cast<long>(mAt), mBytes.begin() + static_cast<long>(mAt + count));
            mAt += static_cast<size_t>(count);
            return true;
        }
        return false;
    }

    const std::vector<uint8_t>& mBytes;
    size_t mAt = 0;
};

bool ReadExactly(int fd, uint8_t* out, size_t n, const std::atomic<bool>& stop) {
    size_t got = 0;
    while (got < n) {
        if (stop) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

void WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::vector<uint8_t> ReplyFrame(uint8_t command, uint8_t code, const std::vector<uint8_t>& body, uint32_t length) {
    std::vector<uint8_t> frame(17 + body.size(), 0);
    frame[0] = 0x50;
    frame[1] = 0x0A;
    frame[14] = 0x01;
    frame[15] = command;
    frame[16] = code;
    std::copy(body.begin(), body.end(), frame.begin() + 17);
    frame[8] = static_cast<uint8_t>(length >> 8);
    frame[9] = static_cast<uint8_t>(length);
    return frame;
}

}  // namespace

bool DecodePushPeerRecord(const std::vector<uint8_t>& bytes, PushPeerRecord* record) {
    record->clear();
    Reader reader(bytes);
    return reader.Fields(record, false);
}

PushPeer::PushPeer() {
    mListen = ListenOnLoopback(&mPort, 16);
    if (mListen >= 0) mAcceptor = std::thread([this]() { AcceptLoop(); });
}

PushPeer::~PushPeer() {
    mStop = true;
    if (mAcceptor.joinable()) mAcceptor.join();
    for (std::thread& server : mServers) server.join();
    if (mListen >= 0) ::close(mListen);
}

void PushPeer::script(const std::vector<Step>& steps) {
    std::lock_guard<std::mutex> guard(mLock);
    mScript.assign(steps.begin(), steps.end());
}

std::vector<PushPeer::Request> PushPeer::requests() {
    std::lock_guard<std::mutex> guard(mLock);
    return mRequests;
}

PushPeer::Step PushPeer::NextStep() {
    std::lock_guard<std::mutex> guard(mLock);
    if (mScript.empty()) return Step();
    Step step = mScript.front();
    mScript.pop_front();
    return step;
}

void PushPeer::AcceptLoop() {
    while (!mStop) {
        pollfd p{mListen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(mListen, nullptr, nullptr);
        if (fd < 0) continue;
        const int connection = static_cast<int>(++mConnections);
        std::lock_guard<std::mutex> guard(mLock);
        mServers.emplace_back([this, fd, connection]() { Serve(fd, connection); });
    }
}

void PushPeer::Serve(int fd, int connection) {
    for (;;) {
        Request request;
        request.connection = connection;
        uint8_t head[10];
        if (!ReadExactly(fd, head, sizeof head, mStop)) break;
        const uint32_t length = (uint32_t(head[8]) << 8) | head[9];
        request.frame.assign(head, head + 10);
        if (length < 17) break;
        request.frame.resize(length);
        if (!ReadExactly(fd, request.frame.data() + 10, length - 10, mStop)) break;
        const std::vector<uint8_t>& f = request.frame;
        request.command = f[15];
        request.wellFormed = f[0] == 0x50 && f[1] == 0x0A && f[2] <= 4 && f[3] == 0 && f[4] == 0 && f[5] == 0 &&
                             f[6] == 0 && f[7] == 0 && f[10] == 0 && f[11] == 0 && f[12] == 0 && f[13] == 0 &&
                             f[14] == 1 && f[16] == 0;
        request.body.assign(f.begin() + 17, f.end());
        request.decoded = DecodePushPeerRecord(request.body, &request.record);
        {
            std::lock_guard<std::mutex> guard(mLock);
            mRequests.push_back(request);
        }
        Step step = NextStep();
        // The opening reply carries a record with its configuration version.
        if (step.body.empty() && request.command == 6 && step.action == kAnswer) step.body = {0x0C};
        const uint32_t whole = static_cast<uint32_t>(17 + step.body.size());
        bool close = false;
        switch (step.action) {
            case kAnswer:
                WriteAll(fd, ReplyFrame(request.command, step.code, step.body, whole));
                break;
            case kInPieces: {
                const std::vector<uint8_t> reply = ReplyFrame(request.command, step.code, step.body, whole);
                for (size_t at = 0; at < reply.size(); at += 3) {
                    WriteAll(fd,
                             std::vector<uint8_t>(reply.begin() + static_cast<long>(at),
                                                  reply.begin() + static_cast<long>(std::min(at + 3, reply.size()))));
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                break;
            }
            case kHangUp:
                close = true;
                break;
            case kSilent:
                while (!mStop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                close = true;
                break;
            case kGarbage:
                WriteAll(fd, {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
                close = true;
                break;
            case kShortLength:
                WriteAll(fd, ReplyFrame(request.command, 0, step.body, 12));
                break;
            case kLongLength:
                WriteAll(fd, ReplyFrame(request.command, 0, step.body, whole + 40));
                close = true;
                break;
            case kExtraBytes: {
                std::vector<uint8_t> reply = ReplyFrame(request.command, 0, step.body, whole);
                reply.insert(reply.end(), {1, 2, 3});
                WriteAll(fd, reply);
                break;
            }
        }
        if (close) break;
    }
    ::close(fd);
}

bool PumpMainQueueUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
        MainQueue::Get()->Pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
