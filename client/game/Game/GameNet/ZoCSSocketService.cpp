/*
 * Runs the game session on top of the socket layer: it logs the account in, packs outgoing
 * requests and sorts incoming packages. A finished connection leads straight to SendLoginArea,
 * whose answer either stores tokens, settings and attack values or counts a refusal. HandlePacket
 * decodes each package into one shared body buffer, then treats it as a reply when it has a
 * sequence number and as a notification otherwise. The open id, the sequence of the latest log-in
 * and the list of recent notifications tie these paths together. The platform account is reached
 * through a static pointer that may be null.
 */
#include "ZoCSSocketService.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "CSCompress.h"
#include "CSPKG.h"
#include "CSPKGStream.h"
#include "ConfigCenter.h"
#include "Core/FileStream.h"
#include "Md5HashBuffer.h"
#include "SettingConfig.h"
#include "UserImageMgr.h"
#include "VeyGameConfig.h"
#include "ZoNetWorkUtils.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// Byte offset of the command word in a packed package head (length u32, magic u16, version u16).
constexpr std::size_t kHeadCommandOffset = 8;

// The size test comes first because size() - n would wrap for a shorter text and compare would
// throw.
bool EndsWith(const std::string& text, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// Request command -> reply command, from the command table's record names.
std::map<unsigned, unsigned> BuildReplyTable() {
    // Names are collected in a pass of their own because a reply may stand after its request in
    // the table. If a record name occurs twice, emplace keeps the first command.
    std::map<std::string, unsigned> byName;
    for (std::size_t i = 0; i < PkgCS::kCSPKGBodyCommandCount; ++i) {
        const PkgCS::CSPKGBodyCommand& row = PkgCS::kCSPKGBodyCommands[i];
        if (row.record[0] != '\0') byName.emplace(row.record, row.command);
    }
    std::map<unsigned, unsigned> table;
    for (std::size_t i = 0; i < PkgCS::kCSPKGBodyCommandCount; ++i) {
        const PkgCS::CSPKGBodyCommand& row = PkgCS::kCSPKGBodyCommands[i];
        const std::string name = row.record;
        if (!EndsWith(name, "Req")) continue;
        // The last three letters are swapped: a record FooReq looks for FooRes, and without one
        // the reply is taken to be the next command id.
        auto reply = byName.find(name.substr(0, name.size() - 3) + "Res");
        table[row.command] = reply != byName.end() ? reply->second : row.command + 1;
    }
    // These come after the loop so that they replace whatever it entered for the same commands.
    // The heartbeat is answered under its own id.
    table[PkgCS::kCmdHeartBeat] = PkgCS::kCmdHeartBeat;
    table[PkgCS::kCmdNoticePlayNtf] = ZoSocketService::kAnyReplyCmd;
    table[PkgCS::kCmdClientShareFlowNtf] = ZoSocketService::kAnyReplyCmd;
    return table;
}

// Created by the first GetInstance and destroyed by Release; a GetInstance after that starts a new
// session with none of the old one's state.
ZoCSSocketService* sInstance = nullptr;

// A platform token as the protocol carries it: expiry widened with its sign, the text without a NUL.
void PutToken(PkgCS::OpenToken& out, const std::string& text, std::int32_t expiry) {
    // An expiry of -1 goes out as 64 one bits, and HandleLoginAreaSuccess gets -1 back when it
    // narrows a received time to 32 bits. Casting to unsigned 32 bits on the way would lose that.
    out.expireTime = static_cast<std::uint64_t>(static_cast<std::int64_t>(expiry));
    // A text longer than the field is cut to fit. The stored length is the only end mark, so it
    // must be the cut length.
    const std::size_t n = std::min(text.size(), sizeof out.tokenData);
    out.tokenLength = static_cast<std::int32_t>(n);
    std::memcpy(out.tokenData, text.data(), n);
}

// The length comes from the network. It is raised to 0 before the cast to size_t, since -1 would
// otherwise turn into a huge value and yield the whole array; a length beyond the array is cut to
// its size.
std::string TokenText(const PkgCS::OpenToken& token) {
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(token.tokenLength, 0)), sizeof token.tokenData);
    return std::string(reinterpret_cast<const char*>(token.tokenData), n);
}

// strncpy leaves no NUL when the text fills the room, so the last byte is set by hand. Size must
// be at least 1, or size - 1 wraps.
void CopyText(char* dst, std::size_t size, const std::string& text) {
    std::strncpy(dst, text.c_str(), size - 1);
    dst[size - 1] = '\0';
}

}  // namespace

// May stay null; the log-in then leaves the resource version as constructed.
const std::string& (*ZoCSSocketService::sResVersionSource)() = nullptr;
// Not owned: nothing here deletes it. While it is null, a log-in goes out without tokens and with
// channel 0, and an accepted one has nowhere to store renewed tokens.
ZoCSLoginAccount* ZoCSSocketService::sLoginAccount = nullptr;

ZoCSSocketService* ZoCSSocketService::GetInstance() {
    if (!sInstance) sInstance = new ZoCSSocketService();
    return sInstance;
}

// Lets a caller ask about the session without creating it, which GetInstance would do.
bool ZoCSSocketService::Exists() { return sInstance != nullptr; }

void ZoCSSocketService::Release() {
    delete sInstance;
    sInstance = nullptr;
}

// The server reports a sequence number it has seen before as a notification, so the handler is
// registered for the whole life of the session.
ZoCSSocketService::ZoCSSocketService() {
    AddNotification(PkgCS::kCmdDuplicateSequenceNtf,
                    new ZoMemberSlot3<ZoCSSocketService, unsigned, unsigned char*, unsigned>(
                        this, &ZoCSSocketService::NotifyDuplicateSeq));
}

// The session owns the connect callback.
ZoCSSocketService::~ZoCSSocketService() { delete mConnectCallBack; }

void ZoCSSocketService::OnSocketDidConnectToHost(ZoBaseSocket* socket, const char* host, int port) {
    ZoVormdSocketService::OnSocketDidConnectToHost(socket, host, port);
    // A socket the session has already let go of connects nothing.
    if (socket == mSocket && mConnectCallBack) mConnectCallBack->Invoke(1);
}

// There is no handshake step in between: authentication begins directly with the log-in request.
void ZoCSSocketService::DoAuth() { OnVormdSuccess(); }

void ZoCSSocketService::OnVormdSuccess() { SendLoginArea(); }

int ZoCSSocketService::ShouldIgnoreCmd(unsigned cmd) { return cmd == PkgCS::kCmdAccountLoginReq ? 1 : 0; }

// Zero marks a package that answers no request; HandlePacket relies on this to tell notifications
// from replies.
bool ZoCSSocketService::IsValidSequenceID(unsigned seq) { return seq != 0; }

unsigned ZoCSSocketService::ReplyCmdOfPlain(unsigned cmd) {
    // Built once, by the first call, and only read afterwards.
    static const std::map<unsigned, unsigned> table = BuildReplyTable();
    auto found = table.find(cmd);
    // A command the table does not list as a request is answered under the next id.
    return found != table.end() ? found->second : cmd + 1;
}

unsigned ZoCSSocketService::ReplyCmdOf(unsigned cmd, const unsigned char* body, int bodyLen) {
    if (cmd != PkgCS::kCmdCompressedNtf) return ReplyCmdOfPlain(cmd);
    // The answer to a compressed request is the answer to the package inside it.
    if (!body || bodyLen < static_cast<int>(sizeof(PkgCS::CSCompressedNtf))) return kAnyReplyCmd;
    const auto& record = *reinterpret_cast<const PkgCS::CSCompressedNtf*>(body);
    // The package is unpacked into scratch memory just to read its command; the content is thrown
    // away when the function returns.
    std::vector<char> inner(PkgCS::kCompressedPackageLimit);
    std::size_t used = 0;
    // The command occupies bytes 8 to 11, so fewer than 12 unpacked bytes can't be read and any
    // reply is accepted.
    if (PkgCS::decompressPackage(record, inner.data(), inner.size(), &used) != 0 || used < kHeadCommandOffset + 4) {
        return kAnyReplyCmd;
    }
    // The word is big-endian: bytes 0, 0, 1, 44 make 256 + 44 = 300. Reading through unsigned char
    // keeps bytes above 127 from being sign-extended.
    const auto* word = reinterpret_cast<const unsigned char*>(inner.data()) + kHeadCommandOffset;
    const unsigned innerCmd =
        (unsigned(word[0]) << 24) | (unsigned(word[1]) << 16) | (unsigned(word[2]) << 8) | word[3];
    // The inner command is looked up directly, so a compressed package inside another is not
    // opened in turn.
    return ReplyCmdOfPlain(innerCmd);
}

int ZoCSSocketService::PackCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                                  int& outLen) {
    // A request may rightly be answered by the same notification again (a rank page asked for
    // twice); only the heartbeat never asks for one.
    if (cmd != PkgCS::kCmdHeartBeat) mRecentPushes.clear();
    // A compressed request without a block (its package did not compress) never goes out empty.
    if (cmd == PkgCS::kCmdCompressedNtf) {
        // Starts at 0 so that a null or too short body is refused in the same way as an empty
        // block. The length is the first four bytes of the body and is copied out, which needs no
        // alignment.
        std::int32_t blockLen = 0;
        if (body && bodyLen >= static_cast<int>(sizeof blockLen)) std::memcpy(&blockLen, body, sizeof blockLen);
        if (blockLen <= 0) {
            ubxDebug("game session: compressed request %u has no block; not sent", seq);
            return -2;
        }
    }
    return PackMsg(cmd, seq, body, bodyLen, out, outLen);
}

// Packs head and body into out. outLen is the room in out on entry and the bytes used on success;
// on failure the result is -2 and outLen keeps its value. The body is the in-memory record of the
// command, not packed bytes.
int ZoCSSocketService::PackMsg(unsigned cmd, unsigned seq, unsigned char* body, int bodyLen, unsigned char* out,
                               int& outLen) {
    // A run that never sends (a stored level) does not hold its 280 kB. Left unfilled: the head and
    // the command's member are constructed below and are all that is packed, so the pages of the
    // larger members are never written and never become resident.
    if (!mSendPkg) mSendPkg.reset(new PkgCS::CSPKG);
    PkgCS::CSPKG& pkg = *mSendPkg;
    // The body is copied into the package's own union below, so its size has to be checked against
    // that union first. A length of 0 with a null body is allowed, for commands without content.
    if (bodyLen < 0 || static_cast<std::size_t>(bodyLen) > sizeof pkg.body || (bodyLen > 0 && !body) || !out ||
        outLen < 0) {
        return -2;
    }
    // The package is reused for each send, so the head is set up again before its fields are
    // filled.
    pkg.construct();
    pkg.head.command = cmd;
    pkg.head.protocolVersion = static_cast<std::uint16_t>(PkgCS::kProtocolVersion);
    CopyText(pkg.head.openId, sizeof pkg.head.openId, mOpenId);
    pkg.head.sequence = seq;
    // The packer writes the real length.
    pkg.head.packageLength = static_cast<std::uint32_t>(bodyLen) + sizeof pkg.head;
    // Must come before the copy: it would wipe the caller's data afterwards. A body shorter than
    // the record leaves the remaining fields at their constructed values.
    pkg.body.construct(cmd);
    if (bodyLen > 0) std::memcpy(&pkg.body, body, static_cast<std::size_t>(bodyLen));
    unsigned long used = 0;
    if (pkg.pack(reinterpret_cast<char*>(out), static_cast<unsigned long>(outLen), &used, PkgCS::kProtocolVersion) !=
        0) {
        return -2;
    }
    outLen = static_cast<int>(used);
    return 0;
}

// Decodes a package into the caller's buffer, which must be aligned for a CSPKGBody and have room
// for a whole one, whatever the command. bodyLen is that room on entry. A result of -1 can come
// after cmd and seq were already set, so they mean nothing then.
int ZoCSSocketService::UnPackMsg(unsigned& cmd, unsigned& seq, unsigned char* data, int len, unsigned char* body,
                                 int& bodyLen) {
    if (!data || len <= 0 || !body || bodyLen < 0 || static_cast<std::size_t>(bodyLen) < sizeof(PkgCS::CSPKGBody)) {
        return -1;
    }
    PkgCS::XpkReadBuf buf(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len));
    PkgCS::CSPKGHead head;
    head.construct();
    if (head.unpack(buf, PkgCS::kProtocolVersion) != 0) return -1;
    // The head has no fixed packed size; the read position after it tells how long it was. For a
    // package of 300 bytes with a 60-byte head, bodyLen ends up as 240, even if the decoded record
    // is larger.
    const std::size_t headLen = buf.position;
    cmd = head.command;
    seq = head.sequence;
    // The record is built in place, so the caller reads the body by casting its buffer. The
    // command selects which member is constructed and unpacked.
    PkgCS::CSPKGBody* record = new (body) PkgCS::CSPKGBody;
    record->construct(cmd);
    if (record->unpack(cmd, buf, PkgCS::kProtocolVersion) != 0) return -1;
    // The listeners get the decoded record; its packed length is all the figure can honestly say.
    bodyLen = static_cast<int>(static_cast<std::size_t>(len) - headLen);
    // Only the log-in's answer names the account; an open id in any other package head (a stale or
    // a forged one) must not become the id this session speaks for.
    if (head.openId[0] != '\0' && cmd == PkgCS::kCmdAccountLoginRes && IsPendingLogin(seq)) mOpenId = head.openId;
    // The open id is settled at this point, before HandlePacket runs the reply's callback:
    // HandleLoginAreaSuccess passes mOpenId on to the account.
    return 0;
}

// True while the session waits for a log-in answer and seq belongs to a log-in request that was
// sent and not yet finished. UnPackMsg uses it to decide whether a package may name the account.
bool ZoCSSocketService::IsPendingLogin(unsigned seq) const {
    if (mAuthState != 1) return false;
    const RequestCallBack* record = FindRequest(seq);
    return record && record->cmdID == PkgCS::kCmdAccountLoginReq && record->state == RequestCallBack::kSent;
}

// Looks for one whole package at the start of the received bytes: 1 with its length in packetLen,
// 0 when more bytes are needed, -1 when the length is not acceptable. packetLen is written only in
// the first case.
int ZoCSSocketService::CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) {
    std::uint32_t length = 0;
    switch (PkgCS::CSPKGStream::peek(reinterpret_cast<const char*>(data), avail, mMaxPacketLen, &length)) {
        case PkgCS::CSPKGStream::Status::Package:
            packetLen = length;
            return 1;
        case PkgCS::CSPKGStream::Status::NeedMore:
            return 0;
        case PkgCS::CSPKGStream::Status::BadLength:
            break;
    }
    return -1;
}

void ZoCSSocketService::HandlePacket(unsigned char* data, unsigned len) {
    unsigned cmd = 0;
    unsigned seq = 0;
    // In and out: the buffer's room goes in, the packed body length comes out.
    int bodyLen = static_cast<int>(kBodyBufSize);
    if (UnPackMsg(cmd, seq, data, static_cast<int>(len), mBodyBuf, bodyLen) != 0) {
        ubxDebug("game session: a package of %u bytes does not unpack; dropped", len);
        return;
    }
    // The entry is created by a command's first package. Received bytes count the whole package
    // with its head, and repeated notifications count too, since they did arrive.
    NetDataFlowStatic& flow = mDataFlowMap[static_cast<int>(cmd)];
    flow.cmdID = cmd;
    flow.recTimes += 1;
    flow.totalRec += len;
    // Both paths hand out mBodyBuf itself, and the next package overwrites it, so a handler that
    // needs the data later has to copy it.
    if (IsValidSequenceID(seq)) {
        HandleRequestResponse(seq, cmd, mBodyBuf, static_cast<unsigned>(bodyLen));
    } else if (!IsRepeatedPush(cmd, data, len)) {
        PostNotification(cmd, mBodyBuf, static_cast<unsigned>(bodyLen));
    }
}

// Tells whether the same bytes were already posted as a notification a short time ago, and
// remembers them if not. The digest covers the whole package, so a change in the head alone makes
// it a new one. PackCrsMsg empties the memory for requests other than the heartbeat.
bool ZoCSSocketService::IsRepeatedPush(unsigned cmd, const unsigned char* data, unsigned len) {
    const double now = ZoNetWorkUtils::GetCurTime();
    // Entries are appended in order of arrival, so the oldest is in front and the loop can stop at
    // the first one still inside the window.
    while (!mRecentPushes.empty() && now - mRecentPushes.front().time >= kRepeatedPushWindow) {
        mRecentPushes.pop_front();
    }
    RecentPush push;
    push.time = now;
    push.length = len;
    // Without a digest nothing can be compared: the package is posted and not remembered.
    if (!Md5HashBuffer(push.digest.data(), data, len)) return false;
    for (RecentPush& recent : mRecentPushes) {
        if (recent.length != len || recent.digest != push.digest) continue;
        // Only the first repeat is logged. The entry's time is not renewed, so a package posted at
        // time t is let through again from t + kRepeatedPushWindow, even if repeats kept coming in
        // between.
        if (recent.dropped++ == 0) {
            ubxDebug("game session: notification %u arrived again within %.0f s; dropped", cmd, kRepeatedPushWindow);
        }
        return true;
    }
    // The list is bounded: when it is full, the oldest entry gives way before its time.
    if (mRecentPushes.size() >= kRepeatedPushMemory) mRecentPushes.pop_front();
    mRecentPushes.push_back(push);
    return false;
}

// Expects a constructed record, because resVersion is left alone when there is no source for it.
// Density and hardware address are deliberately plain constants here: 0 and an empty text.
void ZoCSSocketService::FillClientInfo(PkgCS::LoginClientInfo& info) {
    info.clientFlags = 0;
    if (sResVersionSource) CopyText(info.resVersion, sizeof info.resVersion, sResVersionSource());
    // The device getters always terminate within the room they are given.
    ZoSystemInfo::GetTermSoftVer(info.termSoftVer, static_cast<int>(sizeof info.termSoftVer));
    ZoSystemInfo::GetTermHardVer(info.termHardVer, static_cast<int>(sizeof info.termHardVer));
    ZoSystemInfo::GetTelecomOper(info.telecomOper, static_cast<int>(sizeof info.telecomOper));
    ZoSystemInfo::GetNetworkType(info.networkType, static_cast<int>(sizeof info.networkType));
    info.screenWidth = ZoSystemInfo::GetScreenWidth();
    info.screenHeight = ZoSystemInfo::GetScreenHeight();
    info.density = 0;
    info.channelId = sLoginAccount ? sLoginAccount->ChannelId() : 0;
    info.macAddress[0] = '\0';
    ZoSystemInfo::GetCpuHardware(info.cpuHardware, static_cast<int>(sizeof info.cpuHardware));
    info.memory = ZoSystemInfo::GetMemory();
    ZoSystemInfo::GetGLRender(info.glRender, static_cast<int>(sizeof info.glRender));
    ZoSystemInfo::GetGLVersion(info.glVersion, static_cast<int>(sizeof info.glVersion));
    ZoSystemInfo::GetUUID(info.uuid, static_cast<int>(sizeof info.uuid));
}

void ZoCSSocketService::SendLoginArea() {
    PkgCS::CSAccountLoginReq req;
    // Gives the token fields that aren't filled below their constructed values. Platform 1 sends
    // one of token1 and token2, platform 5 sends token3, and any other sends token3 and token4.
    req.construct();
    FillClientInfo(req.clientInfo);

    // The tokens of the current platform log-in, in the clear as the server expects them.
    if (ZoCSLoginAccount* account = sLoginAccount) {
        const std::int32_t platform = account->Platform();
        if (platform == 1) {
            // The chat service: its renewed token when there is one, else the first.
            const ZoCSLoginAccount::Token token2 = account->GetToken(ZoCSLoginAccount::kSlot2);
            if (!token2.text.empty()) {
                PutToken(req.openAuth.token2, token2.text, token2.time);
            } else {
                const ZoCSLoginAccount::Token token1 = account->GetToken(ZoCSLoginAccount::kSlot1);
                PutToken(req.openAuth.token1, token1.text, token1.time);
            }
        } else {
            const ZoCSLoginAccount::Token token3 = account->GetToken(ZoCSLoginAccount::kAccess);
            PutToken(req.openAuth.token3, token3.text, token3.time);
            if (platform != 5) {
                const ZoCSLoginAccount::Token token4 = account->GetToken(ZoCSLoginAccount::kPay);
                PutToken(req.openAuth.token4, token4.text, token4.time);
            }
        }
    }
    const int seq = SendCrsMsg(
        PkgCS::kCmdAccountLoginReq, reinterpret_cast<unsigned char*>(&req), static_cast<int>(sizeof req),
        new ZoMemberSlot3<ZoCSSocketService, unsigned char*, unsigned, unsigned>(
            this, &ZoCSSocketService::HandleLoginAreaSuccess),
        new ZoMemberSlot2<ZoCSSocketService, int, unsigned>(this, &ZoCSSocketService::HandleLoginAreaFailure));
    // Remembered so that HandleLoginAreaFailure can tell the latest log-in from an earlier one
    // that times out late.
    mLoginSeq = static_cast<unsigned>(seq);
}

// Runs for each answer to the log-in, refusals included; the result field decides which it is.
void ZoCSSocketService::HandleLoginAreaSuccess(unsigned char* body, unsigned, unsigned) {
    const PkgCS::CSAccountLoginRes& res = reinterpret_cast<const PkgCS::CSPKGBody*>(body)->CSAccountLoginRes;
    // Done before the result is looked at, so the server's sequence base is taken over even from a
    // refusal.
    SetRequestID(res.seqBase);

    if (res.result == 0) {
        if (ZoCSLoginAccount* account = sLoginAccount) {
            // The order has to match ZoCSLoginAccount::Slot, since the loop below uses the slot
            // number as index: kAccess is 2 and takes token3.
            const PkgCS::OpenToken* renewed[] = {&res.openAuth.token1, &res.openAuth.token2, &res.openAuth.token3,
                                                 &res.openAuth.token4};
            ZoCSLoginAccount::Token tokens[ZoCSLoginAccount::kSlotCount];
            for (int i = 0; i < ZoCSLoginAccount::kSlotCount; ++i) {
                tokens[i].text = TokenText(*renewed[i]);
                tokens[i].time = static_cast<std::int32_t>(renewed[i]->expireTime);
            }
            account->AcceptLogin(mOpenId, tokens, static_cast<std::int32_t>(res.platformValue), res.shareEnabled != 0);
        }
        VeyGame::ConfigCenter* config = VeyGame::ConfigCenter::self;
        VeyGame::SettingConfig* settings = config ? config->GetSettingConfig() : nullptr;
        if (settings) {
            // Only the value 1 switches it on; everything else is stored as 0.
            settings->mServerSetSwitch = res.settingSwitch == 1 ? 1 : 0;
            settings->SaveSetting();
        }
        // The cast only satisfies the void* parameter: the table is read, not changed.
        RefreshPveAttackData(const_cast<PkgCS::LoginPveAttackDataArr*>(&res.pveAttackData));
        // Comes after tokens, settings and attack values are stored, so whatever it sets off
        // already finds them.
        OnAuthSuccess();
        mLoginFailCount = 0;
        return;
    }

    // Returns before the failure counter, so being sent elsewhere doesn't bring the account closer
    // to a log-out. Without a callback nobody could follow the address, and the answer is handled
    // as an ordinary refusal below.
    if (res.result == -14 && mCallBack) {
        // Another game server is to be used: the log-in flow connects there; not a refusal.
        char redirect[sizeof res.redirectAddr];
        CopyText(redirect, sizeof redirect, res.redirectAddr);
        // redirect lives on this stack frame: the callback must copy the address if it needs it
        // after returning.
        mCallBack->OnAuthFailed(-14, redirect);
        return;
    }
    if (res.result == -13) {
        char text[sizeof res.errMsg];
        CopyText(text, sizeof text, res.errMsg);
        mErrMsg = text;
    }
    // before holds the count without this refusal. If kMaxLoginFailures were 3, the third refusal
    // in a row would see 2 and end the platform log-in; the results -13, -10 and -6 end it at the
    // first.
    const int before = mLoginFailCount++;
    if (before >= kMaxLoginFailures - 1 || res.result == -13 || res.result == -10 || res.result == -6) {
        if (sLoginAccount) sLoginAccount->Logout();
        mLoginFailCount = 0;
    }
    // The log-out above comes first, so the callback finds the account already logged out.
    if (mCallBack) {
        mCallBack->OnAuthFailed(res.result, nullptr);
    } else {
        PostErrorNotification(res.result, nullptr);
    }
}

void ZoCSSocketService::HandleLoginAreaFailure(int err, unsigned seq) {
    // A log-in sent on a connection dropped since then times out 20 s after it went out, when a
    // later log-in may be waiting on a new connection or already accepted: that one decides.
    if (seq != mLoginSeq || mAuthState != 1) {
        ubxDebug("game session: an earlier log-in %u failed (%d); the session keeps its connection", seq, err);
        return;
    }
    if (mConnectState == 2) HandleError(kZoErrConnectFailed);
}

// Handles the server's word that it has seen a sequence number before. The number is that of the
// original request, taken from the body; the notification itself carries none. Requests that are
// unknown or no longer cached or sent are ignored, as are commands other than the two below.
void ZoCSSocketService::NotifyDuplicateSeq(unsigned, unsigned char* body, unsigned) {
    if (!body) return;
    const unsigned dup = reinterpret_cast<const PkgCS::CSPKGBody*>(body)->value160;
    auto found = mRequestMap.find(dup);
    if (found == mRequestMap.end()) return;
    RequestCallBack* record = found->second;
    if (record->state != RequestCallBack::kCached && record->state != RequestCallBack::kSent) return;
    if (record->cmdID == PkgCS::kCmdBattleReportReq) {
        // The server holds the report already: this copy is finished, with the error.
        if (record->failCallBack) record->failCallBack->Invoke(kZoErrDuplicateSeq, dup);
        // Removed after the callback has run, because the callback hangs on the record. From here
        // on only the copied number is used, not the record.
        RemoveRequest(dup);
    } else if (record->cmdID == PkgCS::kCmdBattleStartReq) {
        // The start may still be answered (or time out): it stays pending.
        if (record->failCallBack) record->failCallBack->Invoke(kZoErrDuplicateSeq, dup);
    }
}

// Spreads the log-in's flat value table over the attack configuration. data must point to a
// LoginPveAttackDataArr. With no configuration or no data it returns early and the previous values
// stay.
void ZoCSSocketService::RefreshPveAttackData(void* data) {
    VeyGame::ConfigCenter* config = VeyGame::ConfigCenter::self;
    VeyGame::VeyGameConfig* game = config ? config->GetVeyGameConfig() : nullptr;
    if (!game || !data) return;
    const PkgCS::LoginPveAttackDataArr& table = *static_cast<const PkgCS::LoginPveAttackDataArr*>(data);
    VeyGame::AttackConfig& attack = game->GetAttackConfig();
    // The first 58 values are the table, whatever the count says.
    attack.attackByCount.clear();
    attack.maxAttack = 0;
    // Indexes 0 to 50 are the values by count. The maximum starts from the first value rather than
    // from 0, so -5 followed by -3 gives -3.
    for (int i = 0; i <= 50; ++i) {
        const auto value = static_cast<std::int32_t>(table.attacks[i]);
        attack.attackByCount[i] = value;
        attack.maxAttack = i == 0 ? value : std::max(attack.maxAttack, value);
    }
    attack.attackByType.clear();
    const struct {
        int type;
        int index;
    } byType[] = {{5, 51}, {6, 51}, {7, 51}, {9, 52}, {12, 53}, {10, 54}, {11, 55}, {16, 56}, {13, 57}};
    // Indexes 51 to 57 belong to types instead; types 5, 6 and 7 share the value at 51. Index 57
    // is the highest read, which makes the 58 values.
    for (const auto& entry : byType) {
        attack.attackByType[VeyGame::PrimaryKey(entry.type)] = static_cast<std::int32_t>(table.attacks[entry.index]);
    }
}

// Writes the traffic counters as text, one line per command and then the sums. The file is
// replaced each time. If the user directory or the file can't be had, it returns without a
// message.
void ZoCSSocketService::SaveNetDataLog() {
    char home[1024];
    if (ubxGetUserDirectory(1, home, sizeof home) != 0) return;
    const std::string path = std::string(home) + "/Documents/" + "/netdatalog.sav";
    Talum::FileStream file;
    if (!file.Open(path.c_str(), "wb")) return;

    std::string text = "\n\n";
    char line[256];
    unsigned totalSend = 0;
    unsigned totalRec = 0;
    for (const auto& entry : mDataFlowMap) {
        const NetDataFlowStatic& flow = entry.second;
        // snprintf cuts a line that would not fit, so the buffer can't be overrun.
        std::snprintf(line, sizeof line,
                      "cmdid= %d,\t\t sendtimes= %d,\t\t totalsend = %d,\t\t rectimes = %d,\t\t totalrec = %d \n\n",
                      static_cast<int>(flow.cmdID), static_cast<int>(flow.sendTimes), static_cast<int>(flow.totalSend),
                      static_cast<int>(flow.recTimes), static_cast<int>(flow.totalRec));
        text += line;
        totalSend += flow.totalSend;
        totalRec += flow.totalRec;
    }
    std::snprintf(line, sizeof line, "totalData ,\t totalsend = %d,\t totalrec = %d \n\n", static_cast<int>(totalSend),
                  static_cast<int>(totalRec));
    text += line;
    const VeyGame::UserImageMgr* images = VeyGame::UserImageMgr::self;
    // Picture traffic is counted by the image manager, cellular and Wi-Fi apart. It gets a line of
    // its own and isn't part of the totals above; without a manager both figures are 0.
    const unsigned imageRec = images ? images->mCellRecvBytes + images->mWifiRecvBytes : 0;
    const unsigned imageSend = images ? images->mCellSendBytes + images->mWifiSendBytes : 0;
    std::snprintf(line, sizeof line, "totalImgData ,\t totalRec = %d,\t totalSend = %d \n\n",
                  static_cast<int>(imageRec), static_cast<int>(imageSend));
    text += line;
    file.Write(text);
    file.Close();
}
