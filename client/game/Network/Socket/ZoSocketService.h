#pragma once

#include <map>
#include <vector>

#include "ZoBufferStream.h"
#include "ZoHostInfo.h"
#include "ZoMemberSlot.h"
#include "ZoSocketCallBack.h"

// Session error codes, handed to failure callbacks and error listeners.
enum ZoSessionError {
    kZoErrTimeOut = 10001,
    kZoErrConnectFailed = 10002,
    kZoErrNoNetwork = 10003,
    kZoErrMessage = 10004,
    kZoErrAuthFailed = 10005,
    kZoErrStopped = 10006,
    kZoErrDuplicateSeq = 10007,
};

// One pending request.
struct RequestCallBack {
    enum State { kCached = 0, kSent = 1, kFailed = 2, kDone = 3 };

    unsigned requestID = 0;
    unsigned cmdID = 0;
    // The command a reply must carry; kAnyReplyCmd when the framing cannot tell.
    unsigned replyCmdID = 0xFFFFFFFFu;
    int state = kCached;
    std::vector<unsigned char> data;  // the framed request as it goes on the wire
    int dataLen = 0;
    double sendTime = 0.0;                               // ZoNetWorkUtils::GetCurTime() when recorded, then when sent
    ZoSlotBase2<int, unsigned>* failCallBack = nullptr;  // owned
    ZoSlotBase3<unsigned char*, unsigned, unsigned>* okCallBack = nullptr;  // owned

    // Still waiting for its answer: neither answered, failed nor forgotten.
    bool Waiting() const { return state == kCached || state == kSent; }
};

// Traffic of one command id.
struct NetDataFlowStatic {
    unsigned cmdID = 0;
    unsigned totalSend = 0;
    unsigned sendTimes = 0;
    unsigned totalRec = 0;
    unsigned recTimes = 0;
};

// A request/response conversation over one TCP connection: numbers requests, frames them through
// the subclass, sends them once authenticated (caching them until then, connecting and
// authenticating on the first one), cuts packets out of the received bytes, matches replies to
// requests by sequence id, fails requests without a reply after mTimeOut seconds and turns socket
// failures into the session error codes. Main thread only; the socket manager calls Update once
// per frame. Callbacks may call back into the session (send, remove, close).
class ZoSocketService : public ZoSocketCallBack {
public:
    // Framed requests longer than this are refused.
    static constexpr int kMaxRequestLen = 32768;
    // CanSplitPacket sees at most this many bytes of a packet's head.
    static constexpr unsigned kSplitHeadBytes = 32;
    // Packets are never longer than this unless a subclass says otherwise.
    static constexpr unsigned kDefaultMaxPacketLen = 0x60000;
    // A request whose reply may carry any command (the framing names none).
    static constexpr unsigned kAnyReplyCmd = 0xFFFFFFFFu;
    // Packets handled per frame at most; the rest wait for the next frames, so that a flood of
    // pushes cannot stall a frame.
    static constexpr unsigned kMaxPacketsPerFrame = 100;
    // While more received bytes than this wait to be handled, the socket reads no further.
    static constexpr unsigned kReadPauseBytes = 1u << 20;
    // More waiting bytes than this is a peer flooding the session: it fails with 10004.
    static constexpr unsigned kMaxBacklogBytes = 64u << 20;

    ZoSocketService();
    ~ZoSocketService() override;
    ZoSocketService(const ZoSocketService&) = delete;
    ZoSocketService& operator=(const ZoSocketService&) = delete;

    void OnSocketDidConnectToHost(ZoBaseSocket* socket, const char* host, int port) override;
    void OnSocketDidReadData(ZoBaseSocket* socket, unsigned char* data, int len) override;
    void OnSocketError(ZoBaseSocket* socket, ZoSocketError kind) override;
    bool WantsData() const override;
    // Handles packets left over from earlier frames, deletes finished requests, fails timed-out
    // ones and reports requests that could not be framed; then a new frame's packet budget starts.
    virtual void Update(float dt);
    // Starts authentication (the state is already 1).
    virtual void DoAuth() = 0;
    // Frames one request into out (outLen bytes of room on entry, the framed length on return);
    // 0 on success.
    virtual int PackCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                           int& outLen) = 0;
    // Reads a packet's length from its head. data holds only the first min(avail, kSplitHeadBytes)
    // bytes of what has arrived; avail is how many bytes have arrived in all. Returns 1 with
    // packetLen set when the whole packet has arrived (packetLen <= avail), 0 to wait for more
    // bytes, -1 when the head can never start a valid packet (a corrupt stream: the session fails
    // with 10004 and closes).
    virtual int CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) = 0;
    // Handles one whole packet; data is valid only during the call.
    virtual void HandlePacket(unsigned char* data, unsigned len) = 0;
    // Authenticated: cached requests go out in sequence order.
    virtual void OnAuthSuccess();
    virtual void OnAuthFailed();
    // Nonzero for a command that may be sent before authentication.
    virtual int ShouldIgnoreCmd(unsigned cmd);
    // The command a reply to a request of cmd (body as handed to SendCrsMsg) must carry, or
    // kAnyReplyCmd; the base names none.
    virtual unsigned ReplyCmdOf(unsigned cmd, const unsigned char* body, int bodyLen);
    // Fails every pending request with err and closes.
    virtual void HandleError(int err);

    // Sends one request and returns its sequence id. ok is called with (body, length, sequence id)
    // on the reply, fail with (error, sequence id); the session owns both (either may be null).
    int SendCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok,
                   ZoSlotBase2<int, unsigned>* fail);
    // Marks the request done: none of its callbacks runs again. Unknown ids are ignored.
    void RemoveRequest(unsigned seq);
    // Marks done every request whose callbacks call into owner (an object about to die).
    void ForgetRequestsOf(const void* owner);
    // Fails cached requests, and sent ones unless cachedOnly, with err.
    void RemoveAllRequest(int err, bool cachedOnly);
    // Drops the connection; with markAllDone every request is forgotten without callbacks.
    void Close(bool markAllDone);
    // Connects and starts an explicit authentication.
    void Login();
    // Stores a different host list and closes; the same hosts (time-outs aside) change nothing.
    void SetHostInfoVec(const std::vector<ZoHostInfo>& hosts);
    // Raises the last sequence id handed out to v; a smaller v changes nothing.
    void SetRequestID(unsigned v);
    // Writes raw bytes on the connection (nothing without one).
    void SendData(unsigned char* data, unsigned len);

    void Connect();
    void SendRequest(unsigned seq);
    void AddRequestCallBack(unsigned seq, unsigned cmd, unsigned char* data, int len,
                            ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok, ZoSlotBase2<int, unsigned>* fail);
    void SendAllCachedMsg();
    // Sets the command a reply to that request must carry (unknown ids are ignored).
    void SetReplyCmd(unsigned seq, unsigned replyCmd);
    // Cuts and handles whole packets from the received bytes, as many as this frame's budget allows.
    void ProcessPackets();
    // Hands a reply to its request; replies to unknown, failed or finished requests are dropped.
    void HandleRequestResponse(unsigned seq, unsigned char* body, unsigned len);
    // The same for a reply that carries cmd: a command other than the request's reply command is a
    // protocol error that fails the request with 10004, and its body is never handed on.
    void HandleRequestResponse(unsigned seq, unsigned cmd, unsigned char* body, unsigned len);
    void GlobalReqErrorHandler(int err, const std::vector<unsigned>& seqs);

    unsigned GetRequestID() const { return mRequestID; }
    // Seconds a request waits for its reply before it fails.
    float GetTimeOut() const { return mTimeOut; }
    int GetAuthState() const { return mAuthState; }
    int GetConnectState() const { return mConnectState; }
    int GetNetType() const { return mNetType; }
    ZoBaseSocket* GetSocket() const { return mSocket; }
    unsigned GetRecvSize() const { return mRecvSize; }
    const ZoBufferStream& GetRecvStream() const { return mRecvStream; }
    const std::vector<ZoHostInfo>& GetHostInfoVec() const { return mHostInfoVec; }
    // The pending request with that id, or null.
    const RequestCallBack* FindRequest(unsigned seq) const;
    // Whether a request still waits for its answer: any request, or one of command.
    bool HasWaitingRequest() const;
    bool HasWaitingRequest(unsigned command) const;
    std::size_t GetRequestCount() const { return mRequestMap.size(); }

    // Traffic, read and cleared by the traffic logger.
    unsigned mSendBytes[2] = {0, 0};
    unsigned mRecvBytes[2] = {0, 0};
    std::map<int, NetDataFlowStatic> mDataFlowMap;

protected:
    // A corrupt receive stream: forget its bytes and fail with 10004.
    void OnStreamFault(const char* why);
    void DeleteRecord(RequestCallBack* record);

    unsigned mRequestID = 0;
    float mTimeOut = 20.0f;
    ZoBufferStream mRecvStream;
    unsigned mRecvSize = 0;
    ZoBaseSocket* mSocket = nullptr;
    int mAuthState = 0;
    std::map<unsigned, RequestCallBack*> mRequestMap;
    ZoSlotBase2<int, const std::vector<unsigned>&>* mGlobalErrorSlot = nullptr;
    std::vector<unsigned> mTimeOutList;
    bool mAutoAuth = true;
    std::vector<ZoHostInfo> mHostInfoVec;
    bool mHasSent = false;
    int mNetType = -1;
    bool mClosed = false;
    int mConnectState = 0;
    // Requests that could not be framed; failed with 10004 at the next Update.
    std::vector<unsigned> mPackFailedList;
    // Longest packet the stream accepts.
    unsigned mMaxPacketLen = kDefaultMaxPacketLen;
    // Packets handled since the last Update.
    unsigned mPacketsThisFrame = 0;
};
