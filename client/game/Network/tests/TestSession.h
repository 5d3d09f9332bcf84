/*
 * Gives the session tests a concrete session with a simple wire format and a record of everything
 * it hears. FramedSession fills in the hooks of the session layer: outgoing requests are framed by
 * PackCrsMsg, incoming bytes are cut by CanSplitPacket, and HandlePacket sends each packet on as a
 * reply or a notice. Results end in the public log through slots made by SessionLog. Tests can
 * also skip the network and push bytes straight into the read path with Feed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZoSocketService.h"
#include "ZoVormdSocketService.h"

// A small framing for the session tests: u32 total length, u32 sequence, u32 command (all
// big-endian), then the body. Command 100 may go before authentication.
namespace testframe {

constexpr unsigned kHead = 12;
constexpr unsigned kLoginCmd = 100;

inline void PutU32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<unsigned char>(v >> 24);
    out[at + 1] = static_cast<unsigned char>(v >> 16);
    out[at + 2] = static_cast<unsigned char>(v >> 8);
    out[at + 3] = static_cast<unsigned char>(v);
}

inline std::uint32_t GetU32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The arguments come as command, then sequence, but the wire holds the sequence first. Frame(8, 1,
// "one") makes 15 bytes: length 15 (head included), sequence 1, command 8, then the three letters.
inline std::vector<unsigned char> Frame(unsigned cmd, unsigned seq, const std::string& body) {
    std::vector<unsigned char> out(kHead + body.size());
    PutU32(out, 0, static_cast<std::uint32_t>(out.size()));
    PutU32(out, 4, seq);
    PutU32(out, 8, cmd);
    for (std::size_t i = 0; i < body.size(); ++i) out[kHead + i] = static_cast<unsigned char>(body[i]);
    return out;
}

inline int Split(unsigned char* data, unsigned avail, unsigned& packetLen, unsigned bound) {
    if (avail < 4) return 0;
    const std::uint32_t len = GetU32(data);
    // Returns 1 for a whole packet, 0 to wait for more and -1 for a corrupt stream. The range
    // check comes before the wait, so a bad length is refused at once: with 12 bytes there, a
    // length of 5 gives -1 while 15 gives 0.
    if (len < kHead || len > bound) return -1;
    if (len > avail) return 0;
    packetLen = len;
    return 1;
}

}  // namespace testframe

// What a test session has heard.
struct SessionLog {
    std::vector<std::pair<unsigned, std::string>> replies;  // (seq, body)
    std::vector<std::pair<unsigned, std::string>> notices;  // (cmd, body)
    std::vector<std::pair<int, unsigned>> failures;         // (error, seq)
    std::vector<std::pair<int, std::vector<unsigned>>> globals;
    int doAuth = 0;

    void OnReply(unsigned char* body, unsigned len, unsigned seq) {
        // Copied into a string, so the log does not depend on the receive buffer after the call.
        replies.emplace_back(seq, std::string(reinterpret_cast<char*>(body), len));
    }
    void OnFail(int err, unsigned seq) { failures.emplace_back(err, seq); }
    ZoSlotBase3<unsigned char*, unsigned, unsigned>* Ok() {
        return new ZoMemberSlot3<SessionLog, unsigned char*, unsigned, unsigned>(this, &SessionLog::OnReply);
    }
    ZoSlotBase2<int, unsigned>* Fail() {
        return new ZoMemberSlot2<SessionLog, int, unsigned>(this, &SessionLog::OnFail);
    }
};

// The request/response session over the test framing, or (Base = ZoVormdSocketService) the
// gateway layer over it.
template <class Base>
class FramedSession : public Base {
public:
    SessionLog log;
    bool failPack = false;
    // Nonzero: a reply must carry the request's command plus this.
    unsigned replyOffset = 0;
    // Called for every packet before it is handled (a test may close the session here).
    std::function<void(unsigned seq)> onPacket;

    using Base::mAuthState;
    using Base::mGlobalErrorSlot;
    using Base::mMaxPacketLen;

    explicit FramedSession(const std::vector<ZoHostInfo>& hosts = {}) {
        this->SetHostInfoVec(hosts);
        // Failed ids are also recorded; the session's own handler still removes them.
        delete mGlobalErrorSlot;
        mGlobalErrorSlot =
            new ZoMemberSlot2<FramedSession, int, const std::vector<unsigned>&>(this, &FramedSession::OnGlobal);
    }
    ~FramedSession() override {}

    void OnGlobal(int err, const std::vector<unsigned>& seqs) {
        log.globals.emplace_back(err, seqs);
        this->GlobalReqErrorHandler(err, seqs);
    }

    // Only counts. The test finishes the log-in itself with OnAuthSuccess, which lets it look at
    // the session while requests are still held back.
    void DoAuth() override { ++log.doAuth; }
    int PackCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                   int& outLen) override {
        // outLen is the room in out on entry and the framed size on return. The sign test must
        // come first: a bodyLen of -1 cast to unsigned is 4294967295, and adding the head of 12
        // wraps to 11, which would pass the size test.
        if (failPack || bodyLen < 0 ||
            static_cast<unsigned>(bodyLen) + testframe::kHead > static_cast<unsigned>(outLen))
            return -1;
        const std::vector<unsigned char> framed =
            testframe::Frame(cmd, seq, std::string(reinterpret_cast<char*>(body), static_cast<std::size_t>(bodyLen)));
        std::copy(framed.begin(), framed.end(), out);
        outLen = static_cast<int>(framed.size());
        return 0;
    }
    int CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) override {
        return testframe::Split(data, avail, packetLen, mMaxPacketLen);
    }
    void HandlePacket(unsigned char* data, unsigned len) override {
        // Sequence 0 marks a push that answers no request; request ids start at 1. onPacket runs
        // before the dispatch, so a packet whose hook closes the session is still handled to its
        // end. Subtracting the head cannot wrap, because Split refuses lengths below 12.
        const unsigned seq = testframe::GetU32(data + 4);
        const unsigned cmd = testframe::GetU32(data + 8);
        if (onPacket) onPacket(seq);
        if (seq != 0) {
            this->HandleRequestResponse(seq, cmd, data + testframe::kHead, len - testframe::kHead);
        } else {
            log.notices.emplace_back(
                cmd, std::string(reinterpret_cast<char*>(data + testframe::kHead), len - testframe::kHead));
            Notify(cmd, data + testframe::kHead, len - testframe::kHead);
        }
    }
    int ShouldIgnoreCmd(unsigned cmd) override { return cmd == testframe::kLoginCmd; }
    unsigned ReplyCmdOf(unsigned cmd, const unsigned char*, int) override {
        // With an offset of 1, a request under command 7 accepts only a reply under 8; with 0 the
        // reply's command is not compared.
        return replyOffset != 0 ? cmd + replyOffset : ZoSocketService::kAnyReplyCmd;
    }

    int Send(unsigned cmd, const std::string& body) {
        return this->SendCrsMsg(cmd, reinterpret_cast<unsigned char*>(const_cast<char*>(body.data())),
                                static_cast<int>(body.size()), log.Ok(), log.Fail());
    }
    // Feeds bytes as if the socket had read them.
    void Feed(const std::vector<unsigned char>& bytes) {
        this->OnSocketDidReadData(this->GetSocket(), const_cast<unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    }

private:
    // Specialised per base because PostNotification is called only on the gateway layer; the plain
    // session's version does nothing. The specialisations are inline since this header may be
    // included in several sources, and they must stand before the first use that instantiates
    // them.
    void Notify(unsigned cmd, unsigned char* body, unsigned len);
};

template <>
inline void FramedSession<ZoSocketService>::Notify(unsigned, unsigned char*, unsigned) {}

template <>
inline void FramedSession<ZoVormdSocketService>::Notify(unsigned cmd, unsigned char* body, unsigned len) {
    this->PostNotification(cmd, body, len);
}

// The gateway layer also needs its package hooks; the test framing has no use for them.
class FramedVormdSession : public FramedSession<ZoVormdSocketService> {
public:
    using FramedSession<ZoVormdSocketService>::FramedSession;
    // Always fails, as framing goes through PackCrsMsg instead.
    int PackMsg(unsigned, unsigned, unsigned char*, int, unsigned char*, int&) override { return -1; }
    int UnPackMsg(unsigned&, unsigned&, unsigned char*, int, unsigned char*, int&) override { return -1; }
};

using TestSession = FramedSession<ZoSocketService>;
