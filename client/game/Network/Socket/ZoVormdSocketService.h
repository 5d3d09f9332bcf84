#pragma once

#include <map>
#include <vector>

#include "ZoSocketService.h"
#include "ZoVormdSocketServiceCallBack.h"

struct tagVXMApiHandle;

// The layer every game-server conversation shares whatever its framing: the log-in callback of an
// explicit authentication, error listeners, notification listeners by command id, and the body
// buffer that a subclass unpacks packages into. The framing itself (DoAuth, PackCrsMsg,
// CanSplitPacket, HandlePacket, PackMsg, UnPackMsg) is the subclass's.
class ZoVormdSocketService : public ZoSocketService {
public:
    using ErrorSlot = ZoSlotBase2<int, const char*>;
    using NotifySlot = ZoSlotBase3<unsigned, unsigned char*, unsigned>;

    // Size of the body buffer.
    static constexpr unsigned kBodyBufSize = 0x60000;

    ZoVormdSocketService();
    ~ZoVormdSocketService() override;

    void Update(float dt) override;
    // The base's, then the log-in callback's OnAuthSuccess.
    void OnAuthSuccess() override;
    void OnAuthFailed() override;
    // Tells the log-in callback (explicit authentication under way), fails and closes as the base
    // does, then tells every error listener.
    void HandleError(int code) override;
    // Whether a packet's sequence id answers a request (else it is a notification).
    virtual bool IsValidSequenceID(unsigned seq);
    // Frames one package of cmd and seq around body into out (outLen bytes of room on entry);
    // 0 on success.
    virtual int PackMsg(unsigned cmd, unsigned seq, unsigned char* body, int bodyLen, unsigned char* out,
                        int& outLen) = 0;
    // Reads one package: its command, its sequence and its body into body (bodyLen bytes of room on
    // entry); 0 on success.
    virtual int UnPackMsg(unsigned& cmd, unsigned& seq, unsigned char* data, int len, unsigned char* body,
                          int& bodyLen) = 0;
    virtual void OnVormdSuccess() {}

    // Stores an explicit authentication request, marks it explicit and starts it (Login).
    void ReqAuth(unsigned uin, unsigned value, int len, char* data, char* ext, int extLen);
    // Appends an error listener; the session owns it.
    void AddErrorNotification(ErrorSlot* slot);
    // Appends a notification listener of cmd; the session owns it.
    void AddNotification(unsigned cmd, NotifySlot* slot);
    // Removes the listeners that call into owner and forgets its pending requests (an object
    // about to die).
    void RemoveSlotsOf(const void* owner);
    // Calls every listener of cmd in registration order; listeners added meanwhile are called too.
    void PostNotification(unsigned cmd, unsigned char* body, unsigned len);
    void PostErrorNotification(int code, const char* text);
    // Fails every cached and sent request with code, leaving the connection open.
    void UpdateSTSigFailed(int code);

    bool IsAutoAuth() const { return mAutoAuth; }

    // Not owned; set by the log-in flow.
    ZoVormdSocketServiceCallBack* mCallBack = nullptr;
    std::vector<ErrorSlot*> mErrorNotifications;
    std::map<unsigned, std::vector<NotifySlot*>> mNotifications;

protected:
    unsigned char* mBodyBuf;
    // Gateway state of a gateway framing; no session of the game uses one.
    tagVXMApiHandle* mApiHandle = nullptr;
    // The stored explicit authentication request.
    unsigned mAuthUin = 0;
    unsigned mAuthValue = 0;
    int mAuthDataLen = 0;
    unsigned char mAuthData[1024] = {};
    unsigned char mAuthExt[64] = {};
    int mAuthExtLen = 0;
};
