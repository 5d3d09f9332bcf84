#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "ZoCSLoginAccount.h"
#include "ZoMemberSlot.h"
#include "ZoVormdSocketService.h"

namespace PkgCS {
struct CSPKG;
struct LoginClientInfo;
}  // namespace PkgCS

// The client's one session with the game server. Each package on the wire is exactly one packed
// PkgCS::CSPKG (no gateway framing). Authentication is the account log-in, kCmdAccountLoginReq, which goes
// out before the session is authenticated; its reply (101) renews the platform tokens, sets the
// server switches and the PvE attack table, and decides refusals and redirection. Replies reach
// their request by sequence id, packages with sequence 0 the notification listeners of their
// command. Main thread only.
//
// The protocol carries the platform tokens in the clear, as the server expects them; they are
// never logged.
class ZoCSSocketService : public ZoVormdSocketService {
public:
    // Log-in refusals in a row after which the platform log-in ends too.
    static constexpr int kMaxLoginFailures = 10;

    // The session, made on first use; it lives for the whole run.
    static ZoCSSocketService* GetInstance();
    static bool Exists();
    // Deletes the session (end of the run, tests).
    static void Release();
    // Where the game's current resource version text comes from (the game object registers it);
    // unset, the log-in sends the record's default.
    static const std::string& (*sResVersionSource)();
    // The platform account the log-in speaks for (the platform bridge registers it; not owned).
    // Unset, the log-in goes out without channel and tokens and its reply renews nothing.
    static ZoCSLoginAccount* sLoginAccount;

    ZoCSSocketService();
    ~ZoCSSocketService() override;

    // The base's bookkeeping, then mConnectCallBack with 1.
    void OnSocketDidConnectToHost(ZoBaseSocket* socket, const char* host, int port) override;
    // No handshake: straight to the account log-in.
    void DoAuth() override;
    int PackCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                   int& outLen) override;
    // 1 when a whole package starts at data; 0 to wait; -1 for a length word no package can have
    // (0, below the smallest head, or above the 0x60000 bound).
    int CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) override;
    void HandlePacket(unsigned char* data, unsigned len) override;
    // Only the account log-in may go before authentication.
    int ShouldIgnoreCmd(unsigned cmd) override;
    // Sequence 0 marks a notification.
    bool IsValidSequenceID(unsigned seq) override;
    // A request's reply carries the command of the record named like the request's with Res for
    // Req, else the next command id; the heartbeat is answered under its own command; a compressed
    // request is answered as the request inside it; the client's own notifications (480, 719) may
    // be answered under any command, as their handlers read nothing.
    unsigned ReplyCmdOf(unsigned cmd, const unsigned char* body, int bodyLen) override;
    // The reply command of a plain (not compressed) request of cmd.
    static unsigned ReplyCmdOfPlain(unsigned cmd);
    // Packs one package: head (command, version 123, mOpenId, seq) and the body record given in
    // its in-memory form. 0, or -2 when it does not pack into outLen bytes.
    int PackMsg(unsigned cmd, unsigned seq, unsigned char* body, int bodyLen, unsigned char* out, int& outLen) override;
    // Unpacks one package into a PkgCS::CSPKGBody at body (bodyLen bytes of room on entry; on
    // return the packed body's length). 0, or -1 when head or body do not unpack.
    int UnPackMsg(unsigned& cmd, unsigned& seq, unsigned char* data, int len, unsigned char* body,
                  int& bodyLen) override;
    void OnVormdSuccess() override;

    // Fills and sends the account log-in (kCmdAccountLoginReq).
    void SendLoginArea();
    // The log-in request's reply and failure callbacks. Only the failure of the newest log-in, while
    // the session still waits for it, ends the connection.
    void HandleLoginAreaSuccess(unsigned char* body, unsigned len, unsigned seq);
    void HandleLoginAreaFailure(int err, unsigned seq);
    // Listener of kCmdDuplicateSequenceNtf: the server already has the request whose sequence is the body.
    void NotifyDuplicateSeq(unsigned cmd, unsigned char* body, unsigned len);
    // Loads the log-in reply's PvE attack table (a PkgCS::LoginPveAttackDataArr) into the attack
    // configuration; nothing without one.
    static void RefreshPveAttackData(void* data);
    // Writes the traffic per command into home + "/Documents/" + "/netdatalog.sav".
    void SaveNetDataLog();

    // The player's open id, written into every outgoing package head.
    std::string mOpenId;
    // Server text of the last -13 refusal.
    std::string mErrMsg;
    // Called with 1 each time the socket connects; set by the traffic logger; deleted with the session.
    ZoSlotBase1<int>* mConnectCallBack = nullptr;
    // Refusals since the last accepted log-in or platform log-out.
    int mLoginFailCount = 0;

    // Notifications carry no sequence of their own (0 in the head); the server sends some again a
    // moment later. A package equal to one posted less than this many seconds ago (the same length
    // and digest) is dropped, so a repeat neither opens a page again nor moves a balance back to a
    // value already replaced. A request other than the heartbeat forgets them, since its answer may
    // be the same notification again.
    static constexpr double kRepeatedPushWindow = 5.0;
    // The notifications remembered for the comparison, newest last.
    static constexpr std::size_t kRepeatedPushMemory = 32;

private:
    // The device description of the log-in.
    static void FillClientInfo(PkgCS::LoginClientInfo& info);
    // Whether seq is the account log-in that is waiting for its answer.
    bool IsPendingLogin(unsigned seq) const;
    // Whether the notification package data is a repeat of one posted within kRepeatedPushWindow;
    // a new one is remembered. The first repeat of a package is logged, later ones only counted.
    bool IsRepeatedPush(unsigned cmd, const unsigned char* data, unsigned len);

    struct RecentPush {
        double time = 0.0;  // ZoNetWorkUtils::GetCurTime() when posted
        unsigned length = 0;
        std::array<std::uint8_t, 16> digest{};  // MD5 of the package
        unsigned dropped = 0;                   // repeats dropped since
    };
    std::deque<RecentPush> mRecentPushes;

    // Sequence id of the newest log-in request; 0 before the first.
    unsigned mLoginSeq = 0;
    // The package being packed (too large for the stack); made at the first.
    std::unique_ptr<PkgCS::CSPKG> mSendPkg;
};
