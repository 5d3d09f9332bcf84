/*
 * Carries numbered requests over one socket and brings each reply back to the callbacks stored
 * under its sequence id. A request is framed, recorded as cached, and sent at once or after
 * authentication; received bytes gather in a stream, are cut into packets and go to HandlePacket.
 * Records move from cached to sent and then to done or failed, and the default global error slot
 * turns failed ones into done. Finished records are deleted in Update, not where they finish, so
 * callbacks may run while their record is still in use.
 */
#include "ZoSocketService.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ZoBaseSocket.h"
#include "ZoNetWorkUtils.h"
#include "ZoSocketManager.h"
#include "ubxDebug.h"

ZoSocketService::ZoSocketService() {
    // Bound to this session's own handler, which marks failed requests done; without it they would
    // stay in the map as failed.
    mGlobalErrorSlot = new ZoMemberSlot2<ZoSocketService, int, const std::vector<unsigned>&>(
        this, &ZoSocketService::GlobalReqErrorHandler);
    ZoSocketManager::AddSocketService(this);
}

ZoSocketService::~ZoSocketService() {
    ZoSocketManager::RemoveSocketService(this);
    // The socket must not report to a session that is gone.
    Close(true);
    // The records go without any callback being called, since their owners may be gone too.
    for (auto& entry : mRequestMap) DeleteRecord(entry.second);
    mRequestMap.clear();
    delete mGlobalErrorSlot;
}

// A record owns both of its slots, so neither may be deleted or reused elsewhere once it has been
// handed to a request.
void ZoSocketService::DeleteRecord(RequestCallBack* record) {
    delete record->failCallBack;
    delete record->okCallBack;
    delete record;
}

int ZoSocketService::SendCrsMsg(unsigned cmd, unsigned char* body, int bodyLen,
                                ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok, ZoSlotBase2<int, unsigned>* fail) {
    // Incremented before use: with mRequestID at 7 this request becomes 8, and 8 is also what the
    // caller gets back.
    const unsigned seq = ++mRequestID;
    unsigned char buf[kMaxRequestLen];
    // Goes in as the room in buf and comes back as the framed length, hence the range check after
    // packing.
    int outLen = kMaxRequestLen;
    const int packed = PackCrsMsg(cmd, body, bodyLen, seq, buf, outLen);
    if (packed != 0 || outLen <= 0 || outLen > kMaxRequestLen) {
        // Nothing goes out for it; its failure callback hears 10004 at the next Update, so the
        // caller gets the sequence id before any callback runs.
        ubxDebug("session: request %u (command %u) cannot be framed (%d, %d bytes)", seq, cmd, packed, outLen);
        RequestCallBack* record = new RequestCallBack;
        record->requestID = seq;
        record->cmdID = cmd;
        record->state = RequestCallBack::kFailed;
        record->sendTime = ZoNetWorkUtils::GetCurTime();
        record->okCallBack = ok;
        record->failCallBack = fail;
        auto found = mRequestMap.find(seq);
        // An older record under the same id, possible once the counter wraps, is dropped without
        // its callbacks being called.
        if (found != mRequestMap.end()) DeleteRecord(found->second);
        mRequestMap[seq] = record;
        mPackFailedList.push_back(seq);
        return static_cast<int>(seq);
    }
    // Worked out from the unframed body, so that a reply under another command can be told apart
    // in HandleRequestResponse.
    const unsigned replyCmd = ReplyCmdOf(cmd, body, bodyLen);
    if (mAuthState == 2) {
        AddRequestCallBack(seq, cmd, buf, outLen, ok, fail);
        SetReplyCmd(seq, replyCmd);
        SendRequest(seq);
        mHasSent = true;
    } else {
        const bool exempt = ShouldIgnoreCmd(cmd) != 0;
        // The record is stored before DoAuth can run, so an authentication that succeeds at once
        // still finds this request among the cached ones.
        AddRequestCallBack(seq, cmd, buf, outLen, ok, fail);
        SetReplyCmd(seq, replyCmd);
        // An exempt command does not wait for authentication, but this path opens no connection
        // for it either.
        if (exempt) {
            SendRequest(seq);
            mHasSent = true;
        } else if (mAuthState == 0) {
            mAutoAuth = true;
            Connect();
            // Set after Connect(), whose Close() puts the state back to 0, and before DoAuth(), so
            // that a request sent from there does not start authentication again. Further requests
            // made in state 1 just stay cached until OnAuthSuccess().
            mAuthState = 1;
            DoAuth();
        }
    }
    return static_cast<int>(seq);
}

void ZoSocketService::AddRequestCallBack(unsigned seq, unsigned cmd, unsigned char* data, int len,
                                         ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok,
                                         ZoSlotBase2<int, unsigned>* fail) {
    // Ownership of the slots passes in even on refusal, so they are deleted here and the caller
    // must not touch them afterwards.
    if (len < 0 || len > kMaxRequestLen || (len > 0 && !data)) {
        ubxDebug("session: request %u of %d bytes refused", seq, len);
        delete ok;
        delete fail;
        return;
    }
    RequestCallBack* record = new RequestCallBack;
    record->requestID = seq;
    record->cmdID = cmd;
    record->state = RequestCallBack::kCached;
    // The bytes are copied because the caller's buffer is on its stack, while a cached request may
    // go out many frames later.
    record->data.assign(data, data + len);
    record->dataLen = len;
    record->sendTime = ZoNetWorkUtils::GetCurTime();
    record->okCallBack = ok;
    record->failCallBack = fail;
    auto found = mRequestMap.find(seq);
    if (found != mRequestMap.end()) {
        DeleteRecord(found->second);
        found->second = record;
    } else {
        mRequestMap[seq] = record;
    }
}

void ZoSocketService::SetReplyCmd(unsigned seq, unsigned replyCmd) {
    auto found = mRequestMap.find(seq);
    if (found != mRequestMap.end()) found->second->replyCmdID = replyCmd;
}

void ZoSocketService::SendRequest(unsigned seq) {
    auto found = mRequestMap.find(seq);
    if (found == mRequestMap.end()) return;
    RequestCallBack* record = found->second;
    record->state = RequestCallBack::kSent;
    // The clock restarts at sending, so time spent cached before authentication does not count
    // towards the time-out.
    record->sendTime = ZoNetWorkUtils::GetCurTime();
    NetDataFlowStatic& flow = mDataFlowMap[static_cast<int>(record->cmdID)];
    flow.cmdID = record->cmdID;
    flow.totalSend += static_cast<unsigned>(record->dataLen);
    flow.sendTimes += 1;
    // Without a socket the request still counts as sent; no reply can come, so the time-out in
    // Update() ends it.
    if (mSocket) {
        // The network type is -1 until the socket reports its connection, so bytes handed over
        // before that are not in these totals.
        if (mNetType == 0 || mNetType == 1) mSendBytes[mNetType] += static_cast<unsigned>(record->dataLen);
        mSocket->SendData(record->data.data(), record->dataLen);
    }
}

void ZoSocketService::SendAllCachedMsg() {
    // A send may add records; walk a snapshot of the ids.
    std::vector<unsigned> cached;
    for (const auto& entry : mRequestMap) {
        if (entry.second->state == RequestCallBack::kCached) cached.push_back(entry.first);
    }
    for (unsigned seq : cached) {
        auto found = mRequestMap.find(seq);
        if (found != mRequestMap.end() && found->second->state == RequestCallBack::kCached) SendRequest(seq);
    }
}

void ZoSocketService::RemoveRequest(unsigned seq) {
    auto found = mRequestMap.find(seq);
    // Only marked: the caller may be inside this record's own callback, and the next sweep in
    // Update() deletes it.
    if (found != mRequestMap.end()) found->second->state = RequestCallBack::kDone;
}

void ZoSocketService::RemoveAllRequest(int err, bool cachedOnly) {
    // The ids are collected first because a failure callback may send new requests and so change
    // the map during the walk. With 3 cached, 4 sent and 5 done, cachedOnly fails just 3;
    // otherwise 3 and 4 fail.
    std::vector<unsigned> failed;
    for (const auto& entry : mRequestMap) {
        const int state = entry.second->state;
        if (state == RequestCallBack::kCached || (state == RequestCallBack::kSent && !cachedOnly))
            failed.push_back(entry.first);
    }
    std::vector<unsigned> called;
    for (unsigned seq : failed) {
        auto found = mRequestMap.find(seq);
        if (found == mRequestMap.end()) continue;
        RequestCallBack* record = found->second;
        // A callback earlier in the walk may have finished this one.
        if (record->state != RequestCallBack::kCached && record->state != RequestCallBack::kSent) continue;
        // The state changes before the callback runs, so a nested call cannot fail the same
        // request twice.
        record->state = RequestCallBack::kFailed;
        called.push_back(seq);
        if (record->failCallBack) record->failCallBack->Invoke(err, seq);
    }
    // The whole batch is reported once, after the single callbacks, and the default handler then
    // marks each id done.
    if (!called.empty() && mGlobalErrorSlot) mGlobalErrorSlot->Invoke(err, called);
}

void ZoSocketService::GlobalReqErrorHandler(int, const std::vector<unsigned>& seqs) {
    for (unsigned seq : seqs) RemoveRequest(seq);
}

void ZoSocketService::Connect() {
    // A session that is connecting or connected is left alone, so callers may call this freely;
    // only a closed one gets a new socket.
    if (mConnectState != 0) return;
    Close(false);
    mSocket = ZoSocketManager::CreateSocket(this);
    mSocket->Connect(mHostInfoVec);
    mRecvSize = 0;
    mRecvStream.Clear();
    mConnectState = 1;
}

void ZoSocketService::ForgetRequestsOf(const void* owner) {
    for (auto& entry : mRequestMap) {
        RequestCallBack* record = entry.second;
        const bool mine = (record->okCallBack && record->okCallBack->GetThis() == owner) ||
                          (record->failCallBack && record->failCallBack->GetThis() == owner);
        // Either slot belonging to the owner is enough. A done record is skipped by replies,
        // time-outs and failures, so the owner can be destroyed before the sweep removes it.
        if (mine) record->state = RequestCallBack::kDone;
    }
}

// With false the request records survive, so cached ones can still go out over a later connection;
// with true they all end silently.
void ZoSocketService::Close(bool markAllDone) {
    if (markAllDone) {
        for (auto& entry : mRequestMap) entry.second->state = RequestCallBack::kDone;
    }
    mAuthState = 0;
    if (mSocket) {
        mSocket->CloseSocket();
        // The manager deletes the socket at a later step of its pump, since this may be running
        // inside one of that socket's own callbacks.
        ZoSocketManager::DeleteSocket(mSocket);
        mSocket = nullptr;
    }
    mConnectState = 0;
    mNetType = -1;
    // Stops the loop in ProcessPackets() when a packet handler closes the session.
    mClosed = true;
    // Bytes of a dropped connection that no frame has handled yet are never handled.
    mRecvStream.Clear();
    mRecvSize = 0;
}

void ZoSocketService::Login() {
    Connect();
    mAuthState = 1;
    DoAuth();
}

void ZoSocketService::SetHostInfoVec(const std::vector<ZoHostInfo>& hosts) {
    // Two lists match when names and ports agree in the same order. A match keeps the running
    // connection; a real change closes it, and the next Connect() uses the new hosts.
    bool same = hosts.size() == mHostInfoVec.size();
    for (std::size_t i = 0; same && i < hosts.size(); ++i) {
        same = std::strcmp(hosts[i].host, mHostInfoVec[i].host) == 0 && hosts[i].port == mHostInfoVec[i].port;
    }
    if (same) return;
    mHostInfoVec = hosts;
    Close(false);
}

void ZoSocketService::SetRequestID(unsigned v) {
    // The counter can only be raised, so ids already given to waiting requests are not handed out
    // again.
    if (v > mRequestID) mRequestID = v;
}

void ZoSocketService::SendData(unsigned char* data, unsigned len) {
    if (!mSocket) return;
    if (mNetType == 0 || mNetType == 1) mSendBytes[mNetType] += len;
    mSocket->SendData(data, static_cast<int>(len));
}

void ZoSocketService::OnAuthSuccess() {
    // The state comes first, so that requests made from here on are sent directly instead of being
    // cached.
    mAuthState = 2;
    SendAllCachedMsg();
}

void ZoSocketService::OnAuthFailed() { HandleError(kZoErrAuthFailed); }

int ZoSocketService::ShouldIgnoreCmd(unsigned) { return 0; }

// By default any command is accepted as the reply; a session that knows its reply commands
// overrides this.
unsigned ZoSocketService::ReplyCmdOf(unsigned, const unsigned char*, int) { return kAnyReplyCmd; }

void ZoSocketService::HandleError(int err) {
    RemoveAllRequest(err, false);
    Close(false);
}

void ZoSocketService::OnSocketDidConnectToHost(ZoBaseSocket* socket, const char*, int) {
    if (socket != mSocket) return;
    mConnectState = 2;
    mNetType = ZoNetWorkUtils::GetCurrentNetworkType();
}

void ZoSocketService::OnSocketError(ZoBaseSocket* socket, ZoSocketError kind) {
    // A socket already replaced or closed may still report; its events must not disturb the
    // current connection.
    if (socket != mSocket) return;
    // With no authentication begun, the connection is dropped quietly and the requests keep their
    // state.
    if (mAuthState == 0) {
        Close(false);
        return;
    }
    int code = kind == ZoSocketErrorStopped   ? kZoErrStopped
               : kind == ZoSocketErrorTimeOut ? kZoErrTimeOut
                                              : kZoErrConnectFailed;
    // A missing network outranks whatever the socket reported, because it is the cause the caller
    // can act on.
    if (!ZoNetWorkUtils::IsNetworkAvailable()) code = kZoErrNoNetwork;
    HandleError(code);
}

void ZoSocketService::OnSocketDidReadData(ZoBaseSocket* socket, unsigned char* data, int len) {
    if (socket != mSocket || !data || len <= 0) return;
    if (mNetType == 0 || mNetType == 1) mRecvBytes[mNetType] += static_cast<unsigned>(len);
    mRecvSize += static_cast<unsigned>(len);
    // The stream writes at its read position, so the position moves to the end for the append and
    // then returns to the first unread byte.
    const unsigned position = mRecvStream.GetPosition();
    mRecvStream.setPosition(mRecvStream.GetSize());
    mRecvStream.WriteBytes(data, 0, static_cast<unsigned>(len));
    mRecvStream.setPosition(position);
    // WantsData() asks the socket to pause while many bytes wait; this is the hard limit behind
    // it, and passing it ends the connection.
    if (mRecvSize > kMaxBacklogBytes) {
        OnStreamFault("more bytes waiting than the bound");
        return;
    }
    ProcessPackets();
}

bool ZoSocketService::WantsData() const { return mRecvSize < kReadPauseBytes; }

void ZoSocketService::OnStreamFault(const char* why) {
    ubxDebug("session: corrupt stream (%s), %u bytes dropped", why, mRecvSize);
    // The bytes go before HandleError() runs callbacks: once framing is lost, there is no way to
    // find where the next packet starts.
    mRecvStream.Clear();
    mRecvSize = 0;
    HandleError(kZoErrMessage);
}

void ZoSocketService::ProcessPackets() {
    if (mRecvSize == 0) return;
    // Cleared here so that only a Close() made during this run ends the loop.
    mClosed = false;
    unsigned char stackBuf[kMaxRequestLen];
    while (!mClosed && mRecvSize > 0 && mPacketsThisFrame < kMaxPacketsPerFrame) {
        // Only the head is looked at until the whole packet is there, so each byte is copied out
        // of the stream once, however many reads the packet took.
        unsigned char head[kSplitHeadBytes];
        const unsigned headLen = std::min(mRecvSize, kSplitHeadBytes);
        const unsigned position = mRecvStream.GetPosition();
        mRecvStream.ReadBytes(head, 0, headLen);
        mRecvStream.setPosition(position);
        unsigned packetLen = 0;
        // The length passed is everything waiting, not the size of head: an override may compare a
        // packet length with it but must read no more than kSplitHeadBytes from the pointer.
        const int split = CanSplitPacket(head, mRecvSize, packetLen);
        if (split < 0) {
            OnStreamFault("bad packet head");
            return;
        }
        if (split != 1) {
            // Whatever waits here can only become a packet longer than any packet may be.
            if (mRecvSize > mMaxPacketLen) OnStreamFault("packet over the bound");
            return;
        }
        // A length of 0 would consume nothing, and one above mRecvSize would wrap the subtraction
        // below and leave part of the packet unfilled.
        if (packetLen == 0 || packetLen > mRecvSize || packetLen > mMaxPacketLen) {
            OnStreamFault("bad packet length");
            return;
        }
        std::unique_ptr<unsigned char[]> heapBuf;
        // Small packets use the stack buffer and larger ones a heap block freed at the end of the
        // pass, so a handler must copy whatever it keeps.
        unsigned char* packet = stackBuf;
        if (packetLen > sizeof(stackBuf)) {
            heapBuf.reset(new unsigned char[packetLen]);
            packet = heapBuf.get();
        }
        mRecvStream.ReadBytes(packet, 0, packetLen);
        mRecvStream.UselessClean();
        // All counting is finished before the handler runs, because it may close the session and
        // zero mRecvSize; subtracting afterwards would wrap it.
        mRecvSize -= packetLen;
        ++mPacketsThisFrame;
        HandlePacket(packet, packetLen);
    }
}

void ZoSocketService::HandleRequestResponse(unsigned seq, unsigned char* body, unsigned len) {
    HandleRequestResponse(seq, kAnyReplyCmd, body, len);
}

void ZoSocketService::HandleRequestResponse(unsigned seq, unsigned cmd, unsigned char* body, unsigned len) {
    auto found = mRequestMap.find(seq);
    if (found == mRequestMap.end()) return;
    RequestCallBack* record = found->second;
    // A reply that arrives after its request timed out or was forgotten is dropped here.
    if (record->state == RequestCallBack::kFailed || record->state == RequestCallBack::kDone) return;
    // The check needs both sides to be known; kAnyReplyCmd on either one lets the reply through.
    if (cmd != kAnyReplyCmd && record->replyCmdID != kAnyReplyCmd && cmd != record->replyCmdID) {
        // A reply under another command holds another record (or none at all): the request's
        // handler must never read it as its own.
        ubxDebug("session: request %u (command %u) answered with command %u, not %u", seq, record->cmdID, cmd,
                 record->replyCmdID);
        record->state = RequestCallBack::kFailed;
        if (record->failCallBack) record->failCallBack->Invoke(kZoErrMessage, seq);
        if (mGlobalErrorSlot) mGlobalErrorSlot->Invoke(kZoErrMessage, std::vector<unsigned>{seq});
        return;
    }
    // Marked done before the callback, so a second reply, or a Close() made inside it, cannot end
    // the request again.
    record->state = RequestCallBack::kDone;
    if (record->okCallBack) record->okCallBack->Invoke(body, len, seq);
}

const RequestCallBack* ZoSocketService::FindRequest(unsigned seq) const {
    auto found = mRequestMap.find(seq);
    // The session keeps ownership and may delete the record in a later Update(), so the pointer
    // should not be held across frames.
    return found == mRequestMap.end() ? nullptr : found->second;
}

bool ZoSocketService::HasWaitingRequest() const {
    return std::any_of(mRequestMap.begin(), mRequestMap.end(),
                       [](const auto& entry) { return entry.second->Waiting(); });
}

bool ZoSocketService::HasWaitingRequest(unsigned command) const {
    return std::any_of(mRequestMap.begin(), mRequestMap.end(), [command](const auto& entry) {
        return entry.second->cmdID == command && entry.second->Waiting();
    });
}

// Runs after the sockets have been polled in the same pump, so packets handled during reading
// already count against this frame's budget. Records are swept before failures are reported, which
// leaves requests failed below in the map until the next call.
void ZoSocketService::Update(float) {
    // What the last frames' budgets left waiting.
    if (mRecvSize > 0 && mPacketsThisFrame < kMaxPacketsPerFrame) ProcessPackets();
    for (auto it = mRequestMap.begin(); it != mRequestMap.end();) {
        if (it->second->state == RequestCallBack::kDone) {
            DeleteRecord(it->second);
            it = mRequestMap.erase(it);
        } else {
            ++it;
        }
    }

    if (!mPackFailedList.empty()) {
        std::vector<unsigned> failed;
        // Swapped out first, so a request that a callback sends and that cannot be framed waits
        // for the next Update() instead of growing the list being walked.
        failed.swap(mPackFailedList);
        std::vector<unsigned> called;
        for (unsigned seq : failed) {
            auto found = mRequestMap.find(seq);
            if (found == mRequestMap.end() || found->second->state != RequestCallBack::kFailed) continue;
            called.push_back(seq);
            if (found->second->failCallBack) found->second->failCallBack->Invoke(kZoErrMessage, seq);
        }
        if (!called.empty() && mGlobalErrorSlot) mGlobalErrorSlot->Invoke(kZoErrMessage, called);
    }

    if (!mRequestMap.empty()) {
        const double now = ZoNetWorkUtils::GetCurTime();
        std::vector<unsigned> expired;
        for (const auto& entry : mRequestMap) {
            const RequestCallBack* record = entry.second;
            // Only sent requests can expire. With a limit of 10, a wait of exactly 10 still stands
            // and anything above it fails.
            if (record->state == RequestCallBack::kSent && now - record->sendTime > static_cast<double>(mTimeOut))
                expired.push_back(entry.first);
        }
        for (unsigned seq : expired) {
            auto found = mRequestMap.find(seq);
            // Looked up again because an earlier callback in this loop may have finished or
            // forgotten the request.
            if (found == mRequestMap.end() || found->second->state != RequestCallBack::kSent) continue;
            found->second->state = RequestCallBack::kFailed;
            mTimeOutList.push_back(seq);
            if (found->second->failCallBack) found->second->failCallBack->Invoke(kZoErrTimeOut, seq);
        }
        if (!mTimeOutList.empty()) {
            const std::vector<unsigned> timedOut = std::move(mTimeOutList);
            mTimeOutList.clear();
            if (mGlobalErrorSlot) mGlobalErrorSlot->Invoke(kZoErrTimeOut, timedOut);
        }
    }

    if (mHasSent) {
        // The network is checked once after a frame that sent something, so a lost network fails
        // the requests without waiting for their time-out.
        mHasSent = false;
        if (mAuthState == 2 && !ZoNetWorkUtils::IsNetworkAvailable()) HandleError(kZoErrNoNetwork);
    }
    // Reset last, so the next pump's socket reads start with a full packet budget.
    mPacketsThisFrame = 0;
}
